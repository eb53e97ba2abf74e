// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The five feature slides of the login screen: a new one every three seconds, round and round,
// until the user drags them; then they stay where the user leaves them.
class FeatureCarousel : public QWidget
{
    Q_OBJECT
public:
    explicit FeatureCarousel(QWidget *parent = nullptr);

    int current() const { return m_current; }
    bool isTurning() const { return m_timer.isActive(); }
    void show(int slide);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();

    QLabel *m_picture;
    QLabel *m_title;
    QLabel *m_text;
    QTimer m_timer;
    int m_current = 0;
    int m_pressX = -1;
};
