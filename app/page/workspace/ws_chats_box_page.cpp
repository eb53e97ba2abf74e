// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chats_box_page.h"

#include "api/task_api.h"
#include "api/whatsapp_sync.h"
#include "chat_card_delegate.h"
#include "chat_list_ops.h"
#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "group_create_page.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/card_paint.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/scale_in.h"
#include "kit/widgets/simple_search.h"
#include "label_chip.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"
#include "ws_host_sync.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace WorkspaceKeys;

} // namespace

WsChatsBoxPage::WsChatsBoxPage(qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
    , m_tools(new QStackedWidget(this))
    , m_personMode(CardPaint::iconButton(Icons::Fa::User, Theme::Icon, this, 30))
    , m_groupMode(CardPaint::iconButton(Icons::Fa::Users, Theme::Icon, this, 30))
    , m_labelButton(CardPaint::iconButton(Icons::Fa::Tag, Theme::Primary, this, 24))
    , m_search(new SimpleSearch({.suffix = m_labelButton}, this))
    , m_batchBar(new QWidget(this))
    , m_selectedCount(new QLabel(m_batchBar))
    , m_chip(new LabelChip(LabelChip::Mark::Label, this))
    , m_groupBar(new QWidget(this))
    , m_groupCreate(new QPushButton(m_groupBar))
    , m_groupLink(new QPushButton(m_groupBar))
    , m_delegate(new ChatCardDelegate(ChatCardDelegate::Kind::Person, device))
    , m_cards(new CardList<QString>([](const QString &key) { return key; }, m_delegate, this))
    , m_syncGroups(new QPushButton(this))
{
    auto *column = BoxLayout::column(this, {0, 6, 0, 0}, 6);

    // The search row: the person/group switch, the search field and the label button.
    auto *searchRow = new QWidget(m_tools);
    auto *row = BoxLayout::row(searchRow, {6, 0, 6, 0}, 4);
    auto *modes = new QButtonGroup(this);
    for (QToolButton *b : {m_personMode, m_groupMode}) {
        b->setCheckable(true);
        modes->addButton(b);
        row->addWidget(b);
    }
    m_search->setObjectName(QStringLiteral("chatSearch"));
    row->addWidget(m_search, 1);
    m_tools->addWidget(searchRow);

    // The batch bar of a selection.
    m_batchBar->setObjectName(QStringLiteral("BatchBar"));
    m_batchBar->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(m_batchBar, Theme::Look::ChatsBatchBar);
    auto *bar = BoxLayout::row(m_batchBar, {4, 2, 4, 2}, 2);
    for (char32_t g : {Icons::Fa::Xmark, Icons::Fa::Tag, Icons::Fa::Thumbtack, Icons::Fa::VolumeOff, Icons::Fa::Trash})
        m_batch.append(CardPaint::iconButton(g, Theme::OnDark, m_batchBar, 30));
    bar->addWidget(m_batch.at(0));
    bar->addWidget(m_selectedCount);
    bar->addStretch();
    for (int i = 1; i < m_batch.size(); ++i)
        bar->addWidget(m_batch.at(i));
    auto *barHolder = new QWidget(m_tools);
    auto *holder = BoxLayout::row(barHolder, {6, 0, 6, 0});
    holder->addWidget(m_batchBar);
    m_tools->addWidget(barHolder);
    m_tools->setFixedHeight(42);
    column->addWidget(m_tools);

    auto *chipRow = new QHBoxLayout;
    chipRow->setContentsMargins(8, 0, 8, 0);
    chipRow->addWidget(m_chip);
    chipRow->addStretch();
    column->addLayout(chipRow);

    auto *groupRow = BoxLayout::row(m_groupBar, {8, 0, 8, 0});
    m_groupCreate->setIcon(Icons::faIcon(Icons::Fa::Plus, 12, Theme::Primary));
    m_groupLink->setIcon(Icons::faIcon(Icons::Fa::Link, 12, Theme::Primary));
    m_groupCreate->setFlat(true);
    m_groupLink->setFlat(true);
    m_groupCreate->setObjectName(QStringLiteral("Link"));
    m_groupLink->setObjectName(QStringLiteral("Link"));
    groupRow->addWidget(m_groupCreate);
    groupRow->addStretch();
    groupRow->addWidget(m_groupLink);
    m_groupBar->setFixedHeight(40);
    column->addWidget(m_groupBar);

    // Avatars arrive after the first paint.
    m_cards->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    // The cards' last messages, once a long-used installation's messages are in; the chats with
    // persons are listed once its contacts are.
    if (!Boxes::messages().isOpen())
        Boxes::messages().onceOpen(this, [this] { m_cards->redraw(); });
    if (!Boxes::contacts().isOpen())
        Boxes::contacts().onceOpen(this, [this] { rebuild(); });
    // Only the group list offers the pull and the empty state.
    m_cards->setPull([device] { return Sync::syncAllChatGroupByNumber(device, PullRefresh::SyncAge); });
    auto *empty = new QWidget;
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    m_syncGroups->setParent(empty);
    m_syncGroups->setObjectName(QStringLiteral("Primary"));
    emptyColumn->addWidget(m_syncGroups, 0, Qt::AlignHCenter);
    emptyColumn->addStretch();
    m_cards->setEmptyState(empty);
    column->addWidget(m_cards, 1);

    // A person selection does not outlive the tab.
    personOperate(device).set({});

    connect(m_cards, &CardListBase::tapped, this,
            [this](const QModelIndex &index, const QPoint &) { tap(index.data(CardListModelBase::KeyRole).toString()); });
    connect(m_cards, &CardListBase::held, this,
            [this](const QModelIndex &index) { hold(index.data(CardListModelBase::KeyRole).toString()); });
    connect(m_personMode, &QToolButton::clicked, this, [] {
        if (chatsCateIndex.get() != 0)
            chatsCateIndex.set(0);
    });
    connect(m_groupMode, &QToolButton::clicked, this, [] {
        if (chatsCateIndex.get() != 1)
            chatsCateIndex.set(1);
    });
    for (int i = 0; i < m_batch.size(); ++i)
        connect(m_batch.at(i), &QToolButton::clicked, this, [this, i] { runBatch(Batch(i)); });
    connect(m_groupCreate, &QPushButton::clicked, this,
            [this] { PromptDialog::ask(this, GroupCreatePage::make(m_device)); });
    connect(m_groupLink, &QPushButton::clicked, this,
            [this] { PromptDialog::ask(this, Prompts::groupLinkInput(m_device)); });
    connect(m_syncGroups, &QPushButton::clicked, this, [this] { syncContactsTask(); });

    const auto retranslate = [this] {
        m_search->setPlaceholderText(S::searchFilter());
        m_personMode->setToolTip(S::d13());
        m_groupMode->setToolTip(S::d14());
        m_labelButton->setToolTip(S::addLabel());
        m_batch.at(int(Batch::Close))->setToolTip(S::cancel());
        m_batch.at(int(Batch::Label))->setToolTip(S::addLabel());
        m_batch.at(int(Batch::Pin))->setToolTip(S::b99());
        m_batch.at(int(Batch::Mute))->setToolTip(S::b100());
        m_batch.at(int(Batch::Delete))->setToolTip(S::c1());
        m_groupCreate->setText(S::groupCreate());
        m_groupLink->setText(S::groupLink());
        m_syncGroups->setText(S::syncGroup());
    };
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, retranslate);
    retranslate();

    chatsOf(device).listen(this, [this] { rebuild(); });
    groupsOf(device).listen(this, [this] { rebuild(); });
    chatHistory.listen(this, [this] { rebuild(); });
    chatGroupHistory.listen(this, [this] { rebuild(); });
    labelFilter.listen(this, [this] { rebuild(); });
    chatsCateIndex.listen(this, [this] {
        rebuild();
        refreshTools();
    });
    followChatSearch(this, m_search, searchWsChat, m_labelButton, [this] { rebuild(); });
    personOperate(device).listen(this, [this] {
        refreshTools();
        m_cards->redraw();
    });
    groupOperate(device).listen(this, [this] {
        refreshTools();
        m_cards->redraw();
    });
    for (const auto *key : {&pin, &groupPin, &WsChat::chatMute})
        key->listen(this, [this] { m_cards->redraw(); });
    WsChat::currentChat.listen(this, [this] { m_cards->redraw(); });
    Boxes::contacts().listen({}, this, [this] {
        if (!groupMode())
            rebuild();
    });
    Boxes::chatGroups().listen({}, this, [this] {
        if (groupMode())
            rebuild();
    });
    rebuild();
    refreshTools();
}

