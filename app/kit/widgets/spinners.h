// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// The two loading animations of the overlays, drawn by us.
class Spinner : public QWidget
{
    Q_OBJECT
public:
    explicit Spinner(int size, const QColor &color, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    // Seconds since the animation started.
    double elapsed() const { return double(m_clock.elapsed()) / 1000.0; }
    int m_size;
    QColor m_color;

private:
    QTimer m_frames;
    QElapsedTimer m_clock;
};

// A ring that fills and empties while it turns, over a faint second ring.
class InkDropSpinner : public Spinner
{
    Q_OBJECT
public:
    InkDropSpinner(int size, const QColor &color, const QColor &ringColor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_ring;
};

// Three dots on the corners of a turning triangle, each swelling in turn.
class DotsTriangleSpinner : public Spinner
{
    Q_OBJECT
public:
    using Spinner::Spinner;

protected:
    void paintEvent(QPaintEvent *event) override;
};
