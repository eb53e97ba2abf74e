// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "process_wait.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace Tools {

namespace {

using Settled = bool (*)(QProcess::ProcessState);

// Suspends its coroutine until the process's state is settled, the limit passes or the process
// goes. The connections are queued, so the coroutine never resumes inside the process's own
// signal (it may delete the process), and they live on a context object of their own, so
// whichever comes first resumes the coroutine once and takes the others with it.
class StateSettles
{
public:
    StateSettles(QProcess &process, Settled settled, std::chrono::milliseconds limit)
        : m_process(&process)
        , m_settled(settled)
        , m_limit(limit)
    {
    }

    bool await_ready() const { return !m_process || m_settled(m_process->state()); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_context = std::make_unique<QObject>();
        QObject *context = m_context.get();
        const auto resume = [this, waiting] {
            m_context.reset();
            waiting.resume();
        };
        const auto check = [this, resume] {
            if (!m_process || m_settled(m_process->state()))
                resume();
        };
        QObject::connect(m_process, &QProcess::stateChanged, context, check, Qt::QueuedConnection);
        QObject::connect(m_process, &QObject::destroyed, context, resume, Qt::QueuedConnection);
        if (m_limit.count() >= 0) {
            auto *timer = new QTimer(context);
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, context, resume, Qt::QueuedConnection);
            timer->start(m_limit);
        }
    }

    void await_resume() const {}

private:
    QPointer<QProcess> m_process;
    Settled m_settled;
    std::chrono::milliseconds m_limit;
    std::unique_ptr<QObject> m_context;
};

} // namespace

QCoro::Task<bool> startProcess(QProcess &process, std::chrono::milliseconds limit, QIODevice::OpenMode mode)
{
    QPointer<QProcess> guard(&process);
    process.start(mode);
    co_await StateSettles(process, [](QProcess::ProcessState state) { return state != QProcess::Starting; }, limit);
    co_return guard && guard->state() == QProcess::Running;
}

QCoro::Task<bool> processFinished(QProcess &process, std::chrono::milliseconds limit)
{
    QPointer<QProcess> guard(&process);
    co_await StateSettles(process, [](QProcess::ProcessState state) { return state == QProcess::NotRunning; }, limit);
    co_return guard && guard->state() == QProcess::NotRunning && guard->error() != QProcess::FailedToStart;
}

} // namespace Tools
