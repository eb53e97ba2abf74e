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
    phone->setPixmap(ChatIcons::linkedPhone(phone->devicePixelRatioF()));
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
