// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The private-message screens whose targets the accounts already know: their chat partners,
// their Facebook friends and their Facebook group chats.
#include "api/browser_im.h"
#include "api/bus_api_facebook.h"
#include "batch_fb_groups.h"
#include "batch_rows.h"
#include "batch_rules.h"
#include "batch_spec.h"
#include "model/browser_message_data.h"
#include "model/facebook_asset_model.h"
#include "model/im_model.h"
#include "model/platform_code.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace Batch {
namespace {

const QString FacebookOrigin = QStringLiteral("https://www.facebook.com");

// The pictures-per-message field: a text that is not a whole number means 1, and so does anything
// below 1 (the message count divides by it).
qint64 picturesPerMessage(const QJsonObject &form)
{
    return std::max<qint64>(1, BatchRules::wholeNumber(form.value(QStringLiteral("perMsg")).toString(), 1));
}

// --- Group chats.

// The group chats as the list shows them, from the answer and the accounts it names (a pure
// function of both: it runs on a worker).
QList<OwnTarget> groupChatTargets(QList<FacebookGroupChatModel> answer,
                                  const QHash<qint64, std::optional<BrowserModel>> &accounts, const OwnLoad &ask)
{
    QList<FacebookGroupChatModel> chats;
    chats.reserve(answer.size());
    for (FacebookGroupChatModel &chat : answer) {
        if (!ask.filter.isEmpty()) {
            const std::optional<BrowserModel> device = accounts.value(chat.deviceId);
            if (!device || !ask.filter.contains(device->label))
                continue;
        }
        chats << std::move(chat);
    }
    if (ask.mode == QLatin1String("1"))
        chats = FbGroups::firstChatOfEachName(std::move(chats));
    std::stable_sort(chats.begin(), chats.end(),
                     [](const FacebookGroupChatModel &a, const FacebookGroupChatModel &b) { return a.groupId < b.groupId; });
    QList<OwnTarget> out;
    out.reserve(chats.size());
    for (qsizetype i = 0; i < chats.size(); ++i) {
        const FacebookGroupChatModel &chat = chats.at(i);
        const auto found = accounts.constFind(chat.deviceId);
        const std::optional<BrowserModel> device = found != accounts.cend() ? *found : std::nullopt;
        OwnTarget t = BatchRules::accountTarget(chat.deviceId, chat.id, device);
        t.title = chat.groupName + QStringLiteral(" - ") + chat.name;
        t.chip = chat.tag;
        t.accountAvatar = device ? device->avatar : QString();
        t.trailing = Tools::timestampToStr(chat.at);
        t.firstTick = i == 0 || chats.at(i - 1).groupName != chat.groupName;
        t.data = QJsonObject{{QStringLiteral("host"), FacebookOrigin + chat.url}};
        out << t;
    }
    return out;
}

// Every group chat of the company's accounts: narrowed to the accounts of the chosen labels, in
// mode "1" one chat per group name (the first received stays), sorted by group id as text; of
// adjacent chats with one group name only the first starts ticked. Each account is read from the
// box once, here; the tens of thousands of chats are prepared on a worker.
QCoro::Task<OwnLoaded> groupChats(OwnLoad ask)
{
    ApiValue<QList<FacebookGroupChatModel>> answer = co_await BusApi::apiFacebookAllGroupChat(ask.cacheAge);
    OwnLoaded loaded;
    if (!answer.ok) {
        loaded.failure = answer.msg;
        co_return loaded; // the list stays as it was
    }
    const RecordBox<BrowserModel> browsers = Boxes::browsers();
    QHash<qint64, std::optional<BrowserModel>> accounts;
    for (const FacebookGroupChatModel &chat : std::as_const(answer.value))
        if (!accounts.contains(chat.deviceId))
            accounts.insert(chat.deviceId, browsers.find(chat.deviceId));
    QFuture<QList<OwnTarget>> prepared = QtConcurrent::run(
        [chats = std::move(answer.value), accounts = std::move(accounts), ask]() mutable {
            return groupChatTargets(std::move(chats), accounts, ask);
        });
    loaded.targets = co_await prepared;
    co_return loaded;
}

// Run mode "once": as many messages as there are text variants, or file groups of the pictures
// per message when more, dealt over the ticked chats in turn; "all": one message a ticked chat.
Expand groupChatMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        const qint64 perMessage = picturesPerMessage(job.form);
        const qint64 files = job.files.split(QLatin1Char(','), Qt::SkipEmptyParts).size();
        const qint64 variants = job.content.split(QLatin1String("==sep==")).size();
        const qint64 count = std::max(variants, (files + perMessage - 1) / perMessage);
        QList<Betch::ChatPair> pairs;
        const qsizetype chats = job.picked.size();
        const qsizetype n = job.runMode == QLatin1String("all") ? chats : qsizetype(count);
        pairs.reserve(n);
        for (qsizetype i = 0; chats > 0 && i < n; ++i) {
            const OwnTarget &chat = job.picked.at(i % chats);
            pairs.append({chat.deviceId, chat.data.value(QStringLiteral("host")).toString(), job.content, job.files,
                          int(perMessage)});
        }
        return TBetchExpand::importCommonGroupChatMessageFromData(job.kind, job.jobId, pairs, job.pacing, env);
    };
}

