// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "pull_refresh.h"

#include "kit/toast/toasts.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QWheelEvent>

PullRefresh::PullRefresh(QAbstractScrollArea *list, Run run)
    : QObject(list)
    , m_list(list)
    , m_run(std::move(run))
    , m_busy(new QProgressBar(list))
{
    m_busy->setObjectName(QStringLiteral("pullRefresh"));
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setFixedHeight(3);
    m_busy->hide();
    list->viewport()->installEventFilter(this);
}

bool PullRefresh::atTop() const
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    return bar->value() == bar->minimum();
}

QCoro::Task<bool> PullRefresh::refresh()
{
    if (m_running || !m_enabled)
        co_return false;
    m_running = true;
    m_busy->setGeometry(0, 0, m_list->width(), 3);
    m_busy->raise();
    m_busy->show();
    const QPointer<PullRefresh> self(this);
    const ApiResult result = co_await m_run();
    if (!self)
        co_return false;
    m_running = false;
    m_busy->hide();
    if (!result.ok) {
        if (m_failureToast == FailureToast::Information)
            Tools::showInfoToast(result.msg, {.context = m_list});
        else
            Tools::showFailToast(result.msg, {.context = m_list});
    }
    Q_EMIT finished(result.ok);
    co_return result.ok;
}

bool PullRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta <= 0 || !atTop()) {
            m_wheel = 0;
            break;
        }
        m_wheel += delta;
        if (m_wheel >= WheelPull) {
            m_wheel = 0;
            refresh();
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_dragging = mouse->button() == Qt::LeftButton && atTop();
        m_dragStart = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging && static_cast<QMouseEvent *>(event)->position().y() - m_dragStart.y() >= DragPull) {
            m_dragging = false;
            refresh();
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
