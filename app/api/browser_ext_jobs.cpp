// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_ext_jobs.h"

#include "api/task_api.h"
#include "generated/l10n.h"

#include <QHash>

namespace BrowserExt {
namespace {

// The title is the task's fixed name at the back-end, the same whatever the interface language.
QCoro::Task<ApiResult> queueOnAll(qint64 target, QString command, QString title)
{
    co_return co_await TaskApi::apiDezeTaskQuickAddAllBrowser(target, command, title);
}

} // namespace

QString contactSyncCommand(qint64 target)
{
    static const QHash<qint64, QString> commands{
        {Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_TALK_USER")},
        {Instagram, QStringLiteral("DEZE_INSTAGRAM_SYNC_TALK_USER")},
        {TikTok, QStringLiteral("DEZE_TIKTOK_SYNC_TALK_USER")},
        {Twitter, QStringLiteral("DEZE_TWITTER_SYNC_TALK_USER")},
        {Vk, QStringLiteral("DEZE_VK_SYNC_TALK_USER")},
    };
    return commands.value(target);
}

QString agreeFriendCommand(qint64 target)
{
    static const QHash<qint64, QString> commands{
        {Facebook, QStringLiteral("DEZE_FACEBOOK_AGREE_FRIEND")},
        {Instagram, QStringLiteral("DEZE_INSTAGRAM_AGREE_FRIEND")},
        {TikTok, QStringLiteral("DEZE_TIKTOK_AGREE_FRIEND")},
        {Twitter, QStringLiteral("DEZE_TWITTER_AGREE_FRIEND")},
        {Vk, QStringLiteral("DEZE_VK_AGREE_FRIEND")},
    };
    return commands.value(target);
}

QCoro::Task<ApiResult> syncAllFBGroup()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP"),
                                  QStringLiteral("同步FB小组信息"));
}

QCoro::Task<ApiResult> syncAllFBPage()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_PAGE"), QStringLiteral("同步FB公共主页"));
}

QCoro::Task<ApiResult> syncAllFBPost()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_POST_SYNC"), QStringLiteral("同步FB近期帖子"));
}

QCoro::Task<ApiResult> syncAllFBGroupChat()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP_CHAT"),
                                  QStringLiteral("同步FB小组群聊信息"));
}

QCoro::Task<ApiResult> syncAllFriends()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_FRIEND"),
                                  QStringLiteral("同步FB好友信息"));
}

QCoro::Task<ApiResult> syncAllFBFriend()
{
    co_return co_await queueOnAll(Facebook, QStringLiteral("DEZE_FACEBOOK_SYNC_FRIEND"), QStringLiteral("同步FB好友信息"));
}

QCoro::Task<ApiResult> syncAllContacts(qint64 target)
{
    const QString command = contactSyncCommand(target);
    if (command.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    co_return co_await queueOnAll(target, command, QStringLiteral("同步联系人"));
}

QCoro::Task<ApiResult> agreeAllContacts(qint64 target)
{
    const QString command = agreeFriendCommand(target);
    if (command.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    co_return co_await queueOnAll(target, command, QStringLiteral("同意好友申请"));
}

} // namespace BrowserExt
