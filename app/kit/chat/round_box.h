// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>

// A label on a rounded fill (the day bubble, the quote preview), painted without a style sheet:
// a chat makes many of them.
class RoundLabel : public QLabel
{
    Q_OBJECT
public:
    RoundLabel(const QString &text, const QColor &fill, int radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    int m_radius;
};

// A rounded fill under its children (the card of a voice note or a document).
class RoundFrame : public QFrame
{
    Q_OBJECT
public:
    RoundFrame(const QColor &fill, int radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    int m_radius;
};