QToolButton *WsChatsBoxPage::batchButton(Batch which) const
{
    return m_batch.at(int(which));
}

QStringList WsChatsBoxPage::shown() const
{
    return m_cards->rows();
}

bool WsChatsBoxPage::groupMode() const
{
    return chatsCateIndex.get() != 0;
}

QStringList WsChatsBoxPage::selection() const
{
    return (groupMode() ? groupOperate(m_device) : personOperate(m_device)).get();
}

void WsChatsBoxPage::setSelection(const QStringList &keys) const
{
    (groupMode() ? groupOperate(m_device) : personOperate(m_device)).set(keys);
}

void WsChatsBoxPage::rebuild()
{
    const bool groups = groupMode();
    m_delegate->setKind(groups ? ChatCardDelegate::Kind::Group : ChatCardDelegate::Kind::Person);
    m_cards->pull()->setEnabled(groups);
    m_cards->setEmptyAllowed(groups);
    QStringList keys;
    if (groups) {
        keys = ChatListRules::groupChats(groupsOf(m_device).get(), searchWsChat.get(),
                                         [](const QString &key) { return Boxes::chatGroups().find(key); });
    } else if (Boxes::contacts().isOpen()) {
        keys = ChatListRules::personChats(chatsOf(m_device).get(), m_device, searchWsChat.get(), labelFilter.get(),
                                          [](const QString &key) { return Boxes::contacts().find(key); });
        // A chat whose contact is not stored yet shows an empty row until the address book has
        // been read afresh; only a read that lacks it takes the chat out of the lists.
        for (const QString &key : keys)
            if (!Boxes::contacts().contains(key)) {
                ChatListOps::dropChatsWithoutContact(m_device);
                break;
            }
    }
    m_cards->setRows(keys);
    // The cards show the last messages and marks, which change beside the keys.
    m_cards->model()->refreshRows();
}

