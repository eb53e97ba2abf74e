// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dm_platforms.h"

#include "api/browser_api.h"
#include "api/browser_im.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "model/browser_message_data.h"
#include "model/browser_model.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_im_send.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/translation_requests.h"
#include "websocket/ws_chat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <cmath>

QString DmPlatform::profileLink(const QString &user) const
{
    const QString id = user.trimmed();
    if (id.isEmpty())
        return {};
    // Every character that could end the segment or change the host is percent-encoded.
    return profileOrigin + profilePath + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

namespace {

// A platform's send call, from the composer's body. The payload and the answer are kept in
// locals (no temporaries across the awaited call or its co_return).
template<typename Data, QCoro::Task<ApiResult> (*Send)(Data)>
QCoro::Task<ApiResult> post(QJsonObject body)
{
    const Data data = Record::fromJson<Data>(body);
    const ApiResult result = co_await Send(data);
    co_return result;
}

} // namespace

namespace DmPlatforms {

const QList<DmPlatform> &all()
{
    static const QList<DmPlatform> rows = {
        {.platform = QStringLiteral("facebook"),
         .target = PlatformCode::Facebook,
         .infix = QStringLiteral("fb"),
         .prefix = QStringLiteral("Fb"),
         .chatPane = QStringLiteral("FBChatBox"),
         .profileOrigin = QStringLiteral("https://www.facebook.com"),
         .profilePath = QStringLiteral("/profile.php?id="),
         .command = QStringLiteral("FACEBOOK"),
         .notMessageable = &S::noMessenGer,
         .facebookRules = true,
         .icon = QStringLiteral(":/head/img/facebook.svg"),
         .post = &post<BrowserFbMessageData, &BrowserApi::apiBrowserFacebookSendMessage>},
        {.platform = QStringLiteral("instagram"),
         .target = PlatformCode::Instagram,
         .infix = QStringLiteral("ins"),
         .prefix = QStringLiteral("Ins"),
         .chatPane = QStringLiteral("InsChatBox"),
         .profileOrigin = QStringLiteral("https://www.instagram.com"),
         .profilePath = QStringLiteral("/"),
         .command = QStringLiteral("INSTAGRAM"),
         .notMessageable = &S::noMessenGer2,
         .sendsName = true,
         .icon = QStringLiteral(":/head/img/instagram.svg"),
         .post = &post<BrowserInsMessageData, &BrowserApi::apiBrowserInsSendMessage>},
        {.platform = QStringLiteral("tiktok"),
         .target = PlatformCode::TikTok,
         .infix = QStringLiteral("tk"),
         .prefix = QStringLiteral("Tk"),
         .chatPane = QStringLiteral("TkChatBox"),
         .profileOrigin = QStringLiteral("https://www.tiktok.com"),
         .profilePath = QStringLiteral("/@"),
         .command = QStringLiteral("TIKTOK"),
         .notMessageable = &S::noMessenGer3,
         .icon = QStringLiteral(":/android/img/tiktok.svg"),
         .post = &post<BrowserTiktokMessageData, &BrowserApi::apiBrowserTkSendMessage>},
        {.platform = QStringLiteral("twitter"),
         .target = PlatformCode::X,
         .infix = QStringLiteral("twitter"),
         .prefix = QStringLiteral("Twitter"),
         .chatPane = QStringLiteral("TwitterChatBox"),
         .profileOrigin = QStringLiteral("https://x.com"),
         .profilePath = QStringLiteral("/"),
         .command = QStringLiteral("TWITTER"),
         .notMessageable = &S::noMessenGer3,
         .icon = QStringLiteral(":/head/img/x.svg"),
         .post = &post<BrowserTwitterMessageData, &BrowserApi::apiBrowserTwitterSendMessage>},
        {.platform = QStringLiteral("vk"),
         .target = PlatformCode::VK,
         .infix = QStringLiteral("vk"),
         .prefix = QStringLiteral("Vk"),
         .chatPane = QStringLiteral("VkChatBox"),
         .profileOrigin = QStringLiteral("https://vk.com"),
         .profilePath = QStringLiteral("/id"),
         .command = QStringLiteral("VK"),
         .notMessageable = &S::noMessenGer3,
         .historyOnOpen = true,
         .icon = QStringLiteral(":/head/img/vk.svg"),
         .post = &post<BrowserVkMessageData, &BrowserApi::apiBrowserVkSendMessage>},
    };
    return rows;
}

const DmPlatform *byPlatform(const QString &platform)
{
    for (const DmPlatform &row : all())
        if (row.platform == platform)
            return &row;
    return nullptr;
}

QJsonObject sendBody(const DmPlatform &row, const ImUserModel &conversation, const InboxOutgoing &message)
{
    const QString host = row.profileLink(conversation.user);
    if (row.sendsName)
        return Record::toJson(BrowserInsMessageData{message.pictureKey, message.text, conversation.deviceId,
                                                    conversation.user, host, conversation.name});
    return Record::toJson(
        BrowserMessageData{message.pictureKey, message.text, conversation.deviceId, conversation.user, host});
}

InboxShellSpec shellSpec(const DmPlatform &row)
{
    InboxShellSpec spec;
    spec.headerMinWidth = row.facebookRules ? 390 : 350;
    spec.partnerTileWidth = 350;
    spec.partnerNameOneLine = row.facebookRules;
    spec.roomAboveOldest = 30;
    spec.composerGround = InboxShellSpec::ComposerGround::White;
    spec.sendLanguageWidth = row.facebookRules ? 130 : 110;
    spec.sendLanguageBlank = row.facebookRules;
    spec.sendLanguagePt = 13;
    spec.toolTipsAbove = 50;
    spec.notMessageable = row.notMessageable;
    spec.sendToAnyButton = true;
    spec.tuneMenu = row.facebookRules ? InboxShellSpec::TuneMenu::Plain : InboxShellSpec::TuneMenu::Tall;
    return spec;
}

} // namespace DmPlatforms

InboxConversation DmInboxAdapter::toConversation(const ImUserModel &user)
{
    return {ChatKey::direct(user.id), user.deviceId, user.name, user.avatar, user.last, user.open};
}

InboxMessage DmInboxAdapter::toMessage(const ImMessageModel &message)
{
    InboxMessage row;
    row.key = QString::number(message.id);
    row.incoming = message.isIn;
    row.waiting = !message.isIn && message.statue == 0;
    row.folder = QString::number(message.uid);
    const QJsonObject body = QJsonDocument::fromJson(message.content.toUtf8()).object();
    // The kind is any number, a real read as its whole part (1.5 is a picture); no number is no kind.
    const QJsonValue kind = body.value(QStringLiteral("ctype"));
    const double ctype = kind.isDouble() ? std::trunc(kind.toDouble()) : -1;
    row.text = body.value(QStringLiteral("content")).toString();
    row.kind = ctype == 0 ? InboxMessage::Kind::Text : ctype == 1 ? InboxMessage::Kind::Image : InboxMessage::Kind::Other;
    return row;
}

QList<InboxConversation> DmInboxAdapter::conversations(qint64 deviceId, InboxWindow window) const
{
    QList<ImUserModel> users = ImLists::users(deviceId);
    std::stable_sort(users.begin(), users.end(), [](const ImUserModel &a, const ImUserModel &b) { return a.last > b.last; });
    QList<InboxConversation> rows;
    rows.reserve(users.size());
    for (const ImUserModel &user : std::as_const(users))
        rows << toConversation(user);
    return window.of(rows);
}

QStringList DmInboxAdapter::conversationKeys(qint64 deviceId) const
{
    return {Topic::imUser(deviceId)};
}

std::optional<ImUserModel> DmInboxAdapter::stored(const ChatKey &chat) const
{
    if (!chat.isDirect())
        return std::nullopt;
    for (qint64 id : Settings::browserIds.get())
        for (const ImUserModel &user : ImLists::users(id))
            if (user.id == chat.conversationId())
                return user;
    return std::nullopt;
}

std::optional<InboxConversation> DmInboxAdapter::conversation(const ChatKey &chat) const
{
    const std::optional<ImUserModel> user = stored(chat);
    return user ? std::optional<InboxConversation>(toConversation(*user)) : std::nullopt;
}

QList<InboxMessage> DmInboxAdapter::messages(const ChatKey &chat, InboxWindow window) const
{
    if (!chat.isDirect())
        return {};
    const QList<ImMessageModel> records = ImLists::records(chat.conversationId()); // oldest first
    QList<InboxMessage> rows;
    rows.reserve(records.size());
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        rows << toMessage(*it);
    return window.of(rows);
}

QStringList DmInboxAdapter::messageKeys(const ChatKey &chat) const
{
    return {Topic::imRecord(chat.conversationId())};
}

QString DmInboxAdapter::languageKey(const ChatKey &chat) const
{
    return Topic::imLang(chat.conversationId());
}

void DmInboxAdapter::translate(const ChatKey &chat)
{
    if (chat.isDirect())
        TranslationRequests::reqTranslateImChat(chat.conversationId());
}

QCoro::Task<ApiResult> DmInboxAdapter::send(ChatKey chat, InboxOutgoing message)
{
    const std::optional<ImUserModel> user = stored(chat);
    if (!user)
        co_return ApiResult{false, S::c3()};
    const QJsonObject body = DmPlatforms::sendBody(m_row, *user, message);
    if (m_row.post) {
        const ApiResult result = co_await m_row.post(body);
        co_return result;
    }
    const BrowserMessageData data = Record::fromJson<BrowserMessageData>(body);
    const ApiResult result = co_await BrowserApi::apiBrowserImSend(m_row.platform, data);
    co_return result;
}

std::optional<QString> DmInboxAdapter::preview(const ChatKey &chat) const
{
    if (!chat.isDirect())
        return std::nullopt;
    const QList<ImMessageModel> records = ImLists::records(chat.conversationId()); // oldest first
    if (records.isEmpty())
        return S::noMsg();
    const InboxMessage newest = toMessage(records.last());
    // A record of no kind this reads is no picture: it is previewed as what it is.
    const QString shown = newest.kind == InboxMessage::Kind::Text    ? newest.text
                          : newest.kind == InboxMessage::Kind::Image ? (newest.incoming ? S::sendImg() : S::sendToImg())
                                                                     : S::msgUnreadable();
    return newest.incoming ? shown : S::me() + QStringLiteral(": ") + shown;
}

QString DmInboxAdapter::avatar(const ChatKey &chat) const
{
    const std::optional<ImUserModel> user = stored(chat);
    return user ? user->avatar : QString();
}

std::optional<InboxConversation> DmInboxAdapter::selected() const
{
    if (!Settings::isOpen())
        return std::nullopt;
    const std::optional<ImUserModel> user = Settings::RecordKey<ImUserModel>(m_row.conversationKey()).find();
    if (!user)
        return std::nullopt;
    // The stored list is newer than the choice (its `open` may have changed).
    for (const ImUserModel &listed : ImLists::users(user->deviceId))
        if (listed.id == user->id)
            return toConversation(listed);
    return toConversation(*user);
}

void DmInboxAdapter::select(const InboxConversation &conversation)
{
    const Settings::RecordKey<ImUserModel> chosen(m_row.conversationKey());
    for (const ImUserModel &listed : ImLists::users(conversation.deviceId))
        if (listed.id == conversation.key.conversationId())
            chosen.set(listed);
}

qint64 DmInboxAdapter::device() const
{
    return Settings::isOpen() ? Settings::Key<qint64>(m_row.deviceKey(), 0).get() : 0;
}

void DmInboxAdapter::selectDevice(qint64 id)
{
    Settings::Key<qint64>(m_row.deviceKey(), 0).set(id);
}

QStringList DmInboxAdapter::deviceKeys() const
{
    return {m_row.deviceKey(), Settings::browserIds.name()};
}

QList<qint64> DmInboxAdapter::devices() const
{
    QList<qint64> ids;
    for (qint64 id : Settings::browserIds.get())
        if (const auto d = Boxes::browsers().find(id); d && d->target == m_row.target)
            ids << id;
    return ids;
}

QCoro::Task<ApiResult> DmInboxAdapter::reloadConversations(qint64 deviceId)
{
    const auto answer = co_await BrowserApi::apiBrowserIMUsers(deviceId, 0);
    co_return ApiResult{answer.ok, answer.msg};
}

qint64 DmInboxAdapter::mergedTarget() const
{
    // The chosen device's platform code; a device the devices' box lost has code 0.
    const qint64 id = device();
    const std::optional<BrowserModel> d = id != 0 ? Boxes::browsers().find(id) : std::nullopt;
    return d ? d->target : 0;
}

QList<InboxConversation> DmInboxAdapter::allConversations() const
{
    QList<InboxConversation> rows;
    for (const ImUserModel &user : ImLists::merged(mergedTarget()))
        rows << toConversation(user);
    return rows;
}

QStringList DmInboxAdapter::allKeys() const
{
    return {Topic::imTarget(mergedTarget())};
}

void DmInboxAdapter::mergeAll()
{
    Sync::syncAllImHistory(mergedTarget());
}

QList<InboxMenuEntry> DmInboxAdapter::tuneMenu() const
{
    // The syncs are queued for a device the devices' box holds; for one it lost they do nothing.
    const auto stored = [](qint64 id) { return Boxes::browsers().find(id).has_value(); };
    const auto sync = [stored](QString (*label)(), QCoro::Task<ApiResult> (*queue)(BrowserModel)) {
        InboxMenuEntry entry{label, [queue](qint64 id) -> QCoro::Task<ApiResult> {
                                 const std::optional<BrowserModel> device = Boxes::browsers().find(id);
                                 if (!device)
                                     co_return ApiResult{false, S::deviceNotFound()};
                                 const ApiResult answer = co_await queue(*device);
                                 co_return answer;
                             }};
        entry.offered = stored;
        return entry;
    };
    QList<InboxMenuEntry> menu = {sync(&S::syncContact, &BrowserExt::syncContacts),
                                  sync(&S::syncAccount, &BrowserExt::syncAccount)};
    if (m_row.facebookRules)
        menu.append({&S::clearAll, [](qint64 id) -> QCoro::Task<ApiResult> {
                         const ApiResult answer = co_await BrowserApi::apiBrowserCleanIm(id);
                         co_return answer;
                     }, &S::success, &S::delnorep});
    return menu;
}

void DmInboxAdapter::sendToAny(qint64 deviceId)
{
    Navigation::push(QStringLiteral("/workspace/send_message/%1/%2").arg(deviceId).arg(m_row.messengerTask()));
}

QString DmInboxAdapter::profileLink(const InboxConversation &conversation) const
{
    for (const ImUserModel &listed : ImLists::users(conversation.deviceId))
        if (listed.id == conversation.key.conversationId())
            return m_row.profileLink(listed.user);
    return QString();
}

QCoro::Task<ApiResult> DmInboxAdapter::refresh(InboxConversation conversation)
{
    const auto answer = co_await BrowserApi::apiBrowserIMRecords(conversation.key.conversationId(), 3);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> DmInboxAdapter::forceSync(InboxConversation conversation)
{
    QString user;
    for (const ImUserModel &listed : ImLists::users(conversation.deviceId))
        if (listed.id == conversation.key.conversationId())
            user = listed.user;
    const QString config =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), user}}).toJson(QJsonDocument::Compact));
    // The row is copied before the first suspension: the adapter may be gone when the answer comes.
    const QString task = m_row.forceSyncTask();
    const auto answer = co_await TaskApi::apiDezeTaskQuickAddBrowser(conversation.deviceId, config, task,
                                                                    QStringLiteral("同步对话记录"));
    co_return ApiResult{answer.ok, answer.msg};
}

std::optional<Settings::Key<QString>> DmInboxAdapter::sharedText(const ChatKey &chat) const
{
    Q_UNUSED(chat);
    return WsChat::input;
}

void DmInboxAdapter::opened(const InboxConversation &conversation)
{
    if (m_row.historyOnOpen)
        BrowserApi::apiBrowserIMRecords(conversation.key.conversationId(), 300);
}
