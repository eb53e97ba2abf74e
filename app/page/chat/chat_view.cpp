// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_view.h"

#include "chat_icons.h"
#include "emoji_box.h"
#include "input_area.h"
#include "message_list.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/contact_model.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/view/sys_language_pickers.h"
#include "util/view/theme.h"
#include "util/view/toasts.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

ChatView::ChatView(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_deviceId(WsMessageExt::deviceIdOf(chatKey))
    , m_header(new QWidget(this))
    , m_title(new QLabel(m_header))
    , m_subtitle(new QLabel(m_header))
    , m_position(ChatIcons::button(ChatIcons::Position, m_header))
    , m_history(ChatIcons::button(ChatIcons::History, m_header))
    , m_messages(new MessageList(chatKey, m_deviceId, this))
    , m_quoteBar(new QWidget(this))
    , m_quoteText(new QLabel(m_quoteBar))
    , m_input(new InputArea(chatKey, this))
    , m_emoji(new EmojiBox([](const QString &e) { WsChat::input.set(WsChat::input.get() + e); }, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *head = new QHBoxLayout(m_header);
    head->setContentsMargins(12, 6, 12, 6);
    m_avatar = ChatIcons::label(WsMessageExt::isGroupKey(chatKey) ? ChatIcons::Users : ChatIcons::User, 30,
                                Theme::Muted, m_header);
    auto *names = new QVBoxLayout;
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setTextFormat(Qt::PlainText);
    m_subtitle->setObjectName(QStringLiteral("Muted"));
    m_subtitle->setTextFormat(Qt::PlainText);
    names->addWidget(m_title);
    names->addWidget(m_subtitle);
    auto *copy = ChatIcons::button(ChatIcons::Copy, m_header);
    head->addWidget(m_avatar);
    head->addLayout(names);
    head->addWidget(copy);
    head->addStretch();
    head->addWidget(SysLanguages::chatLangWidget(chatKey, m_header));
    head->addWidget(m_position);
    head->addWidget(m_history);
    m_header->setFixedHeight(60);
    column->addWidget(m_header);
    column->addWidget(m_messages, 1);

    auto *quoteRow = new QHBoxLayout(m_quoteBar);
    quoteRow->setContentsMargins(12, 4, 12, 4);
    auto *mark = ChatIcons::label(ChatIcons::Reply, 16, Theme::Primary, m_quoteBar);
    auto *cancel = ChatIcons::button(ChatIcons::Close, m_quoteBar, 26);
    m_quoteText->setTextFormat(Qt::PlainText);
    quoteRow->addWidget(mark);
    quoteRow->addWidget(m_quoteText, 1);
    quoteRow->addWidget(cancel);
    column->addWidget(m_quoteBar);
    column->addWidget(m_input);
    m_emoji->setFixedHeight(300);
    column->addWidget(m_emoji);

    connect(cancel, &QPushButton::clicked, this, [] { WsChat::quoteMessage.set(QString()); });
    connect(copy, &QPushButton::clicked, this, [this] {
        const bool group = WsMessageExt::isGroupKey(m_chatKey);
        QGuiApplication::clipboard()->setText(group ? m_title->text() : m_chatKey.section(QLatin1Char(':'), -1));
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    connect(m_position, &QPushButton::clicked, this, [this] {
        Settings::box().putAll(
            {WsChat::currentHostWsId.entry(m_deviceId),
             {QStringLiteral("hostHomeTab"), qint64(1)},
             {QStringLiteral("chats_cate_index"), qint64(WsMessageExt::isGroupKey(m_chatKey) ? 1 : 0)}});
    });
    connect(m_history, &QPushButton::clicked, this, [this] {
        [](QPointer<ChatView> self, QString key) -> QCoro::Task<> {
            const ApiResult result = co_await WsChat::refreshChatHistory(key, false, 0);
            if (!self)
                co_return;
            if (result.ok)
                Tools::showOkToast(S::success(), {.context = self});
            else
                Tools::showWarnToast(result.msg, {.context = self});
        }(this, m_chatKey);
    });
    connect(m_messages, &MessageList::touched, this, [this] { WaitingQueue::pop(m_chatKey); });

    Box *records = WsMessageExt::isGroupKey(chatKey) ? DBUtil::instance->chatGroup : DBUtil::instance->contact;
    records->listen({chatKey}, this, [this] { refreshHeader(); });
    WsChat::quoteMessage.listen(this, [this] { refreshQuote(); });
    WsChat::emojiOpen.listen(this, [this] { m_emoji->setVisible(WsChat::emojiOpen.get()); });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, &ChatView::retranslate);
    m_emoji->setVisible(WsChat::emojiOpen.get());
    refreshHeader();
    refreshQuote();
    retranslate();
}

void ChatView::retranslate()
{
    m_position->setToolTip(S::position());
    m_history->setToolTip(S::b94());
}

void ChatView::refreshHeader()
{
    if (WsMessageExt::isGroupKey(m_chatKey)) {
        const auto group = DBUtil::instance->chatGroup->record<ChatGroupModel>(m_chatKey);
        m_headerKnown = group.has_value();
        showHeader();
        if (group) {
            m_title->setText(group->name);
            m_subtitle->setText(group->desc);
        }
        return;
    }
    const auto contact = DBUtil::instance->contact->record<ContactModel>(m_chatKey);
    const bool device = DBUtil::instance->browser->contains(QString::number(m_deviceId));
    m_headerKnown = contact.has_value() && device;
    showHeader();
    if (contact) {
        m_title->setText(contact->name.isEmpty() ? QString::number(contact->number) : contact->name);
        m_subtitle->setText(QStringLiteral("+%1").arg(contact->number));
    }
}

void ChatView::showHeader()
{
    // Too narrow for the card and its buttons: the row stays blank.
    for (QWidget *child : m_header->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setVisible(m_headerKnown && width() > 390);
}

void ChatView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showHeader();
}

void ChatView::refreshQuote()
{
    const auto quote = WsMessageExt::parse(WsChat::quoteMessage.get());
    m_quoteBar->setVisible(quote.has_value());
    if (quote)
        m_quoteText->setText(WsMessageExt::meta(*quote));
}