Spec groupChatSpec()
{
    // The groups' chooser listing the chats, with the account's initial alone.
    OwnTargetList list = FbGroups::chooser();
    list.pairAvatars = false;
    list.load = groupChats;
    Spec s = FbGroups::groupRow("BrowserBetchGroupChatMessagePage", {"DEZE_FACEBOOK_GROUP_MESSENGER"},
                                std::move(list));
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.content.runMode = QStringLiteral("once");
    s.content.runOnceLabel = &S::messageOneGroup;
    s.content.runAllLabel = &S::messageAllGroup;
    s.content.editor = true;
    s.content.codeHeight = 0; // a plain field of six lines
    s.content.lines = 6;
    s.content.attachment = [](qint64, const QString &) -> std::optional<Attachment> { return Attachment{&S::fileOption}; };
    s.own.sections = [](qint64, const QString &) {
        return QList<FormSection>{FormSection{nullptr, {BatchRows::filesEach(QStringLiteral("perMsg"))}}};
    };
    s.pacing.daily = QStringLiteral("5");
    // The window first; the kind loaded at opening goes into every task, so it must be there.
    s.submit.checks = {Check::Window, Check::Kind};
    s.submit.contentRequired = true;
    s.submit.builderOnce = "importDezeTaskGroupChatMessageFromData";
    s.submit.expand = groupChatMessages();
    return s;
}

// --- Chat partners and friends: one private message a ticked target, from its own account.

// The attachment picker of the partner and friend screens, by platform.
std::optional<Attachment> ownAttachment(qint64 platform, const QString &command)
{
    if (platform == PlatformCode::Facebook)
        return Attachment{&S::fileOption, QStringLiteral("all")};
    if ((platform == PlatformCode::Instagram || platform == PlatformCode::X || platform == PlatformCode::Threads
         || platform == PlatformCode::VK)
        && command != QLatin1String("DEZE_INSTAGRAM_COMMENT"))
        return Attachment{&S::imgOption, QStringLiteral("jpg,png,gif,jpeg")};
    return std::nullopt;
}

// Per account, in the order of its first ticked target, its ticked targets' profile links with
// the whole content and files; the remark names the account as the local box holds it.
Expand userMessages()
{
    return [](const Job &job, const BetchEnv &env) {
        QList<QPair<qint64, QList<Betch::MessageTarget>>> byDevice;
        QHash<qint64, qsizetype> at;
        for (const OwnTarget &t : job.picked) {
            QString host = t.data.value(QStringLiteral("host")).toString();
            if (t.data.contains(QStringLiteral("user"))) {
                // A partner: its user name after the profile base the screen was opened with, as
                // one path segment (a "/", "?" or "#" in a name cannot change the address).
                const QString base = job.profileBase.isEmpty() ? BrowserMessageHost::instagram(QString())
                                                               : job.profileBase;
                const QString user = t.data.value(QStringLiteral("user")).toString();
                host = base + QString::fromLatin1(QUrl::toPercentEncoding(user));
            }
            qsizetype slot = at.value(t.deviceId, -1);
            if (slot < 0) {
                slot = byDevice.size();
                at.insert(t.deviceId, slot);
                byDevice.append(QPair<qint64, QList<Betch::MessageTarget>>(t.deviceId, {}));
            }
            byDevice[slot].second.append(Betch::MessageTarget{host, job.content, job.files});
        }
        const TBetchExpand::DeviceLookup device = tickedBrowser(job);
        return TBetchExpand::importCommonMessageFromUserData(job.kind, job.jobId, byDevice, job.pacing, device, env);
    };
}

