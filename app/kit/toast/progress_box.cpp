// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "progress_box.h"

#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_slot.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/spinners.h"
#include "util/box/box.h"
#include "util/tables/material_colors.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Shows task progress as a ring with a count and closes the overlay when the work is done. A
// change to either settings key runs refresh(), which reads both numbers again, updates the label,
// asks for a repaint and may start the close timer. paintEvent() then draws the ring from
// fraction(). Without a settings box the numbers given at construction stay.
const QString DoneKey = QStringLiteral("task_over");
const QString TotalKey = QStringLiteral("task_num");
} // namespace

ProgressBox::ProgressBox(Box *settings, int total, QWidget *parent)
    : OverlayBox(120, parent)
    , m_settings(settings)
    , m_total(total)
    , m_count(new QLabel(this))
{
    auto *layout = BoxLayout::column(this, {}, 2);
    layout->addStretch();
    layout->addWidget(new DotsTriangleSpinner(38, Theme::OnDark, this), 0, Qt::AlignHCenter);
    QFont bold = m_count->font();
    bold.setBold(true);
    m_count->setFont(bold);
    Theme::setLook(m_count, Theme::Look::ProgressCount);
    m_count->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_count, 0, Qt::AlignHCenter);
    layout->addStretch();

    m_close.setSingleShot(true);
    // The timer belongs to the box: when a toast or dismissLoading removed the box first, the
    // close never fires and cannot take away what the slot shows by then.
    connect(&m_close, &QTimer::timeout, this, [this] {
        // What dismissLoading() does, without the toasts that show this box.
        ToastSlot &slot = ToastSlot::instance();
        if (slot.current() && slot.current()->isAncestorOf(this) && slot.overlayShown())
            slot.clear();
    });
    if (settings)
        settings->listen({DoneKey, TotalKey}, this, [this] { refresh(); });
    // Comes after the timer is set up, because a task already complete (or a total of 0) starts
    // the close here.
    refresh();
}

double ProgressBox::fraction() const
{
    if (m_total <= 0)
        return 0.0;
    // A done count beyond the total, such as 70 of 60, still draws one full ring.
    return qBound(0.0, double(m_done) / double(m_total), 1.0);
}

QString ProgressBox::countText() const
{
    return QStringLiteral("%1/%2").arg(m_done).arg(m_total);
}

void ProgressBox::refresh()
{
    if (m_settings) {
        m_done = m_settings->get(DoneKey, 0).toInt();
        // A missing total counts as 1, so the box reads 0/1 and does not close before the task has
        // written its numbers.
        m_total = m_settings->get(TotalKey, 1).toInt();
    }
    m_count->setText(countText());
    update();
    // Further changes during the wait do not restart it.
    if (m_done >= m_total && !m_close.isActive())
        m_close.start(ToastSlot::scaled(CloseDelay));
}

void ProgressBox::paintEvent(QPaintEvent *event)
{
    OverlayBox::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QRectF ring(centre.x() - 45, centre.y() - 45, 90, 90);
    painter.setPen(QPen(Theme::OnDark, 8));
    painter.drawEllipse(ring);
    if (const double part = fraction(); part > 0) {
        QPen pen(Theme::Primary, 8);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // Angles are in sixteenths of a degree: the arc starts at twelve o'clock and a negative
        // span runs clockwise, so 15 of 60 gives -1440, a quarter turn.
        painter.drawArc(ring, 90 * 16, int(-part * 360 * 16));
    }
}
