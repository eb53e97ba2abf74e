// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_pins.h"

#include "kit/theme/theme.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "websocket/chat_lists.h"
#include "websocket/ws_chat.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace ChatPins {
namespace {

constexpr int PinRibbonSize = 26;

} // namespace

const Settings::Key<QStringList> &pinList(const QString &chatKey)
{
    return WsMessageExt::isGroupKey(chatKey) ? groupPin : pin;
}

bool isPinned(const QString &chatKey)
{
    return pinList(chatKey).get().contains(chatKey);
}

QStringList pinnedFirst(const QStringList &keys, const QStringList &pins)
{
    return ChatLists::pinnedFirst(keys, pins);
}

void togglePin(const QString &chatKey)
{
    const Settings::Key<QStringList> &list = pinList(chatKey);
    QStringList pins = list.get();
    if (!pins.removeAll(chatKey))
        pins.append(chatKey);
    list.set(pins);
    const qint64 device = WsMessageExt::deviceIdOf(chatKey);
    if (WsMessageExt::isGroupKey(chatKey)) {
        ChatLists::reSortGroupChats(device);
        ChatLists::reSortGroupHistoryChats();
        WsChat::noticeChatGroupChange(chatKey);
    } else {
        ChatLists::reSortPersonChats(device);
        ChatLists::reSortHistoryChats();
        WsChat::noticeContactChange(chatKey);
    }
}

PinRibbon::PinRibbon(const QString &chatKey, QWidget *card)
    : QWidget(card)
    , m_chatKey(chatKey)
{
    setObjectName(QStringLiteral("PinRibbon"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(PinRibbonSize, PinRibbonSize);
    move(0, 0);
    card->installEventFilter(this);
    pinList(chatKey).listen(this, [this] { follow(); });
    follow();
}

void PinRibbon::follow()
{
    setVisible(isPinned(m_chatKey));
    raise();
}

bool PinRibbon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::LayoutRequest)
        raise();
    return QWidget::eventFilter(watched, event);
}

void PinRibbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath corner;
    corner.moveTo(0, 0);
    corner.lineTo(PinRibbonSize, 0);
    corner.lineTo(0, PinRibbonSize);
    corner.closeSubpath();
    p.fillPath(corner, Theme::Primary);
    QFont f = font();
    f.setPixelSize(Theme::Px::ChatPin);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Theme::OnDark);
    p.translate(PinRibbonSize * 0.36, PinRibbonSize * 0.36);
    p.rotate(-45);
    p.drawText(QRectF(-PinRibbonSize / 2.0, -6, PinRibbonSize, 10), Qt::AlignCenter, QStringLiteral("Pin"));
}

} // namespace ChatPins
