// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chats_box_page.h"

#include "chat_list_model.h"
#include "chat_list_rules.h"
#include "workspace_keys.h"
#include "ws_host_sync.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "util/store/db_util.h"
#include "websocket/ws_chat.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

Settings::Key<QStringList> chatsOf(qint64 device)
{
    return {Topic::hostWsChatContact(device), QStringList()};
}

std::optional<ContactModel> contactOf(const QString &key)
{
    return DBUtil::instance->contact->record<ContactModel>(key);
}

} // namespace

WsChatsBoxPage::WsChatsBoxPage(qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(new ChatListModel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(6);
    m_search->setObjectName(QStringLiteral("chatSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setText(WorkspaceKeys::searchWsChat.get());
    column->addWidget(m_search);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(m_list, 1);

    connect(m_search, &QLineEdit::textEdited, this,
            [](const QString &text) { WorkspaceKeys::searchWsChat.set(text); });
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { openChat(index.data(ChatListModel::KeyRole).toString()); });
    const auto retranslate = [this] { m_search->setPlaceholderText(S::searchKey()); };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    chatsOf(device).listen(this, [this] { rebuild(); });
    WorkspaceKeys::labelFilter.listen(this, [this] { rebuild(); });
    WorkspaceKeys::searchWsChat.listen(this, [this] {
        if (m_search->text() != WorkspaceKeys::searchWsChat.get())
            m_search->setText(WorkspaceKeys::searchWsChat.get());
        rebuild();
    });
    WsChat::currentChat.listen(this, [this] { markCurrent(); });
    DBUtil::instance->contact->listen({}, this, [this] { m_model->refreshRows(); });
    rebuild();
}

QStringList WsChatsBoxPage::shown() const
{
    return m_model->keys();
}

void WsChatsBoxPage::rebuild()
{
    const QStringList keys = ChatListRules::personChats(chatsOf(m_device).get(), m_device,
                                                        WorkspaceKeys::searchWsChat.get(),
                                                        WorkspaceKeys::labelFilter.get(), contactOf);
    m_model->setKeys(keys);
    markCurrent();
}

void WsChatsBoxPage::markCurrent()
{
    const int row = shown().indexOf(WsChat::currentChat.get());
    if (row < 0)
        m_list->clearSelection();
    else
        m_list->setCurrentIndex(m_model->index(row));
}

void WsChatsBoxPage::openChat(const QString &chatKey)
{
    if (chatKey.isEmpty())
        return;
    const qint64 device = ChatListRules::deviceOf(chatKey);
    WsHostSync::changeHost(device);
    if (WsChat::currentChat.get() != chatKey) {
        WsChat::currentChat.set(chatKey);
        // A chat with stored messages only asks for its translations; otherwise its history is read.
        [](QString key) -> QCoro::Task<> { co_await WsChat::refreshChatHistory(key, true, 300); }(chatKey);
    }
    Navigation::go(QStringLiteral("/workspace"));
}
