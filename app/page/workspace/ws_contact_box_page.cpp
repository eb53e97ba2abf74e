// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_contact_box_page.h"

#include "chat_list_model.h"
#include "chat_list_rules.h"
#include "workspace_keys.h"
#include "ws_chats_box_page.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/topic.h"
#include "util/store/db_util.h"

#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

Settings::Key<QStringList> contactsOf(qint64 device)
{
    return {Topic::hostAllContact(device), QStringList()};
}

std::optional<ContactModel> contactOf(const QString &key)
{
    return DBUtil::instance->contact->record<ContactModel>(key);
}

} // namespace

WsContactBoxPage::WsContactBoxPage(qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_model(new ChatListModel(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(6);
    m_search->setObjectName(QStringLiteral("contactSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->setText(WorkspaceKeys::searchWsContact.get());
    column->addWidget(m_search);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list, 1);

    connect(m_search, &QLineEdit::textEdited, this,
            [](const QString &text) { WorkspaceKeys::searchWsContact.set(text); });
    connect(m_list, &QListView::clicked, this,
            [](const QModelIndex &index) { chatWith(index.data(ChatListModel::KeyRole).toString()); });
    const auto retranslate = [this] { m_search->setPlaceholderText(S::searchKey()); };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    contactsOf(device).listen(this, [this] { rebuild(); });
    WorkspaceKeys::labelFilter.listen(this, [this] { rebuild(); });
    WorkspaceKeys::searchWsContact.listen(this, [this] {
        if (m_search->text() != WorkspaceKeys::searchWsContact.get())
            m_search->setText(WorkspaceKeys::searchWsContact.get());
        rebuild();
    });
    DBUtil::instance->contact->listen({}, this, [this] { m_model->refreshRows(); });
    rebuild();
}

QStringList WsContactBoxPage::shown() const
{
    return m_model->keys();
}

void WsContactBoxPage::rebuild()
{
    m_model->setKeys(ChatListRules::personChats(contactsOf(m_device).get(), m_device,
                                                WorkspaceKeys::searchWsContact.get(),
                                                WorkspaceKeys::labelFilter.get(), contactOf));
}

void WsContactBoxPage::chatWith(const QString &contactKey)
{
    if (contactKey.isEmpty())
        return;
    const Settings::Key<QStringList> chats{Topic::hostWsChatContact(ChatListRules::deviceOf(contactKey)),
                                           QStringList()};
    chats.set(ChatListRules::pushedFront(chats.get(), contactKey));
    WorkspaceKeys::chatHistory.set(ChatListRules::pushedFront(WorkspaceKeys::chatHistory.get(), contactKey));
    Settings::box().putAll({WorkspaceKeys::hostHomeTab.entry(1), WorkspaceKeys::chatsCateIndex.entry(0)});
    WsChatsBoxPage::openChat(contactKey);
}
