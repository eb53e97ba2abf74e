// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"
#include "robot_panel_state.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;
class TaskCommonConfig;

// A device of a robot panel's list: the box's record as read when the list was built, whose own
// selection flag is the tick, and what its row shows.
struct RobotDevice
{
    qint64 id = 0;
    QString title;
    QString subtitle;
    bool online = false;
    std::variant<BrowserModel, AndroidModel> record;

    bool selected() const
    {
        return std::visit([](const auto &r) { return r.selected; }, record);
    }
    void setSelected(bool on)
    {
        std::visit([on](auto &r) { r.selected = on; }, record);
    }
};

// The devices of a robot panel for its painted list. A tick, "Select all" and a new list change
// the rows' flags and say which rows changed; nothing is built per row, so a company of thousands
// of phones opens, ticks and filters in time linear in its size.
class RobotDeviceModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        SubtitleRole,
        LabelRole, // the label chip's text; empty: none
    };

    // platform: the code whose browser devices are listed (its rows' pictures); ignored for phones.
    RobotDeviceModel(qint64 platform, QObject *parent = nullptr);

    qint64 platform() const { return m_platform; }
    const QList<RobotDevice> &devices() const { return m_devices; }
    void setDevices(QList<RobotDevice> devices);
    // The row of an id; -1 when it is not listed.
    int rowOf(qint64 id) const { return m_rows.value(id, -1); }
    const RobotDevice *at(int row) const { return row >= 0 && row < m_devices.size() ? &m_devices.at(row) : nullptr; }
    int selectedCount() const { return m_selected; }
    // Answers whether the row's flag changed.
    bool setSelected(int row, bool on);
    void setAll(bool on);
    // The titles made again (a title that is a catalogue text follows the language).
    void retitle(const std::function<QString(const RobotDevice &)> &titleOf);
    // The text of the row's label chip, from the box `label`; empty without one.
    QString labelOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void ticksChanged();

private:
    qint64 m_platform = 0;
    QList<RobotDevice> m_devices;
    QHash<qint64, int> m_rows;
    int m_selected = 0;
};

// Paints a robot panel's device row: the tick, the picture (avatar, platform icon or the phone's
// connection), the title line with the machine position or the public-page marker before it, and
// the line under it with the subtitle and the label chip. A press on the chip opens the device's
// settings, a press elsewhere on the row ticks or unticks it.
class RobotDeviceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int RowHeight = 56;
    // Where the row's label chip lies; empty without one.
    static QRect chipRect(const QStyleOptionViewItem &option, const RobotDeviceModel &model, int row);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

// The account robot of one platform on browser devices or on phones: switch on task kinds (each
// with its settings form, kept on this computer per kind and device kind), tick devices, enter a
// number of days and start. Every day, device and kind becomes one queue task of the robot's
// batch job, all of one day at the same second.
class RobotPanel : public QWidget
{
    Q_OBJECT
public:
    using Device = RobotDevice;

    // deviceKind: 2 browser devices of the command's platform, 1 phones.
    RobotPanel(QString command, qint64 deviceKind, QWidget *parent = nullptr);

    qint64 deviceKind() const { return m_state->deviceKind(); }
    qint64 platform() const { return m_state->platform(); }
    QLineEdit *daysField() const { return m_days; }
    QPushButton *startButton() const { return m_start; }
    const QList<TaskModel> &kinds() const { return m_state->kinds(); }
    const QList<Device> &devices() const { return m_model->devices(); }
    QListView *deviceList() const { return m_deviceList; }
    const std::optional<TimerTaskModel> &robotJob() const { return m_state->job(); }
    RobotPanelState *state() const { return m_state; }
    // The settings form of a switched-on kind; none while the kind is off.
    TaskCommonConfig *form(qint64 kindId) const { return m_forms.value(kindId); }

    void setKindOn(qint64 kindId, bool on);
    bool kindOn(qint64 kindId) const { return m_state->kindOn(kindId); }
    void setDeviceSelected(qint64 deviceId, bool selected);
    void setAllDevices(bool on);
    void setAllKinds(bool on);
    int selectedCount() const;
    // The label filter: devices of these labels only, all devices while empty. A changed filter
    // lists the devices again without public-page accounts.
    const QList<qint64> &labelFilter() const { return m_labels; }
    void setLabelFilter(const QList<qint64> &labels);
    QPushButton *labelButton() const { return m_labelButton; }

    // The settings key of a kind: "m_<id>" for browser devices, "ma_<id>" for phones.
    QString settingKey(qint64 kindId) const;

    QCoro::Task<> initTasks();
    QCoro::Task<> initRobotTimer(int sec = 3600);
    // The start button.
    QCoro::Task<> start();

    // The clock, for tests; Unix seconds, rounded up.
    static void setClock(std::function<qint64()> now);

private:
    void buildDevices(bool refresh = false);
    QString titleOf(const Device &device) const;
    QCoro::Task<> chooseLabels();
    void drawKinds();
    void showCount();
    QWidget *kindCard(const TaskModel &kind);

    RobotPanelState *m_state;
    QHash<qint64, QString> m_reported;
    QHash<qint64, QString> m_carried; // what the forms held before a redraw
    QHash<qint64, TaskCommonConfig *> m_forms;
    RobotDeviceModel *m_model = nullptr;
    QList<qint64> m_labels;

    QLineEdit *m_days = nullptr;
    QCheckBox *m_allKinds = nullptr;
    QVBoxLayout *m_kindColumn = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_badge = nullptr;
    QCheckBox *m_allDevices = nullptr;
    QListView *m_deviceList = nullptr;
    QPushButton *m_labelButton = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
