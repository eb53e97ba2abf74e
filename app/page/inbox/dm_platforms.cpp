// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dm_platforms.h"

#include "dm_columns.h"
#include "website_inbox.h"

#include "api/browser_api.h"
#include "api/browser_im.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "model/browser_message_data.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "page/routes/workspace_inbox.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_im_send.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/translation_requests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

QString DmPlatform::profileLink(const QString &user) const
{
    const QString id = user.trimmed();
    if (id.isEmpty())
        return {};
    // Every character that could end the segment or change the host is percent-encoded.
    return profileOrigin + profilePath + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

namespace DmPlatforms {

const QList<DmPlatform> &all()
{
    static const QList<DmPlatform> rows = {
        {QStringLiteral("facebook"), 2, QStringLiteral("fb"), QStringLiteral("Fb"), QStringLiteral("FBChatBox"),
         QStringLiteral("https://www.facebook.com"), QStringLiteral("/profile.php?id="), QStringLiteral("FACEBOOK"),
         [] { return S::noMessenGer(); }, false, true, false, QStringLiteral(":/head/img/facebook.svg")},
        {QStringLiteral("instagram"), 3, QStringLiteral("ins"), QStringLiteral("Ins"), QStringLiteral("InsChatBox"),
         QStringLiteral("https://www.instagram.com"), QStringLiteral("/"), QStringLiteral("INSTAGRAM"),
         [] { return S::noMessenGer2(); }, true, false, false, QStringLiteral(":/head/img/instagram.svg")},
        {QStringLiteral("tiktok"), 5, QStringLiteral("tk"), QStringLiteral("Tk"), QStringLiteral("TkChatBox"),
         QStringLiteral("https://www.tiktok.com"), QStringLiteral("/@"), QStringLiteral("TIKTOK"),
         [] { return S::noMessenGer3(); }, false, false, false, QStringLiteral(":/android/img/tiktok.svg")},
        {QStringLiteral("twitter"), 9, QStringLiteral("twitter"), QStringLiteral("Twitter"),
         QStringLiteral("TwitterChatBox"), QStringLiteral("https://x.com"), QStringLiteral("/"),
         QStringLiteral("TWITTER"), [] { return S::noMessenGer3(); }, false, false, false,
         QStringLiteral(":/head/img/x.svg")},
        {QStringLiteral("vk"), 12, QStringLiteral("vk"), QStringLiteral("Vk"), QStringLiteral("VkChatBox"),
         QStringLiteral("https://vk.com"), QStringLiteral("/id"), QStringLiteral("VK"),
         [] { return S::noMessenGer3(); }, false, false, true, QStringLiteral(":/head/img/vk.svg")},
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
    const Settings::Key<qint64> device(row.deviceKey(), 0);
    const Settings::RecordKey<ImUserModel> chosen(row.conversationKey());
    InboxShellSpec spec;
    spec.selected = [chosen]() -> std::optional<InboxConversation> {
        if (!Settings::isOpen())
            return std::nullopt;
        const std::optional<ImUserModel> user = chosen.find();
        if (!user)
            return std::nullopt;
        // The stored list is newer than the choice (its `open` may have changed).
        for (const ImUserModel &listed : ImLists::users(user->deviceId))
            if (listed.id == user->id)
                return DmInboxAdapter::toConversation(listed);
        return DmInboxAdapter::toConversation(*user);
    };
    spec.select = [chosen](const InboxConversation &c) {
        for (const ImUserModel &listed : ImLists::users(c.deviceId))
            if (listed.id == c.key.conversationId())
                chosen.set(listed);
    };
    spec.selectionKeys = {row.conversationKey()};
    spec.device = [device] { return Settings::isOpen() ? device.get() : 0; };
    spec.selectDevice = [device](qint64 id) { device.set(id); };
    spec.fetchConversations = [](qint64 id) { BrowserApi::apiBrowserIMUsers(id, 300); };
    spec.reloadConversations = [](qint64 id) -> QCoro::Task<ApiResult> {
        const auto answer = co_await BrowserApi::apiBrowserIMUsers(id, 0);
        co_return ApiResult{answer.ok, answer.msg};
    };
    spec.deviceKeys = {row.deviceKey(), Settings::browserIds.name()};
    const qint64 target = row.target;
    spec.devices = [target] {
        QList<qint64> ids;
        for (qint64 id : Settings::browserIds.get())
            if (const auto d = Boxes::browsers().find(id); d && d->target == target)
                ids << id;
        return ids;
    };
    spec.headerMinWidth = row.facebookRules ? 390 : 350;
    spec.sendLanguageWidth = row.facebookRules ? 130 : 110;
    spec.sendLanguageBlank = row.facebookRules;
    spec.notMessageable = row.notMessageable;
    spec.profileLink = [row](const InboxConversation &c) {
        for (const ImUserModel &listed : ImLists::users(c.deviceId))
            if (listed.id == c.key.conversationId())
                return row.profileLink(listed.user);
        return QString();
    };
    spec.refresh = [](InboxConversation c) -> QCoro::Task<ApiResult> {
        const auto answer = co_await BrowserApi::apiBrowserIMRecords(c.key.conversationId(), 3);
        co_return ApiResult{answer.ok, answer.msg};
    };
    spec.forceSync = [row](InboxConversation c) -> QCoro::Task<ApiResult> {
        QString user;
        for (const ImUserModel &listed : ImLists::users(c.deviceId))
            if (listed.id == c.key.conversationId())
                user = listed.user;
        const QString config =
            QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), user}}).toJson(QJsonDocument::Compact));
        const auto answer = co_await TaskApi::apiDezeTaskQuickAddBrowser(c.deviceId, config, row.forceSyncTask(),
                                                                        QStringLiteral("同步对话记录"));
        co_return ApiResult{answer.ok, answer.msg};
    };
    spec.allConversations = [target] {
        QList<InboxConversation> rows;
        for (const ImUserModel &user : ImLists::merged(target))
            rows << DmInboxAdapter::toConversation(user);
        return rows;
    };
    spec.allKeys = [target] { return QStringList{Topic::imTarget(target)}; };
    spec.mergeAll = [target] { Sync::syncAllImHistory(target); };
    const auto deviceRecord = [](qint64 id) { return Boxes::browsers().find(id).value_or(BrowserModel{}); };
    spec.tuneMenu = {
        {&S::syncContact, [deviceRecord](qint64 id) -> QCoro::Task<ApiResult> {
             const BrowserModel device = deviceRecord(id);
             if (device.id == 0)
                 co_return ApiResult{false, S::c3()};
             const ApiResult answer = co_await BrowserExt::syncContacts(device);
             co_return answer;
         }, nullptr},
        {&S::syncAccount, [deviceRecord](qint64 id) -> QCoro::Task<ApiResult> {
             const BrowserModel device = deviceRecord(id);
             if (device.id == 0)
                 co_return ApiResult{false, S::c3()};
             const ApiResult answer = co_await BrowserExt::syncAccount(device);
             co_return answer;
         }, nullptr},
    };
    if (row.facebookRules)
        spec.tuneMenu.append({&S::clearAll, [](qint64 id) -> QCoro::Task<ApiResult> {
                                  const ApiResult answer = co_await BrowserApi::apiBrowserCleanIm(id);
                                  co_return answer;
                              }, &S::success, &S::delnorep});
    spec.sendToAny = [task = row.messengerTask()](qint64 id) {
        Navigation::push(QStringLiteral("/workspace/send_message/%1/%2").arg(id).arg(task));
    };
    if (row.historyOnOpen)
        spec.opened = [](const InboxConversation &c) { BrowserApi::apiBrowserIMRecords(c.key.conversationId(), 300); };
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
    const qint64 ctype = body.value(QStringLiteral("ctype")).toInteger(-1);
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
    // Each call's answer is kept in a local before it is returned (no temporaries across the
    // co_return of an awaited call).
    ApiResult result;
    if (m_row.sendsName) {
        const BrowserInsMessageData data = Record::fromJson<BrowserInsMessageData>(body);
        result = co_await BrowserApi::apiBrowserInsSendMessage(data);
        co_return result;
    }
    const BrowserMessageData data = Record::fromJson<BrowserMessageData>(body);
    if (m_row.platform == QLatin1String("facebook"))
        result = co_await BrowserApi::apiBrowserFacebookSendMessage(data);
    else if (m_row.platform == QLatin1String("tiktok"))
        result = co_await BrowserApi::apiBrowserTkSendMessage(data);
    else if (m_row.platform == QLatin1String("twitter"))
        result = co_await BrowserApi::apiBrowserTwitterSendMessage(data);
    else
        result = co_await BrowserApi::apiBrowserVkSendMessage(data);
    co_return result;
}

QString DmInboxAdapter::preview(const ChatKey &chat) const
{
    if (!chat.isDirect())
        return {};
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

void registerInboxScreens(ScreenRegistry &registry)
{
    // Each row's screens are built from the row itself; the workspace finds them by the same names.
    for (const DmPlatform &row : DmPlatforms::all()) {
        registry.add(row.chatPane, [&row](const RouteState &) {
            return new InboxShell(std::make_shared<DmInboxAdapter>(row), DmPlatforms::shellSpec(row));
        });
        registry.add(row.columnScreen(), [&row](const RouteState &) { return new DmContactHome(row); });
        registry.add(row.devicesScreen(), [&row](const RouteState &) { return new DmHostBox(row); });
        WorkspaceInbox::addInbox({row.platform, row.chatPane, row.columnScreen(), row.devicesScreen()});
    }
    registerWebsiteInboxScreens(registry);
}
