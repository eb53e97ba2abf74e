// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_bubble.h"

#include "chat_palette.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ChatBubble {

void paint(QPainter &painter, const QRectF &r, const QColor &fill, bool outgoing, Nip nip)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(r, 8, 8);
    if (nip == Nip::None)
        return;
    // A small triangle at the corner, on the sender's side; filled on its own, as a union with the
    // rounded box can lose the box.
    const bool top = nip == Nip::Top;
    const QPointF corner = outgoing ? (top ? r.topRight() : r.bottomRight()) : (top ? r.topLeft() : r.bottomLeft());
    const qreal inward = outgoing ? -10 : 10;
    const qreal outward = outgoing ? 8 : -8;
    const qreal along = top ? 10 : -10;
    QPolygonF triangle;
    triangle << corner + QPointF(inward, 0) << corner + QPointF(outward, 0) << corner + QPointF(0, along);
    painter.drawPolygon(triangle);
}

} // namespace ChatBubble

BubbleRow::BubbleRow(QWidget *content, const Frame &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_bubble(new QWidget(this))
{
    auto *row = new QHBoxLayout(this);
    const bool nip = hasNip();
    row->setContentsMargins(12, nip && frame.nip == ChatBubble::Nip::Top ? 8 : 2, 12,
                            nip && frame.nip == ChatBubble::Nip::Bottom ? 8 : 2);
    // As wide as its content: a content whose layout stretches would otherwise share the row's free
    // space and leave an empty strip inside the bubble.
    m_bubble->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *column = BoxLayout::column(m_bubble, {10, 6, 10, 6}, 4);
    content->setParent(m_bubble);
    column->addWidget(content);
    // The bubble with what goes under it, aligned on the sender's side.
    QWidget *block = m_bubble;
    if (frame.below) {
        block = new QWidget(this);
        block->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        auto *stack = BoxLayout::column(block, {}, 10);
        const Qt::Alignment side = frame.outgoing ? Qt::AlignRight : Qt::AlignLeft;
        m_bubble->setParent(block);
        stack->addWidget(m_bubble, 0, side);
        frame.below->setParent(block);
        stack->addWidget(frame.below, 0, side);
    }
    // The sender's picture sits level with the bubble's nip: at its foot for a run's last message.
    const Qt::Alignment pictureAt = frame.nip == ChatBubble::Nip::Bottom ? Qt::AlignBottom : Qt::AlignTop;
    const auto addPicture = [&] {
        if (frame.picture) {
            frame.picture->setParent(this);
            row->addWidget(frame.picture, 0, pictureAt);
        } else if (frame.pictureSpace > 0) {
            row->addSpacing(frame.pictureSpace);
        }
    };
    if (!frame.outgoing) {
        addPicture();
        row->addWidget(block);
        row->addStretch();
        return;
    }
    row->addStretch();
    if (!frame.side.isEmpty()) {
        m_side = new QLabel(frame.side, this);
        m_side->setObjectName(QStringLiteral("BubbleSide")); // the style sheet sets its smaller size
        m_side->setTextFormat(Qt::PlainText);
        QPalette grey = m_side->palette();
        grey.setColor(QPalette::WindowText, ChatPalette::Time);
        m_side->setPalette(grey);
        row->addWidget(m_side, 0, Qt::AlignVCenter);
    }
    row->addWidget(block);
    addPicture();
}

void BubbleRow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill =
        m_frame.fill.isValid() ? m_frame.fill : (m_frame.outgoing ? ChatPalette::Outgoing : ChatPalette::Incoming);
    const QRect bubble(m_bubble->mapTo(this, QPoint(0, 0)), m_bubble->size());
    ChatBubble::paint(painter, bubble, fill, m_frame.outgoing, m_frame.nip);
}
