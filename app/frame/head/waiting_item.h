// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/clickable_widget.h"
#include "websocket/waiting_queue.h"

// One waiting chat in the head bar's strip: a round avatar with a white ring and the platform's
// badge at its top-left corner. A click reports `clicked`.
class WaitingItem : public ClickableWidget
{
    Q_OBJECT
public:
    static constexpr int Width = 50;
    static constexpr int Diameter = 42;
    static constexpr int BadgeSide = 18;

    WaitingItem(const WaitingQueue::Item &item, QWidget *parent = nullptr);

    const WaitingQueue::Item &item() const { return m_item; }
    // The Business API disc's text, else "".
    QString discText() const { return m_disc; }

    // A website visitor's picture: a symmetric 5×5 pattern in one colour, both picked from the
    // fingerprint text, on a white disc.
    static QPixmap visitorPicture(const QString &fingerprint, int side);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect discRect() const;

    WaitingQueue::Item m_item;
    QString m_disc;
    QPixmap m_picture; // website visitors
};
