// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_group_info.h"

#include "api/browser_api.h"
#include "api/host_avatar.h"
#include "chat_list_rules.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "group_member_export.h"
#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "member_card_delegate.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr qint64 MemberCacheSeconds = 600;

QCoro::Task<QString> askSavePath(QWidget *context, const QString &proposed)
{
    // The dialog starts in the documents folder (the home folder without one).
    return Ask::saveFile(context, {S::groupMemberExport(), proposed, QString(), QStringLiteral("xlsx")});
}

WsGroupInfo::SavePath &savePath()
{
    static WsGroupInfo::SavePath choose = askSavePath;
    return choose;
}

} // namespace

void WsGroupInfo::setSavePath(SavePath choose)
{
    savePath() = choose ? std::move(choose) : askSavePath;
}

WsGroupInfo::WsGroupInfo(qint64 routeDevice, const QString &groupKey, QWidget *parent)
    : InfoPanel(parent)
    , m_routeDevice(routeDevice)
    , m_key(groupKey)
    , m_device(ChatListRules::deviceOf(groupKey))
    , m_state(new WsGroupInfoState(routeDevice, groupKey, this))
    , m_link(new QLabel(this))
    , m_memberTitle(new QLabel(this))
    , m_export(new QPushButton(this))
    , m_sync(new QPushButton(this))
    , m_refresh(new QPushButton(this))
    , m_memberRows(new CardList<ChatGroupMemberModel>(
          [](const ChatGroupMemberModel &m) { return QString::number(m.number); }, new MemberCardDelegate, this))
{
    setCollapsing(true);
    setCover({}); // the built-in chat background
    // Expanded, the avatar stands in the middle of the background, the name at the bottom.
    setHeaderLook({.expandedPlace = Qt::AlignBottom, .centredAvatar = true});
    m_headerRefresh = addAction(Icons::Fa::ArrowsRotate);
    m_syncAvatar = menu()->addAction(QString());
    QVBoxLayout *settings = addCard();
    m_link->setTextFormat(Qt::RichText);
    m_link->setWordWrap(true);
    // The invitation link behind its mark; a click copies it.
    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(8);
    QLabel *linkMark = ChatIcons::label(Icons::Fa::Link, 14, Theme::Icon, this);
    linkMark->setObjectName(QStringLiteral("GroupLinkMark"));
    linkRow->addWidget(linkMark);
    linkRow->addWidget(m_link, 1);
    settings->addLayout(linkRow);
    m_switches = addChatSwitches(this, settings, m_key, true, [this] { refresh(); });

    QVBoxLayout *memberCard = addCard();
    auto *bar = new QHBoxLayout;
    QFont bold = m_memberTitle->font();
    bold.setBold(true);
    m_memberTitle->setFont(bold);
    bar->addWidget(m_memberTitle, 1);
    // Export (a save mark), sync and refresh.
    const std::pair<QPushButton *, char32_t> memberActions[] = {
        {m_export, Icons::Fa::FloppyDisk}, {m_sync, Icons::Fa::RightLeft}, {m_refresh, Icons::Fa::ArrowsRotate}};
    for (const auto &[b, glyph] : memberActions) {
        b->setObjectName(QStringLiteral("Link"));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setIcon(Icons::faIcon(glyph, 13, Theme::Primary));
        bar->addWidget(b);
    }
    memberCard->addLayout(bar);
    // All rows at their height inside the panel's scroll, which scrolls them; only those in sight
    // are painted.
    m_memberRows->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memberRows->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memberRows->setFixedHeight(0);
    m_memberRows->redrawOn(&AvatarPictures::instance(), &AvatarPictures::arrived);
    memberCard->addWidget(m_memberRows);
    // Room after the last member, so the last rows can be scrolled up into the middle.
    body()->insertSpacing(body()->count() - 1, MemberListTail);

    // The group's picture is fetched anew, so that every view of it reloads.
    connect(m_headerRefresh, &QPushButton::clicked, this, [this] {
        const auto group = Boxes::chatGroups().find(m_key);
        if (!group)
            return;
        [](QPointer<WsGroupInfo> self, QString name) -> QCoro::Task<> {
            co_await Avatars::updateAvatar(name);
            if (self)
                self->refresh();
        }(this, QString::number(group->id));
    });
    connect(m_syncAvatar, &QAction::triggered, this, [this] { syncAvatar(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportMembers(); });
    connect(m_sync, &QPushButton::clicked, this, [this] { syncMembers(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        [](QPointer<WsGroupInfo> self) -> QCoro::Task<> {
            Tools::showLoading({.context = self});
            co_await self->loadMembers(0);
            Tools::dismissLoading();
        }(this);
    });
    connect(m_memberRows, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &pos) {
        const ChatGroupMemberModel *member = m_memberRows->recordAt(index);
        if (member && MemberCardDelegate::numberRect(m_memberRows->view()->visualRect(index), *member).contains(pos))
            copyNumber(*member);
    });
    connect(m_link, &QLabel::linkActivated, this, [this](const QString &link) {
        QApplication::clipboard()->setText(link);
        Tools::showOkToast(S::copySuccess(), {.context = this});
    });
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] { refresh(); });
    Boxes::chatGroups().listen({m_key}, this, [this] { refresh(); });
    m_timer.setInterval(MemberRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { loadMembers(MemberCacheSeconds); });
    m_timer.start();
    refresh();
    loadMembers(MemberCacheSeconds);
}

