// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "pending_task.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

PendingView::PendingView(PendingTask *task, QWidget *parent)
    : QWidget(parent)
    , m_task(task)
    , m_text(new QLabel(this))
    , m_cancel(new QPushButton(this))
{
    auto *column = new QVBoxLayout(this);
    auto *mark = new QLabel(this);
    mark->setPixmap(
        Icons::glyphPixmap(Icons::fontAwesome(48), Icons::Fa::ClockRotateLeft, 56, Theme::Muted, devicePixelRatioF()));
    mark->setAlignment(Qt::AlignCenter);
    m_text->setAlignment(Qt::AlignCenter);
    m_cancel->setObjectName(QStringLiteral("Primary"));
    column->addWidget(mark);
    column->addWidget(m_text);
    column->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    retranslate();
    Tr::onSwitch(this, [this] { retranslate(); });
}

void PendingView::retranslate()
{
    m_text->setText(S::c13());
    m_cancel->setText(S::c14());
}

QCoro::Task<> PendingView::cancel()
{
    // The task is the page's, the view a child of it: either may go while the back-end answers.
    const QPointer<PendingTask> task(m_task);
    const auto stop = [task = m_task] { return task->stop(); };
    const auto stopped = co_await CallToast::answer(this, stop, {.overlay = false});
    if (task && stopped.answer.ok)
        co_await task->check();
}
