// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "round_box.h"

#include <QPainter>

namespace {

void fillRounded(QWidget *widget, const QColor &fill, int radius)
{
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(widget->rect()), radius, radius);
}

} // namespace

RoundLabel::RoundLabel(const QString &text, const QColor &fill, int radius, QWidget *parent)
    : QLabel(text, parent)
    , m_fill(fill)
    , m_radius(radius)
{
}

void RoundLabel::paintEvent(QPaintEvent *event)
{
    fillRounded(this, m_fill, m_radius);
    QLabel::paintEvent(event);
}

RoundFrame::RoundFrame(const QColor &fill, int radius, QWidget *parent)
    : QFrame(parent)
    , m_fill(fill)
    , m_radius(radius)
{
}

void RoundFrame::paintEvent(QPaintEvent *)
{
    fillRounded(this, m_fill, m_radius);
}
