// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractScrollArea;
class QProgressBar;

// Pull-to-refresh over a list: wheeling up past the top of the list, or dragging it down from the
// top, runs the list's refresh once; a thin busy bar shows at the top while it runs. A failed
// refresh shows the returned message, in a failure toast unless the list tells it as information;
// the list keeps what it had.
class PullRefresh : public QObject
{
    Q_OBJECT
public:
    using Run = std::function<QCoro::Task<ApiResult>()>;

    // Wheel distance (in eighths of a degree) and drag distance (pixels) that start a refresh.
    // How old an answer a pull-to-refresh accepts, in seconds.
    static constexpr qint64 SyncAge = 5;
    static constexpr int WheelPull = 240;
    static constexpr int DragPull = 60;

    PullRefresh(QAbstractScrollArea *list, Run run);

    // How a failed refresh is told: a failure toast, or an information toast where the list's
    // failure is only a note (what it shows stays as it was).
    enum class FailureToast {
        Failure,
        Information
    };
    void setFailureToast(FailureToast toast) { m_failureToast = toast; }

    // What a pull does; answers whether the refresh succeeded (false too while one runs).
    QCoro::Task<bool> refresh();
    bool running() const { return m_running; }
    // A list that offers no pull at the moment ignores it.
    void setEnabled(bool enabled) { m_enabled = enabled; }

Q_SIGNALS:
    void finished(bool ok);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool atTop() const;

    QAbstractScrollArea *m_list;
    Run m_run;
    QProgressBar *m_busy;
    bool m_running = false;
    bool m_enabled = true;
    FailureToast m_failureToast = FailureToast::Failure;
    int m_wheel = 0;
    bool m_dragging = false;
    QPoint m_dragStart;
};
