// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/bus_api_batch.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// What an account robot's panel knows and does, without a window: the task kinds the robot of the
// command's platform offers and which of them are switched on, the robot's single batch job, and
// the submission of the planned queue tasks. A read that waits finds the object gone when it was
// deleted meanwhile and changes nothing.
class RobotPanelState : public QObject
{
    Q_OBJECT
public:
    // deviceKind: 2 browser devices of the command's platform, 1 phones.
    RobotPanelState(QString command, qint64 deviceKind, QObject *parent = nullptr);
    ~RobotPanelState() override;

    const QString &command() const { return m_command; }
    qint64 deviceKind() const { return m_deviceKind; }
    qint64 platform() const { return m_platform; }
    const QList<TaskModel> &kinds() const { return m_kinds; }
    const std::optional<TimerTaskModel> &job() const { return m_job; }

    bool kindOn(qint64 kindId) const { return m_on.contains(kindId); }
    // Answers whether that changed anything.
    bool setKindOn(qint64 kindId, bool on);
    // Every listed kind on, or none.
    void setAllKinds(bool on);

    // The settings key of a kind: "m_<id>" for browser devices, "ma_<id>" for phones.
    QString settingKey(qint64 kindId) const;

    // Reads the robot's task kinds, every one switched off; answers whether they were read.
    QCoro::Task<bool> loadKinds();
    // Reads the robot's job; one the back-end names is kept. Answers whether it was kept.
    QCoro::Task<bool> loadJob(int cacheAge);
    // Whether a submission waits for its answer; a second start meanwhile does nothing.
    bool submitting() const { return m_submitting; }
    // Submits the planned tasks; answers the back-end's answer whatever became of the state.
    QCoro::Task<BusApi::BatchSubmission> submit(QList<CompanyQueueTaskModel> tasks);

private:
    QString m_command;
    qint64 m_deviceKind = 1;
    qint64 m_platform = 6;
    QList<TaskModel> m_kinds;
    QSet<qint64> m_on;
    std::optional<TimerTaskModel> m_job;
    bool m_submitting = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