void WsChatsBoxPage::refreshTools()
{
    const bool groups = groupMode();
    m_personMode->setChecked(!groups);
    m_groupMode->setChecked(groups);
    m_labelButton->setVisible(!groups);
    // The text takes the label button's room only while it shows.
    m_search->setTextMargins(0, 0, groups ? 0 : m_labelButton->sizeHint().width() + 4, 0);
    m_chip->setAllowed(!groups);
    m_groupBar->setVisible(groups);
    const QStringList chosen = selection();
    m_selectedCount->setText(QString::number(chosen.size()));
    m_batch.at(int(Batch::Label))->setVisible(!groups); // groups carry no contact category
    const bool batch = !chosen.isEmpty();
    const bool switched = m_batchShown.has_value() && *m_batchShown != batch;
    m_batchShown = batch;
    // The row leaving shrinks away as the one coming grows into its place (not on opening).
    ScaleIn *transition = nullptr;
    if (switched && isVisible()) {
        delete m_toolsTransition;
        transition = new ScaleIn(m_tools->currentWidget());
    }
    m_tools->setCurrentIndex(batch ? 1 : 0);
    if (transition) {
        QWidget *coming = m_tools->currentWidget();
        coming->layout()->activate();
        transition->start(coming);
        m_toolsTransition = transition;
    }
}

void WsChatsBoxPage::tap(const QString &chatKey)
{
    if (chatKey.isEmpty())
        return;
    const QStringList chosen = selection();
    if (chosen.isEmpty()) {
        if (ChatListRules::isGroup(chatKey))
            ChatListOps::pushGroupChats(chatKey);
        openChat(chatKey);
        return;
    }
    setSelection(ChatListRules::toggled(chosen, {chatKey}));
}

void WsChatsBoxPage::hold(const QString &chatKey)
{
    if (!chatKey.isEmpty())
        setSelection(ChatListRules::toggled(selection(), {chatKey}));
}

QCoro::Task<> WsChatsBoxPage::runBatch(Batch which)
{
    const QStringList keys = selection();
    const bool groups = groupMode();
    const QPointer<WsChatsBoxPage> self(this);
    switch (which) {
    case Batch::Close:
        break;
    case Batch::Label:
        co_await ChatListOps::batchUpdateCategory(keys, this);
        if (!self)
            co_return;
        break;
    case Batch::Pin:
        groups ? ChatListOps::batchToggleGroupPin(keys) : ChatListOps::batchTogglePin(keys);
        break;
    case Batch::Mute:
        ChatListOps::batchToggleMute(keys);
        break;
    case Batch::Delete:
        // Nothing is lost: the chats only leave this computer's lists (their messages stay stored)
        // and come back with their next message, so they go at once.
        groups ? ChatListOps::batchDeleteGroupChatHistory(keys) : ChatListOps::batchDeleteChatHistory(keys);
        break;
    }
    (groups ? groupOperate(m_device) : personOperate(m_device)).set({});
}

QCoro::Task<> WsChatsBoxPage::syncContactsTask()
{
    return WsDeviceTasks::queueFor(this, m_device, QStringLiteral("WS_SYNC_CONTACT"), QStringLiteral("同步联系人"));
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
