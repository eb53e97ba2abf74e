// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_dispatch.h"
#include "job_card_delegate.h"
#include "kit/list/sub_screen_stack.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"
#include "timer_task_list_state.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QLabel;
class QListView;
class QToolButton;

// The batch jobs of one task command as cards: start, pause, recount, delete, the device tasks of
// a job, and the create controls that open the batch screens of the command.
class TimerTaskListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit TimerTaskListPage(QString command, QWidget *parent = nullptr);

    const QString &command() const { return m_command; }
    const QList<TimerTaskModel> &jobs() const { return m_cards->rows(); }
    const std::optional<TaskModel> &kind() const { return m_state->kind(); }
    TimerTaskListState *state() const { return m_state; }
    CardList<TimerTaskModel> *cards() const { return m_cards; }
    QListView *view() const { return m_cards->view(); }
    // The title bar's controls: the extra create controls, the create control, Refresh.
    const QList<QToolButton *> &barButtons() const { return m_buttons; }
    QString titleText() const;
    bool showsEmpty() const;

    QCoro::Task<> load(int cacheAge);
    // Shows the jobs of an answer, replacing the cards.
    void showJobs(QList<TimerTaskModel> jobs);
    QCoro::Task<> loadKind();
    QCoro::Task<> start(qint64 jobId);
    QCoro::Task<> pause(qint64 jobId);
    QCoro::Task<> sync(qint64 jobId);
    QCoro::Task<> remove(qint64 jobId);
    QCoro::Task<> copyLinks(qint64 jobId);
    void openTasks(qint64 jobId);
    // The create control: the command's batch screen, or, for a command outside the table, the
    // screen that makes an empty job of it.
    void create();
    void open(const BatchDispatch::Launch &launch);

private:
    void control(JobControl control, qint64 jobId);
    QCoro::Task<> startOrPause(qint64 jobId, bool start);
    void redraw();

    QString m_command;
    TimerTaskListState *m_state;
    QLabel *m_title = nullptr;
    JobCardDelegate *m_delegate = nullptr;
    CardList<TimerTaskModel> *m_cards = nullptr;
    QList<QToolButton *> m_buttons;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
