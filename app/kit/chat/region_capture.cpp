// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "region_capture.h"

#include "kit/theme/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

RegionCapture::RegionCapture(const QPixmap &screen, const QString &path, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_screen(screen)
    , m_path(path)
{
    setObjectName(QStringLiteral("RegionCapture"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    resize(screen.deviceIndependentSize().toSize());
}

QRect RegionCapture::region(QPoint from, QPoint to, const QRect &bounds)
{
    const QRect area = QRect::span(from, to).intersected(bounds);
    if (area.width() < 3 || area.height() < 3)
        return {};
    return area;
}

void RegionCapture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_screen);
    const QRect area = m_dragging ? region(m_from, m_to, rect()) : QRect();
    QRegion shade(rect());
    if (!area.isEmpty())
        shade -= QRegion(area);
    p.setClipRegion(shade);
    p.fillRect(rect(), Theme::CaptureShade);
    p.setClipping(false);
    if (!area.isEmpty()) {
        p.setPen(QPen(Theme::Primary, 2));
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void RegionCapture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        cancel();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_from = m_to = event->position().toPoint();
    update();
}

void RegionCapture::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_to = event->position().toPoint();
    update();
}

void RegionCapture::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    m_to = event->position().toPoint();
    finish(region(m_from, m_to, rect()));
}

void RegionCapture::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancel();
    else
        QWidget::keyPressEvent(event);
}

void RegionCapture::finish(const QRect &area)
{
    if (area.isEmpty()) {
        cancel();
        return;
    }
    const qreal ratio = m_screen.devicePixelRatio();
    const QRect source(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
                       QSize(qRound(area.width() * ratio), qRound(area.height() * ratio)));
    QDir().mkpath(QFileInfo(m_path).path());
    const QImage part = m_screen.copy(source).toImage();
    if (part.isNull() || !part.save(m_path, "JPG", 92)) {
        cancel();
        return;
    }
    m_done = true;
    Q_EMIT captured(m_path);
    close();
}

void RegionCapture::cancel()
{
    if (m_done)
        return;
    m_done = true;
    Q_EMIT cancelled();
    close();
}
