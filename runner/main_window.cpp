// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "main_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Morvane"));
    // The frame the window starts with; the host view takes the window's size, and the library
    // sets minimum size, size and position itself.
    resize(750, 436);
    m_hostView = new QWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hostView);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closeRequested();
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        Q_EMIT focusChanged(isActiveWindow());
    QWidget::changeEvent(event);
}

void MainWindow::setStartFrame(const Mv::Platform::StartFrame &frame)
{
    m_frame = frame;
    resize(frame.size);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    m_painted = true;
    if (!m_frame)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_frame->background);
    painter.fillRect(QRect(0, 0, width(), m_frame->bandHeight), m_frame->band);
}