// The partners of the platform's accounts, most recent conversation first: at opening the lists
// the accounts already hold, merged here; the refresh reads every account's list from the back-end
// first (a 30-s cache), and names the first account whose list could not be read.
QCoro::Task<OwnLoaded> chatPartners(OwnLoad ask)
{
    OwnLoaded loaded;
    if (ask.fresh) {
        for (const qint64 id : Settings::browserIds.get()) {
            const std::optional<BrowserModel> device = Boxes::browsers().find(id);
            if (!device || device->target != ask.platform)
                continue;
            const ApiValue<QList<ImUserModel>> users = co_await BrowserApi::apiBrowserIMUsers(id, ask.cacheAge, false);
            if (!users.ok && loaded.failure.isEmpty())
                loaded.failure = users.msg.isEmpty() ? S::dataNoData() : users.msg;
        }
    }
    Sync::syncAllImHistory(ask.platform);
    const RecordBox<BrowserModel> browsers = Boxes::browsers();
    QList<OwnTarget> out;
    for (const ImUserModel &user : ImLists::merged(ask.platform)) {
        const std::optional<BrowserModel> device = browsers.find(user.deviceId);
        OwnTarget t = BatchRules::accountTarget(user.deviceId, user.id, device);
        t.title = user.name;
        t.labelChip = device ? BatchRules::labelName(device->label) : QString();
        t.accountAvatar = device ? device->avatar : QString();
        t.done = user.hasSend;
        t.avatar = user.avatar;
        t.data = QJsonObject{{QStringLiteral("user"), user.user}};
        out << t;
    }
    loaded.targets = std::move(out);
    co_return loaded;
}

// The Facebook friends of the company's accounts, sorted by account.
QCoro::Task<OwnLoaded> facebookFriends(OwnLoad ask)
{
    const ApiValue<QList<FacebookFriendModel>> answer = co_await BusApi::apiFacebookAllFriend(ask.cacheAge);
    OwnLoaded loaded;
    if (!answer.ok) {
        loaded.failure = answer.msg;
        co_return loaded; // the list stays as it was
    }
    QList<FacebookFriendModel> friends = answer.value;
    std::stable_sort(friends.begin(), friends.end(),
                     [](const FacebookFriendModel &a, const FacebookFriendModel &b) { return a.deviceId < b.deviceId; });
    const RecordBox<BrowserModel> browsers = Boxes::browsers();
    QList<OwnTarget> out;
    out.reserve(friends.size());
    for (const FacebookFriendModel &f : std::as_const(friends)) {
        const std::optional<BrowserModel> device = browsers.find(f.deviceId);
        OwnTarget t = BatchRules::accountTarget(f.deviceId, f.id, device);
        t.title = f.name;
        t.chip = f.tag;
        t.accountAvatar = device ? device->avatar : QString();
        t.trailing = Tools::timestampToStr(f.at);
        t.data = QJsonObject{{QStringLiteral("host"), f.home}};
        out << t;
    }
    loaded.targets = std::move(out);
    co_return loaded;
}

// What the partner and friend screens share: the message content and its picker, the pacing
// with its 600 / 1800 / 30 and the 3600-s overlay.
Spec userMessageSpec(const char *screen, const QString &command)
{
    Spec s = messageRow(screen);
    s.commands = {command};
    s.targets.rows.removeAll(TargetsRow::Editor);
    s.content.attachment = ownAttachment;
    s.submit.overlaySec = 3600;
    s.submit.builderOnce = "importDezeTaskFromUserData";
    s.submit.expand = userMessages();
    return s;
}

Spec contactSpec()
{
    Spec s = userMessageSpec("BrowserBetchContactMessagePage", QStringLiteral("DEZE_INSTAGRAM_MESSAGE"));
    // The window is told first; then the name, the platform's devices (of the chosen labels), the
    // kind and the content; no partner ticked is refused as well.
    s.submit.checks = {Check::Window, Check::Complete};
    s.chooser.selectAll = true;
    OwnTargetList list;
    list.header = &S::subSel;
    list.refresh = &S::syncUserMsg;
    list.refreshAge = 30;
    list.refreshInHeader = true;
    list.refreshToast = true;
    list.clearButton = &S::cancel;
    list.undoneButton = &S::selNoMessage;
    list.selectAll = OwnTargetList::SelectAll::Button;
    list.doneChip = &S::sendMessage;
    list.undoneChip = &S::noSendMessage;
    list.filterTitle = &S::label;
    list.filterItems = BatchRules::labelItems;
    list.deviceSet = true;
    list.load = chatPartners;
    s.listOwn(std::move(list)); // its refresh stands in the list's header
    return s;
}

Spec friendSpec()
{
    Spec s = userMessageSpec("BrowserBetchFbFriendMessagePage", QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    // One check: name, a ticked friend, the kind, the content and the window, all told as "pifm".
    s.submit.checks = {Check::Complete};
    s.chooser.selectAll = false;
    OwnTargetList list;
    list.header = &S::facebookFriend;
    list.pairAvatars = false;
    list.tagMenu = &S::tagSel;
    list.refresh = &S::refreshFriend;
    list.refreshAge = 5;
    list.refreshOverlay = false;
    list.load = facebookFriends;
    s.listOwn(std::move(list));
    return s;
}

} // namespace

const QList<Spec> &browserOwnSpecs()
{
    static const QList<Spec> rows = {groupChatSpec(), contactSpec(), friendSpec()};
    return rows;
}

} // namespace Batch
