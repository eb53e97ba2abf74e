// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class TaskCommonConfig;

// The account robot of one platform on browser devices or on phones: switch on task kinds (each
// with its settings form, kept on this computer per kind and device kind), tick devices, enter a
// number of days and start. Every day, device and kind becomes one queue task of the robot's
// batch job, all of one day at the same second.
class RobotPanel : public QWidget
{
    Q_OBJECT
public:
    // A listed device: the box's record as read when the list was built, whose own selection
    // flag is the tick, and what its row shows.
    struct Device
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

    // deviceKind: 2 browser devices of the command's platform, 1 phones.
    RobotPanel(QString command, qint64 deviceKind, QWidget *parent = nullptr);

    qint64 deviceKind() const { return m_deviceKind; }
    qint64 platform() const { return m_platform; }
    QLineEdit *daysField() const { return m_days; }
    QPushButton *startButton() const { return m_start; }
    const QList<TaskModel> &kinds() const { return m_kinds; }
    const QList<Device> &devices() const { return m_devices; }
    const std::optional<TimerTaskModel> &robotJob() const { return m_job; }
    // The settings form of a switched-on kind; none while the kind is off.
    TaskCommonConfig *form(qint64 kindId) const { return m_forms.value(kindId); }

    void setKindOn(qint64 kindId, bool on);
    bool kindOn(qint64 kindId) const { return m_on.contains(kindId); }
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
    QCoro::Task<> chooseLabels();
    void drawKinds();
    void drawDevices();
    QWidget *deviceRow(const Device &device);
    void showCount();
    QWidget *kindCard(const TaskModel &kind);

    QString m_command;
    qint64 m_deviceKind = 1;
    qint64 m_platform = 6;
    QList<TaskModel> m_kinds;
    QSet<qint64> m_on;
    QHash<qint64, QString> m_reported;
    QHash<qint64, QString> m_carried; // what the forms held before a redraw
    QHash<qint64, TaskCommonConfig *> m_forms;
    QList<Device> m_devices;
    QList<qint64> m_labels;
    std::optional<TimerTaskModel> m_job;
    bool m_submitting = false;

    QLineEdit *m_days = nullptr;
    QCheckBox *m_allKinds = nullptr;
    QVBoxLayout *m_kindColumn = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_badge = nullptr;
    QCheckBox *m_allDevices = nullptr;
    QListWidget *m_deviceList = nullptr;
    QPushButton *m_labelButton = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
