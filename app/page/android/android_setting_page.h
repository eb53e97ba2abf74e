// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_setting_state.h"
#include "kit/list/card_list.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLineEdit;
class QPushButton;
class PickerField;
class QToolButton;
class QVBoxLayout;

// A container of the latest scan as its row shows it: chosen while its name and seat are the ones
// the fields hold.
struct AndroidContainerRow
{
    MytSimModel container;
    bool chosen = false;
    bool operator==(const AndroidContainerRow &) const = default;
};

// Paints a container of a box scan on one row: a round badge with its seat, its name as the title,
// its full name under it and, at the right end, the Wi-Fi mark, green while the container runs.
// The names are cut to fit; the row's tool tip gives them whole, the mark's tells whether it runs.
// The chosen container's row is drawn in the chosen colour.
class AndroidContainerDelegate : public CardDelegate<AndroidContainerRow>
{
public:
    static constexpr int RowHeight = 56;

    // Where a row's parts lie within its rectangle.
    struct Layout
    {
        QRect badge;
        QRect title;
        QRect subtitle;
        QRect wifi;
    };

    explicit AndroidContainerDelegate(QObject *parent = nullptr);

    static Layout layout(const QRect &row);
    // The tip at pos of a row: "Online" or "Offline" over the Wi-Fi mark, else the names in full.
    static QString tipAt(const QRect &row, const MytSimModel &container, const QPoint &pos);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AndroidContainerRow &row) const override;
};

// The settings of one phone: name, kind, managing computer, box address, seat and label.
class AndroidSettingPage : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidSettingPage(qint64 phoneId, QWidget *parent = nullptr);

    AndroidSettingState &state() { return m_work->state(); }
    AndroidSettingWork *work() const { return m_work; }
    QLineEdit *nameField() const { return m_name; }
    QLineEdit *addressField() const { return m_address; }
    QLineEdit *seatField() const { return m_seat; }
    // The containers of the latest scan, one painted row each; a tap on a row chooses it.
    CardList<AndroidContainerRow> *containers() const { return m_containers; }
    // Null for a phone unknown at opening; hidden once the phone's record is gone.
    QWidget *body() const { return m_body; }

    PickerField *labelField() const { return m_label; }

    QCoro::Task<> submit();
    QCoro::Task<> scan(bool fromField);
    // The phone's label, looked up among the company's labels (its name is what the field shows).
    QCoro::Task<> lookUpLabel();

private:
    void rebuild();
    // The scan's rows again, the one the fields name marked chosen.
    void showContainers();
    QCoro::Task<> chooseManager();

    qint64 m_id = 0;
    bool m_known = false;
    AndroidSettingWork *m_work = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_phoneKind = nullptr;
    QPushButton *m_boxKind = nullptr;
    PickerField *m_label = nullptr;
    QLineEdit *m_name = nullptr;
    QWidget *m_boxSection = nullptr;
    QWidget *m_scanCard = nullptr;
    QToolButton *m_manager = nullptr;
    QLineEdit *m_address = nullptr;
    QLineEdit *m_seat = nullptr;
    QWidget *m_history = nullptr;
    QLineEdit *m_filter = nullptr;
    CardList<AndroidContainerRow> *m_containers = nullptr;
};
