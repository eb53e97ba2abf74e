// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

// Picks a part of a still picture of the screen: the operator drags a rectangle over it and the
// part is saved as a JPEG file. Escape, a right click or a drag that encloses nothing cancels.
// Emits exactly one of captured and cancelled, then closes.
class RegionCapture : public QWidget
{
    Q_OBJECT
public:
    RegionCapture(const QPixmap &screen, const QString &path, QWidget *parent = nullptr);

    // The rectangle between two corners, in either order, kept inside bounds; empty when it is
    // thinner than 3 pixels either way.
    static QRect region(QPoint from, QPoint to, const QRect &bounds);

Q_SIGNALS:
    void captured(const QString &path);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void finish(const QRect &area);
    void cancel();

    QPixmap m_screen;
    QString m_path;
    QPoint m_from;
    QPoint m_to;
    bool m_dragging = false;
    bool m_done = false;
};
