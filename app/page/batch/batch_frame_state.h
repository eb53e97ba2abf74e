// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_leads.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>

// What a batch screen reads from the back-end at opening, without a widget: the task kind of its
// command (the title names it, Submit needs it) and, for a lead-fed screen, the number of leads
// its card shows. A call that fails leaves what there was; a state deleted while a call waits
// changes nothing, and the call still ends.
class BatchFrameState : public QObject
{
    Q_OBJECT
public:
    explicit BatchFrameState(QString command, QObject *parent = nullptr);

    const QString &command() const { return m_command; }
    const std::optional<TaskModel> &kind() const { return m_kind; }
    // The number of leads the back-end reported, 0 until it answers.
    qint64 leadCount() const { return m_leadCount; }
    bool leadCountLoaded() const { return m_leadCountLoaded; }

    // Reads the task kind (an hour's answer serves); true when it was read.
    QCoro::Task<bool> loadKind();
    // Reads the number of leads of the source; true when it was read.
    QCoro::Task<bool> loadLeadCount(BatchLeads::Source source);

Q_SIGNALS:
    void kindLoaded();
    void leadCountChanged();

private:
    QString m_command;
    std::optional<TaskModel> m_kind;
    qint64 m_leadCount = 0;
    bool m_leadCountLoaded = false;
};
