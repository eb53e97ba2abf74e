// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "screen_view.h"

#include "kit/theme/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

ScreenView::ScreenView(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(120, 200);
    connect(&m_dots, &QTimer::timeout, this, [this] {
        m_phase = (m_phase + 1) % 3;
        update();
    });
    m_dots.start(300);
}

bool ScreenView::setPicture(const QByteArray &bytes)
{
    QPixmap picture;
    if (!picture.loadFromData(bytes))
        return false;
    m_picture = picture;
    m_dots.stop();
    update();
    return true;
}

QRectF ScreenView::pictureRect() const
{
    const QRectF inner = QRectF(rect()).adjusted(5, 5, -5, -5);
    if (m_picture.isNull() || inner.isEmpty())
        return inner;
    QSizeF size = m_picture.size();
    size.scale(inner.size(), Qt::KeepAspectRatio);
    return QRectF(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void ScreenView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::ScreenGround);
    p.drawRoundedRect(rect(), 10, 10);
    if (m_picture.isNull()) {
        const QPointF centre = QRectF(rect()).center();
        for (int i = 0; i < 3; ++i) {
            QColor dot = Theme::Primary;
            dot.setAlphaF(i == m_phase ? 1.0 : 0.35);
            p.setBrush(dot);
            p.drawEllipse(centre + QPointF((i - 1) * 20, 0), 7, 7);
        }
        return;
    }
    const QRectF target = pictureRect();
    QPainterPath clip;
    clip.addRoundedRect(target, 6, 6);
    p.setClipPath(clip);
    p.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
}

std::optional<QPointF> ScreenView::fraction(QPointF at) const
{
    if (m_picture.isNull())
        return std::nullopt;
    const QRectF target = pictureRect();
    if (target.width() <= 0 || target.height() <= 0)
        return std::nullopt;
    const double x = std::clamp((at.x() - target.left()) / target.width(), 0.0, 1.0);
    const double y = std::clamp((at.y() - target.top()) / target.height(), 0.0, 1.0);
    return QPointF(x, y);
}

void ScreenView::mousePressEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_latest.reset();
    // A press on the frame beside the picture starts nothing.
    m_press = pictureRect().contains(event->position()) ? std::optional<QPointF>(event->position()) : std::nullopt;
}

void ScreenView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press)
        return;
    if (!m_dragging && std::abs(event->position().y() - m_press->y()) >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_dragging)
        m_latest = event->position();
}

void ScreenView::mouseReleaseEvent(QMouseEvent *)
{
    const std::optional<QPointF> press = m_press;
    const std::optional<QPointF> latest = m_latest;
    const bool dragging = m_dragging;
    m_press.reset();
    m_latest.reset();
    m_dragging = false;
    Q_EMIT clicked();
    if (!press)
        return;
    const auto start = fraction(*press);
    if (!start)
        return;
    if (!dragging) {
        Q_EMIT tapped(start->x(), start->y());
        return;
    }
    if (!latest)
        return;
    const auto end = fraction(*latest);
    if (end)
        Q_EMIT swiped(start->x(), start->y(), end->x(), end->y());
}

namespace RemoteInput {

QString coordinate(double value)
{
    QString text = QString::number(value, 'g', 17);
    // The shortest form that reads back to the same double.
    for (int digits = 1; digits <= 17; ++digits) {
        const QString shorter = QString::number(value, 'g', digits);
        if (shorter.toDouble() == value) {
            text = shorter;
            break;
        }
    }
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString tap(qint64 phoneId, double x, double y)
{
    return QStringList{QString::number(phoneId), coordinate(x), coordinate(y)}.join(QLatin1Char('|'));
}

QString swipe(qint64 phoneId, double x1, double y1, double x2, double y2)
{
    return QStringList{QString::number(phoneId), coordinate(x1), coordinate(y1), coordinate(x2), coordinate(y2)}.join(
        QLatin1Char('|'));
}

} // namespace RemoteInput
