// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "pending_task.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/theme/tr.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PendingTask::PendingTask(qint64 device, QString command, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_command(std::move(command))
{
    m_timer.setInterval(CheckMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    m_timer.start();
    QTimer::singleShot(50, this, [this] { check(); });
}

QCoro::Task<> PendingTask::check()
{
    const QPointer<PendingTask> self(this);
    const qint64 id = co_await TaskApi::apiDezeTaskWattingOver(m_device, m_command);
    if (!self || id == m_id)
        co_return;
    m_id = id;
    Q_EMIT changed();
}

QCoro::Task<> PendingTask::cancel(QWidget *context)
{
    const QPointer<PendingTask> self(this);
    const qint64 id = m_id;
    const auto stop = [id] { return TaskApi::apiDezeTaskStop(id); };
    const auto stopped = co_await CallToast::answer(context, stop, {.overlay = false});
    if (self && stopped.answer.ok)
        co_await check();
}

PendingView::PendingView(PendingTask *task, QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
    , m_cancel(new QPushButton(this))
{
    constexpr char32_t HistoryGlyph = 0xF1DA;
    auto *column = new QVBoxLayout(this);
    auto *mark = new QLabel(this);
    mark->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(48), HistoryGlyph, 56, Theme::Muted, devicePixelRatioF()));
    mark->setAlignment(Qt::AlignCenter);
    m_text->setAlignment(Qt::AlignCenter);
    m_cancel->setObjectName(QStringLiteral("Primary"));
    column->addWidget(mark);
    column->addWidget(m_text);
    column->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, [this, task] { task->cancel(this); });
    retranslate();
    Tr::onSwitch(this, [this] { retranslate(); });
}

void PendingView::retranslate()
{
    m_text->setText(S::c13());
    m_cancel->setText(S::c14());
}
