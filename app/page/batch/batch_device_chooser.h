// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"
#include "kit/list/tick_set.h"
#include "kit/theme/icon_fonts.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QListView;
class QToolButton;

namespace Batch {

// One device of the chooser as it is drawn: the picture at its side, the title line (with the
// public-homepage marker or the machine position before it), the line under it with the label
// chip, and the tick.
struct DeviceRow
{
    enum class Picture {
        Avatar,   // the account's picture (avatar)
        Platform, // the platform's icon (target)
        Wifi,     // a phone's connection (online)
    };
    qint64 id = 0;
    Picture picture = Picture::Avatar;
    QString avatar;
    qint64 target = 0;
    bool online = false;
    bool pubPage = false; // "Public homepage ●" before the title
    QString seat;         // the machine position before a phone's name; empty: none
    QString title;
    QString subtitle;
    QString label; // the label chip; empty: none
    // Where a row shows its hosting computer: a laptop (this computer) or a cast mark (another)
    // before the subtitle, which is then the host in small type; the host is the row's tip.
    enum class Host {
        None,
        Here,
        Elsewhere,
    };
    Host host = Host::None;
    bool ticked = false;
};

// The mark a row draws before its host: a laptop for this computer, a cast for another.
Icons::FaceGlyph hostMark(DeviceRow::Host host);

} // namespace Batch

// What a batch screen's device chooser holds, without a widget: the listed devices (browser
// devices or phones, in the stored order of ids) with a row of each id in a hash, the set of
// ticked ids, the "Select all" flag and the label filter. Ticks, "Select all" and the label
// choices change the set and say which rows changed; no row is rebuilt for them.
//
// The ticked ids are always listed ones: a new list keeps none of the old ticks.
class BatchDevices : public QObject
{
    Q_OBJECT
public:
    BatchDevices(const Batch::Spec &spec, qint64 platform, QObject *parent = nullptr);

    // The list at opening with the row's first ticks.
    void open();

    bool phones() const { return m_spec.devices == Batch::Devices::Phone; }
    const QList<BrowserModel> &browserList() const { return m_browsers; }
    const QList<AndroidModel> &phoneList() const { return m_phones; }
    int size() const { return int(m_ids.size()); }
    const QList<qint64> &listedIds() const { return m_ids; }
    // The row of an id, -1 when it is not listed.
    int rowOf(qint64 id) const { return m_rows.value(id, -1); }
    const QSet<qint64> &ticked() const { return m_ticked.ids(); }
    bool isTicked(int row) const { return row >= 0 && row < m_ids.size() && m_ticked.contains(m_ids.at(row)); }
    bool selectAll() const { return m_ticked.all(); }
    const QList<qint64> &labelIds() const { return m_labelIds; }
    qint64 phoneLabel() const { return m_phoneLabel; }

    // A row as drawn, in the language of the moment.
    Batch::DeviceRow row(int at) const;
    std::optional<Batch::DeviceRow> rowById(qint64 id) const;

    // The ticked devices in list order.
    QList<BrowserModel> tickedBrowsers() const;
    QList<AndroidModel> tickedPhones() const;

    // The chooser's controls, as the operator uses them. An id that is not listed is not ticked.
    void setTicked(qint64 id, bool on);
    void toggle(int row);
    void setSelectAll(bool on);
    void selectPersonal();
    void selectPubPages(); // exactly the public homepages
    // A confirmed label choice: the ids (browser devices) or the one id, 0 for all (phones).
    void chooseLabels(const QList<qint64> &labelIds);
    void choosePhoneLabel(qint64 labelId);
    // Lists the devices again for the current label filter, with the row's ticks after a change.
    void refresh();

Q_SIGNALS:
    void listAboutToChange();
    void listChanged();       // the rows came anew
    void rowChanged(int row); // that row's tick changed
    void ticksChanged();      // the ticks of any number of rows changed

private:
    void setList(QList<BrowserModel> browsers, QList<AndroidModel> phones);
    void tickWhere(const std::function<bool(int row)> &on);

    const Batch::Spec &m_spec;
    qint64 m_platform = 0;
    QList<BrowserModel> m_browsers;
    QList<AndroidModel> m_phones;
    QList<qint64> m_ids;
    QHash<qint64, int> m_rows;
    TickSet<qint64> m_ticked;
    QList<qint64> m_labelIds; // browser devices: the chosen labels, none for all
    qint64 m_phoneLabel = 0;  // phones: one label, 0 for all
};

// The right column of a batch screen: the heading with the ticked count, the row's extra buttons
// and "Select all"; the painted device list (a click ticks or unticks a row); the label filter,
// a searchable list of the labels (several for browser devices, one for phones).
class BatchDeviceChooser : public QWidget
{
    Q_OBJECT
public:
    BatchDeviceChooser(const Batch::Spec &spec, qint64 platform, QWidget *parent = nullptr);

    BatchDevices &devices() { return m_devices; }
    const BatchDevices &devices() const { return m_devices; }
    QListView *view() const { return m_view; }
    QToolButton *labelButton() const { return m_labelButton; }
    // Opens the label filter under its button.
    void openLabelFilter();

private:
    void retranslate();
    void redrawHeader();

    const Batch::Spec &m_spec;
    BatchDevices m_devices;
    QLabel *m_title = nullptr;
    QLabel *m_badge = nullptr;
    QToolButton *m_personal = nullptr;
    QToolButton *m_pubPages = nullptr;
    QToolButton *m_labelButton = nullptr;
    QLabel *m_selectAllCaption = nullptr;
    QCheckBox *m_selectAllBox = nullptr;
    QListView *m_view = nullptr;
    QLabel *m_noDevice = nullptr;
};
