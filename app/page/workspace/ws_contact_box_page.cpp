// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_contact_box_page.h"

#include "api/whatsapp_sync.h"
#include "chat_card_delegate.h"
#include "chat_list_ops.h"
#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/simple_search.h"
#include "label_chip.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"
#include "ws_chats_box_page.h"
#include "ws_host_sync.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace WorkspaceKeys;

constexpr qint64 OpenSyncAge = 600;

} // namespace

WsContactBoxPage::WsContactBoxPage(qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_menu(CardPaint::iconButton(Icons::Fa::Sliders, Theme::Icon, this, 30))
    , m_labelButton(CardPaint::iconButton(Icons::Fa::Tag, Theme::Primary, this, 24))
    , m_search(new SimpleSearch({.suffix = m_labelButton}, this))
    , m_manage(CardPaint::iconButton(Icons::Fa::UserGear, Theme::Icon, this, 30))
    , m_chip(new LabelChip(LabelChip::Mark::Circle, this))
    , m_cards(new CardList<QString>([](const QString &key) { return key; },
                                    new ChatCardDelegate(ChatCardDelegate::Kind::Contact, device), this))
    , m_sync(new QPushButton(this))
{
    auto *column = BoxLayout::column(this, {0, 6, 0, 0}, 6);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4);
    auto *menu = new QMenu(m_menu);
    QAction *syncContact = menu->addAction(QString());
    QAction *syncAccount = menu->addAction(QString());
    Ask::buttonMenu(m_menu, menu);
    m_menu->setPopupMode(QToolButton::InstantPopup);
    Theme::setLook(m_menu, Theme::Look::NoMenuIndicator);
    row->addWidget(m_menu);
    m_search->setObjectName(QStringLiteral("contactSearch"));
    row->addWidget(m_search, 1);
    row->addWidget(m_manage);
    column->addLayout(row);
    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(8, 0, 8, 0);
    chipRow->addWidget(m_chip);
    chipRow->addStretch();
    column->addLayout(chipRow);

    // Avatars arrive after the first paint.
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    // The cards' last messages, once a long-used installation's messages are in.
    if (!Boxes::messages().isOpen())
        Boxes::messages().onceOpen(this, [this] { m_cards->redraw(); });
    m_cards->setPull([device] { return Sync::syncAllContactByNumber(device, PullRefresh::SyncAge); });
    auto *empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    m_sync->setParent(empty);
    m_sync->setObjectName(QStringLiteral("Primary"));
    m_sync->setIcon(Icons::faIcon(Icons::Fa::ArrowsRotate, 12, Theme::OnDark));
    emptyColumn->addWidget(m_sync, 0, Qt::AlignHCenter);
    emptyColumn->addStretch();
    m_cards->setEmptyState(empty);
    column->addWidget(m_cards, 1);

    connect(m_cards, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &pos) {
        const bool onButton = ChatCardDelegate::chatButton(list()->visualRect(index)).contains(pos);
        clickCard(index.data(CardListModelBase::KeyRole).toString(), onButton);
    });
    connect(m_manage, &QToolButton::clicked, this, [this] {
        if (!Boxes::browsers().contains(m_device)) {
            Tools::showWarnToast(S::c3(), {.context = this});
            return;
        }
        Navigation::push(QStringLiteral("/browser/%1/contacts").arg(m_device));
    });
    const auto syncContacts = [this] { queueTask(QStringLiteral("WS_SYNC_CONTACT"), QStringLiteral("同步联系人")); };
    connect(syncContact, &QAction::triggered, this, syncContacts);
    connect(m_sync, &QPushButton::clicked, this, syncContacts);
    connect(syncAccount, &QAction::triggered, this,
            [this] { queueTask(QStringLiteral("WS_SYNC_ACCOUNT"), QStringLiteral("同步账户信息")); });
    const auto retranslate = [this, syncContact, syncAccount] {
        m_search->setPlaceholderText(S::searchFilter());
        syncContact->setText(S::syncContact());
        syncAccount->setText(S::syncAccount());
        m_sync->setText(S::syncContact());
        m_labelButton->setToolTip(S::addLabel());
        m_manage->setToolTip(S::contact());
    };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    contactsOf(device).listen(this, [this] {
        m_peopleRead = false;
        rebuild();
    });
    // A record of the device's contacts changed (a name, a label): the search reads them again.
    Boxes::contacts().listenKeys(this, [this](const QList<QString> &keys) {
        const QString prefix = QString::number(m_device) + QLatin1Char(':');
        if (m_peopleRead && std::any_of(keys.cbegin(), keys.cend(), [&](const QString &k) { return k.startsWith(prefix); }))
            m_peopleRead = false;
    });
    labelFilter.listen(this, [this] { rebuild(); });
    followChatSearch(this, m_search, searchWsContact, m_labelButton, [this] { rebuild(); });
    for (const auto *key : {&pin, &WsChat::chatMute})
        key->listen(this, [this] { m_cards->redraw(); });
    m_cards->followBox(Boxes::contacts());
    // A long-used installation's contacts may still be being read: listed once they are in.
    if (!Boxes::contacts().isOpen())
        Boxes::contacts().onceOpen(this, [this] { rebuild(); });
    rebuild();
    // The address book is read once per opening of the tab, a moment after it shows.
    QTimer::singleShot(300, this, [device] { Sync::syncAllContactByNumber(device, OpenSyncAge); });
}

QStringList WsContactBoxPage::shown() const
{
    return m_cards->rows();
}

void WsContactBoxPage::rebuild()
{
    if (!Boxes::contacts().isOpen())
        return;
    const QString search = searchWsContact.get();
    const qint64 label = labelFilter.get();
    if (search.isEmpty() && label == 0) {
        m_cards->setRows(ChatListRules::personChats(contactsOf(m_device).get(), m_device, search, label, {}));
        return;
    }
    if (!m_peopleRead) {
        m_people = ChatListRules::people(contactsOf(m_device).get(), m_device,
                                         [](const QString &key) { return Boxes::contacts().find(key); });
        m_peopleRead = true;
    }
    m_cards->setRows(ChatListRules::personChats(m_people, search, label));
}

void WsContactBoxPage::clickCard(const QString &contactKey, bool onChatButton)
{
    const auto contact = Boxes::contacts().find(contactKey);
    if (onChatButton && contact && contact->wsReg) {
        chatWith(contactKey);
        return;
    }
    if (!Boxes::browsers().contains(m_device)) {
        Tools::showWarnToast(S::c3(), {.context = this});
        return;
    }
    if (!contact)
        return;
    if (contact->wsReg)
        Navigation::go(QStringLiteral("/workspace/chat_info/") + contactKey);
    else
        Navigation::push(QStringLiteral("/workspace/contact/%1/change").arg(m_device), QVariant::fromValue(*contact));
}

void WsContactBoxPage::chatWith(const QString &contactKey)
{
    if (contactKey.isEmpty())
        return;
    Settings::box().putAll({WsChat::currentChat.entry(contactKey), hostHomeTab.entry(1), chatsCateIndex.entry(0)});
    [](QString key) -> QCoro::Task<> { co_await WsChat::refreshChatHistory(key, true, 300); }(contactKey);
    ChatListOps::pushPersonChats(contactKey);
}

QCoro::Task<> WsContactBoxPage::queueTask(QString command, QString title)
{
    return WsDeviceTasks::queueFor(this, m_device, std::move(command), std::move(title));
}
