// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_box.h"

#include "kit/chat/chat_icons.h"
#include "chat_view.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "websocket/ws_chat.h"

#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// A phone linked to this computer: the phone with a link mark on a disc at its side, 200 wide.
QPixmap linkedPhone(qreal ratio)
{
    constexpr int Width = 200;
    constexpr int Height = 170;
    QPixmap picture(QSize(Width, Height) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int phone = 160;
    p.drawPixmap(QPointF(40, (Height - phone) / 2.0),
                 Icons::glyphPixmap(Icons::fontAwesome(phone), ChatIcons::Mobile, phone, Theme::Muted, ratio));
    const QRectF disc(Width - 86, Height - 80, 64, 64);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Theme::Primary);
    p.drawEllipse(disc);
    const int link = 30;
    p.drawPixmap(disc.center() - QPointF(link / 2.0, link / 2.0),
                 Icons::glyphPixmap(Icons::fontAwesome(link), ChatIcons::Link, link, Qt::white, ratio));
    return picture;
}

} // namespace

ChatBox::ChatBox(QWidget *parent)
    : QWidget(parent)
    , m_stack(new QStackedLayout(this))
    , m_empty(new QWidget(this))
    , m_hint(new QLabel(m_empty))
{
    auto *column = new QVBoxLayout(m_empty);
    column->addStretch();
    auto *phone = new QLabel(m_empty);
    phone->setObjectName(QStringLiteral("LinkedPhone"));
    phone->setPixmap(linkedPhone(phone->devicePixelRatioF()));
    column->addWidget(phone, 0, Qt::AlignHCenter);
    m_hint->setObjectName(QStringLiteral("Muted"));
    column->addWidget(m_hint, 0, Qt::AlignHCenter);
    column->addStretch();
    m_stack->addWidget(m_empty);
    WsChat::currentChat.listen(this, [this] { rebuild(); });
    WsChat::currentHostWsId.listen(this, [this] { rebuild(); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &ChatBox::retranslate);
    retranslate();
    rebuild();
}

void ChatBox::retranslate()
{
    m_hint->setText(S::b93());
}

void ChatBox::rebuild()
{
    const QString chat = WsChat::currentChat.get();
    const bool show = !chat.isEmpty() && WsChat::currentHostWsId.get() != 0;
    if (m_chat && (!show || m_chat->chatKey() != chat)) {
        m_stack->removeWidget(m_chat);
        m_chat->deleteLater();
        m_chat = nullptr;
    }
    if (show && !m_chat) {
        m_chat = new ChatView(chat, this);
        m_stack->addWidget(m_chat);
    }
    m_stack->setCurrentWidget(m_chat ? static_cast<QWidget *>(m_chat) : m_empty);
}
