// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "dm_platforms.h"
#include "kit/inbox/inbox_contact_column.h"
#include "kit/list/card_list.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class SysTipPopup;

// Paints the card of one device of a direct-message inbox: avatar, nick (or a placeholder), where
// it runs, the settings button, and a status line with the invalid-account and store marks
// (Facebook), online, task automation, last start, proxy and its delay chip ("PRESET" behind a
// pre-proxy). Facebook's title keeps to one line, cut with "…"; the other platforms' is shown
// whole, on as many lines as it takes, the card growing with it. Tells which part a click hit.
class DmHostCardDelegate : public CardDelegate<BrowserModel>
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 96;    // a card whose title takes one line
    static constexpr int DeviceAvatar = 52; // the device's picture, in pixels
    enum class Part { Card, Settings, Proxy, Badge };

    DmHostCardDelegate(DmPlatform row, QObject *parent = nullptr);

    // The part of the device's card at rect under pos.
    Part hit(const BrowserModel &device, const QRect &rect, const QPoint &pos) const;
    // The delay chip's text and colour ("PRESET" with a pre-proxy; none without a proxy).
    static QString chipText(const BrowserModel &device);
    static QColor chipColor(const BrowserModel &device);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &device) const override;
    int cardHeight(const BrowserModel &device, int width) const override;

private:
    struct Geometry
    {
        QRect card, avatar, settings, proxy, badge;
        QRect title; // where the title's lines start (one line high; more lines go on below)
        int titleLines = 1;
        int below = 0;                     // how far the lines under the title move down for its further lines
        QList<QPair<QRect, QString>> tips; // the status marks with their tooltips
    };
    Geometry geometry(const QRect &row, const BrowserModel &device) const;

    DmPlatform m_row;
};

// The device column of a direct-message inbox (FbHostBox and its twins): the count of the devices
// listed, the search field, the state-filter chip and one card per device. A click on a card asks
// the back-end for its conversations and chooses it; a click on the chosen one leaves it.
class DmHostBox : public QWidget
{
    Q_OBJECT
public:
    explicit DmHostBox(DmPlatform row, QWidget *parent = nullptr);

    QLabel *count() const { return m_count; }
    QLineEdit *searchField() const { return m_search; }
    QPushButton *stateChip() const { return m_state; }
    CardList<BrowserModel> *cards() const { return m_cards; }
    // The device ids listed, in order.
    QList<qint64> shown() const;

    // The devices listed: the platform's stored devices in "BrowserIds" order (Facebook leaves out
    // public homepages), by online state, then by nick, name or uuid holding the search text
    // whatever its case.
    static QList<BrowserModel> devicesShown(const DmPlatform &row, const QString &search, const QString &filter);
    // The device-state picker the chip opens (installed at start-up).
    static void setStatePicker(std::function<void(QWidget *)> picker);
    static bool statePickerInstalled();

private:
    // What a write of the devices' box changes: the cards of those devices.
    void devicesChanged(const QList<qint64> &ids);
    void rebuild();
    void refreshChip();
    QString searchKey() const { return QStringLiteral("search_%1_host").arg(m_row.infix); }

    DmPlatform m_row;
    QLabel *m_count;
    QPushButton *m_state;
    QLineEdit *m_search;
    DmHostCardDelegate *m_delegate;
    CardList<BrowserModel> *m_cards;
};

// The conversation column of a direct-message inbox (FbContactHomeBoxPage and its twins): the
// chosen device's header with its reading interval and automatic-reading switch, then the tabs
// "current account" (the device's conversations, with the tune menu) and "All Accounts" (the
// platform's merged list). Without a chosen device the column is empty.
class DmContactHome : public QWidget
{
    Q_OBJECT
public:
    explicit DmContactHome(DmPlatform row, QWidget *parent = nullptr);

    QTabBar *tabs() const { return m_tabs; }
    InboxContactColumn *current() const { return m_current; }
    InboxContactColumn *all() const { return m_all; }
    QCheckBox *readSwitch() const { return m_read; }
    QLabel *deviceTitle() const { return m_title; }
    QWidget *deviceHeader() const { return m_header; }
    // The platform's mark over the header's top-left corner.
    QLabel *platformMark() const { return m_platform; }

    // Switches the device's automatic reading; the shown value follows only a success.
    QCoro::Task<> toggleReading(bool on);

    static QString tabKey() { return QStringLiteral("show_all_contact"); }
    QLabel *interval() const { return m_interval; }
    // The reading switch's tip: its state, once the pointer has rested on it for 200 ms.
    SysTipPopup *readTip() const { return m_readTip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // Shows the tab "show_all_contact" holds (values above 1 are the all-accounts tab).
    void showStoredTab();
    void refreshHeader();
    // The device's title: Facebook's on one line, cut to its room; the others' whole.
    void refreshTitle();
    void retranslate();
    qint64 device() const;

    DmPlatform m_row;
    QWidget *m_header;
    QLabel *m_avatar;
    QLabel *m_platform;
    QLabel *m_title;
    QLabel *m_subtitle;
    QLabel *m_interval;
    QCheckBox *m_read;
    SysTipPopup *m_readTip;
    QString m_readTipText;
    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    InboxContactColumn *m_current;
    InboxContactColumn *m_all;
    QWidget *m_body;
};
