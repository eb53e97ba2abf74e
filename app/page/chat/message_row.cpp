// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_row.h"

#include "kit/chat/chat_bubble.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/chat_texts.h"
#include "kit/chat/round_box.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "message_card.h"
#include "model/wa_message_ext.h"
#include "msg_text.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds one row of the chat from an entry, which is either a day mark or the key of a stored
// message. The constructor looks up the message and its older neighbour, decides from the pair
// whether a new run begins, and lays out the bubble, the time and, for incoming messages of a
// browser device, the reply button. It leaves its findings in m_bubble, m_outgoing and m_nip, from
// which paintEvent() later draws the bubble's shape. Without a bubble, as in a day row or a row
// whose message is not found, nothing is drawn.
std::optional<WsMessage> read(const QString &entry)
{
    if (entry.isEmpty() || entry.startsWith(WsChat::DatePrefix))
        return std::nullopt;
    return Boxes::messages().find(entry);
}

// Reads quoteMessage without testing it, so the caller must have made sure that the message has a
// quote.
QLabel *quotePreview(const WsMessage &m, QWidget *parent)
{
    auto *quote = new RoundLabel(WsMessageExt::meta(*m.quoteMessage), ChatPalette::Quote, 6, parent);
    quote->setObjectName(QStringLiteral("ChatQuote"));
    quote->setTextFormat(Qt::PlainText);
    quote->setWordWrap(true);
    quote->setMaximumWidth(300);
    quote->setContentsMargins(8, 3, 8, 3);
    QPalette p = quote->palette();
    p.setColor(QPalette::WindowText, ChatPalette::QuoteText);
    quote->setPalette(p);
    MsgText::fitWidth(quote, 300);
    return quote;
}

} // namespace

// True when the message follows another from the same side and neither names a participant. A
// missing older message, a change of direction or a participant on either one starts a new run, so
// messages that carry a participant each get their own nip.
bool MessageRow::continuesRun(const WsMessage &message, const std::optional<WsMessage> &older)
{
    return older && older->inout == message.inout && !older->particle && !message.particle;
}

MessageRow::MessageRow(const QString &entry, const QString &olderEntry, const QString &languageKey, bool group,
                       qint64 deviceId, qint64 deviceKind, QWidget *parent)
    : QWidget(parent)
    , m_entry(entry)
{
    auto *row = BoxLayout::row(this, {12, 2, 12, 2});
    if (entry.startsWith(WsChat::DatePrefix)) {
        // In a day row m_time points to the day label, and m_bubble stays null.
        auto *day = m_time = new RoundLabel(QString(), ChatPalette::Day, 8, this);
        // Only the part after the prefix is the date; it is captured by value so that the function
        // does not depend on the entry.
        Tr::text(day, [date = entry.mid(WsChat::DatePrefix.size())] { return Tools::dateDesc(date); });
        day->setObjectName(QStringLiteral("ChatDay"));
        day->setContentsMargins(10, 3, 10, 3);
        row->setContentsMargins(12, 8, 12, 4);
        row->addStretch();
        row->addWidget(day);
        row->addStretch();
        return;
    }
    const auto message = read(entry);
    if (!message)
        return; // a key whose message is gone draws an empty row
    // A set inout marks a received message, so outgoing is its opposite.
    m_outgoing = !message->inout;
    // An empty older entry reads as no message, so the oldest message of the list always starts a
    // run.
    m_nip = !continuesRun(*message, read(olderEntry));
    // The first row of a run gets 8 above it instead of 2, which sets the runs apart.
    if (m_nip)
        row->setContentsMargins(12, 8, 12, 2);

    m_bubble = new QWidget(this);
    // As wide as its content: a card whose layout stretches (a map, a document, a contact) would
    // otherwise share the row's free space and leave an empty strip inside the bubble.
    m_bubble->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto *column = BoxLayout::column(m_bubble, {10, 6, 10, 6}, 4);
    if (message->quoteMessage)
        column->addWidget(quotePreview(*message, m_bubble));
    // The sender's name is needed only in a group, on a received message, and once at the start of
    // a run.
    if (group && message->inout && m_nip) {
        const QString name = message->particle ? message->particle->name : QString();
        auto *sender = m_sender = new QLabel(name, m_bubble);
        sender->setTextFormat(Qt::PlainText);
        QFont bold = sender->font();
        bold.setBold(true);
        sender->setFont(bold);
        QPalette p = sender->palette();
        p.setColor(QPalette::WindowText, ChatPalette::colorByMsg(name));
        sender->setPalette(p);
        column->addWidget(sender);
    }
    column->addWidget(new MessageCard(*message, deviceId, m_outgoing, languageKey, m_bubble, deviceKind));

    Tools::TimeText onlyTime;
    onlyTime.onlyTime = true;
    // The label is a child of the row, not of the bubble, so the time stands beside the painted
    // shape. A message without a time is formatted as timestamp 0.
    auto *time = m_time = new QLabel(Tools::timestampToStr(message->time.value_or(0), onlyTime), this);
    QPalette grey = time->palette();
    grey.setColor(QPalette::WindowText, ChatPalette::Time);
    time->setPalette(grey);
    time->setObjectName(QStringLiteral("MessageTime")); // the style sheet sets it a step under the body

    if (m_outgoing) {
        // The leading stretch pushes an outgoing message to the right, with the time on the
        // bubble's left at its bottom edge; a received one is mirrored further down by a stretch
        // at the end.
        row->addStretch();
        row->addWidget(time, 0, Qt::AlignBottom);
        row->addWidget(m_bubble);
        return;
    }
    row->addWidget(m_bubble);
    auto *side = new QVBoxLayout;
    // This stretch takes the free height, so the reply button and the time sit at the bottom
    // beside a tall bubble.
    side->addStretch();
    // Only a browser device answers with a quote.
    if (deviceKind == 1) {
        m_reply = ChatIcons::button(Icons::Fa::Reply, this, 26);
        Tr::toolTip(m_reply, &ChatTexts::reply);
        // The handler runs long after the constructor's local message is gone, so it keeps its own
        // copy.
        const WsMessage quoted = *message;
        // A click only stores the message as JSON in the shared WsChat::quoteMessage; nothing is
        // sent from here.
        connect(m_reply, &QPushButton::clicked, this,
                [quoted] { WsChat::quoteMessage.set(WsMessageExt::toJsonText(quoted)); });
        side->addWidget(m_reply);
    }
    side->addWidget(time);
    row->addLayout(side);
    row->addStretch();
}

// The row itself paints the bubble, since the nip belongs to the shape and not to the content
// widget. Child widgets are painted after their parent, so the texts and pictures come out on top
// of it.
void MessageRow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_bubble)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The geometry is in the row's own coordinates, which are the painter's too, so the shape
    // follows the bubble wherever the layout puts it.
    ChatBubble::paint(painter, m_bubble->geometry(), m_outgoing ? ChatPalette::Outgoing : ChatPalette::Incoming,
                      m_outgoing, m_nip ? ChatBubble::Nip::Top : ChatBubble::Nip::None);
}
