// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "spinners.h"

#include <QPainter>

#include <cmath>
#include <numbers>

Spinner::Spinner(int size, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_color(color)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    m_clock.start();
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_frames.start();
}

InkDropSpinner::InkDropSpinner(int size, const QColor &color, const QColor &ringColor, QWidget *parent)
    : Spinner(size, color, parent)
    , m_ring(ringColor)
{
}

void InkDropSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = m_size / 10.0;
    const QRectF ring = QRectF(rect()).adjusted(stroke / 2 + 1, stroke / 2 + 1, -stroke / 2 - 1, -stroke / 2 - 1);

    painter.setPen(QPen(m_ring, stroke));
    painter.drawEllipse(ring);

    // One turn every 1.2 s; the arc grows to three quarters and shrinks back every 1.6 s.
    const double t = elapsed();
    const double turn = std::fmod(t / 1.2, 1.0) * 360.0;
    const double swell = (1.0 - std::cos(std::fmod(t / 1.6, 1.0) * 2 * std::numbers::pi)) / 2.0;
    const double span = 40.0 + swell * 230.0;
    QPen pen(m_color, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(ring, int((90.0 - turn) * 16), int(-span * 16));
}

void DotsTriangleSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    const double t = elapsed();
    const QPointF centre = QRectF(rect()).center();
    const double base = m_size / 9.0;
    const double reach = m_size / 2.0 - base * 1.4;
    const double turn = t / 2.0 * 2 * std::numbers::pi;
    for (int i = 0; i < 3; ++i) {
        const double angle = turn + i * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
        // Each dot swells in turn, a third of a beat after the one before.
        const double beat = (1.0 + std::sin((t / 0.9 - i / 3.0) * 2 * std::numbers::pi)) / 2.0;
        const double radius = base * (0.7 + 0.6 * beat);
        const QPointF at(centre.x() + reach * std::cos(angle), centre.y() + reach * std::sin(angle));
        painter.drawEllipse(at, radius, radius);
    }
}