void WsGroupInfo::refresh()
{
    m_headerRefresh->setText(S::settingFresh());
    m_syncAvatar->setText(S::syncAvatar());
    m_memberTitle->setText(S::members());
    m_export->setText(S::groupMemberExport());
    m_sync->setText(S::sync());
    m_refresh->setText(S::settingFresh());
    const auto group = Boxes::chatGroups().find(m_key);
    setFilled(group.has_value());
    if (!group)
        return;
    setHeader(group->name, QString(), true, Tools::wsAvatarUrl(m_key));
    m_link->setText(group->link.isEmpty()
                        ? QString()
                        : QStringLiteral("<a href=\"%1\" style=\"color:%2\">%1</a>")
                              .arg(group->link.toHtmlEscaped(), Theme::css(Theme::Primary)));
    m_switches.show();
}

void WsGroupInfo::showMembers()
{
    m_memberRows->setRows(members());
    m_memberRows->setFixedHeight(int(members().size()) * MemberCardDelegate::RowHeight);
}

void WsGroupInfo::copyNumber(const ChatGroupMemberModel &member)
{
    // The digits alone, without "+".
    QApplication::clipboard()->setText(QString::number(member.number));
    Tools::showOkToast(S::copySuccess(), {.context = this});
}

QCoro::Task<> WsGroupInfo::loadMembers(qint64 cacheAge)
{
    const QPointer<WsGroupInfo> self(this);
    if (co_await m_state->loadMembers(cacheAge) && self)
        showMembers();
}

QCoro::Task<> WsGroupInfo::syncMembers()
{
    if (!m_state->canSyncMembers())
        co_return;
    const auto queue = [state = m_state] { return state->syncMembers(); };
    co_await CallToast::run(this, queue, {.okText = &S::c11, .overlay = false});
}

QCoro::Task<> WsGroupInfo::exportMembers()
{
    const QPointer<WsGroupInfo> self(this);
    const SavePath choose = savePath();
    const QString chosen = co_await choose(this, QStringLiteral("group_member.xlsx"));
    if (!self || chosen.isEmpty())
        co_return;
    const QString path = GroupMemberExport::withExtension(chosen);
    if (!GroupMemberExport::write(path, members())) {
        // Nothing was written: say so rather than end silently.
        Tools::showFailToast(S::fail(), {.context = this});
        co_return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    Tools::showOkToast(S::success(), {.context = this});
}

QCoro::Task<> WsGroupInfo::syncAvatar()
{
    const auto group = Boxes::chatGroups().find(m_key);
    if (!group)
        return []() -> QCoro::Task<> { co_return; }();
    return sendDeviceCommand(m_device, 233, QString::number(group->id) + QLatin1Char('|') + group->oid);
}
