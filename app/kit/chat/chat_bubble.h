// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPainter;
class QRectF;

// The bubble of a chat message: a rounded fill on the sender's side with, on the first or the last
// message of a run, a small nip at its corner.
namespace ChatBubble {

enum class Nip { None, Top, Bottom };

// Paints the bubble's fill over the rectangle, its nip at the top or bottom corner of the sender's
// side (left for a received message, right for a sent one).
void paint(QPainter &painter, const QRectF &bubble, const QColor &fill, bool outgoing, Nip nip);

} // namespace ChatBubble

// One message row of a transcript: the content in its bubble on the sender's side, the sender's
// picture (or its blank) beside it when the frame asks for one, and, left of a sent bubble, a grey
// side text (its delivery status) when there is one.
class BubbleRow : public QWidget
{
    Q_OBJECT
public:
    struct Frame
    {
        bool outgoing = false;
        ChatBubble::Nip nip = ChatBubble::Nip::None;
        QColor fill{};     // none: the side's colour
        QString side{};    // shown beside a sent bubble
        QWidget *below = nullptr; // shown under the bubble, on its side (the row takes it)
        // The sender's picture beside the bubble, on the sender's side (the row takes it); where a
        // row has none, pictureSpace keeps a blank of that width so the bubbles of a run line up.
        QWidget *picture = nullptr;
        int pictureSpace = 0;
    };

    BubbleRow(QWidget *content, const Frame &frame, QWidget *parent = nullptr);

    bool hasNip() const { return m_frame.nip != ChatBubble::Nip::None; }
    bool outgoing() const { return m_frame.outgoing; }
    QWidget *bubble() const { return m_bubble; }
    // The grey text beside the bubble; null without one.
    QLabel *sideLabel() const { return m_side; }
    // The sender's picture; null without one.
    QWidget *picture() const { return m_frame.picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Frame m_frame;
    QWidget *m_bubble;
    QLabel *m_side = nullptr;
};
