// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_dispatch.h"

#include "generated/l10n.h"
#include "model/browser_message_data.h"
#include "service/launcher/browser_targets.h"

#include <generated/l10n.h>

#include <QSet>


namespace BatchDispatch {
namespace {

const QString Cmd = QStringLiteral("cmd");

// What a screen is constructed with besides the command (or instead of it).
enum class Args {
    Command,        // the list's command
    FacebookFriend, // the command, its platform code and the Facebook profile address prefix
    InstagramHost,  // the command and the Instagram address prefix
    Fixed,          // a fixed command, whatever the list's command
};

struct Row
{
    QStringList commands;
    const char *screen;
    Args args = Args::Command;
    const char *fixed = nullptr;
};

struct ExtraRow
{
    MessageText label;
    Row row;
};

const QList<ExtraRow> &extras()
{
    static const QList<ExtraRow> rows = {
        {&S::friendMessage, {{"DEZE_FACEBOOK_MESSENGER"}, "BrowserBetchFbFriendMessagePage", Args::FacebookFriend}},
        {&S::addFriendEach, {{"DEZE_FACEBOOK_ADD_FRIENDS"}, "BrowserBetchAddFriendPage"}},
        {&S::friendMessage, {{"DEZE_INSTAGRAM_MESSAGE"}, "BrowserBetchContactMessagePage", Args::InstagramHost}},
        {&S::betchTaskAddPhone,
         {{"DEZE_TIKTOK_COLLECT", "DEZE_TIKTOK_HEART", "DEZE_INSTAGRAM_THUMB", "DEZE_TIKTOK_AUTO_FOLLOW",
           "DEZE_TIKTOK_FOLLOW", "DEZE_INSTAGRAM_FOLLOW"},
          "AndroidBetchFollowPage"}},
        {&S::betchTaskAddPhone, {{"DEZE_TIKTOK_INFO", "DEZE_INSTAGRAM_INFO"}, "AndroidBetchHostInfoPage"}},
        {&S::betchTaskAddPhone, {{"DEZE_INSTAGRAM_COMMENT"}, "AndroidBetchCommentPage"}},
        {&S::betchTaskAddPhone,
         {{"DEZE_TIKTOK_POST", "DEZE_INSTAGRAM_POST", "DEZE_FACEBOOK_POST", "DEZE_FACEBOOK_POST_REEL"},
          "AndroidBetchPostPage"}},
        {&S::betchTaskAddPhone, {{"DEZE_FACEBOOK_ADD_FRIENDS", "DEZE_FACEBOOK_GROUP_ADD"}, "AndroidBetchHostPage"}},
        {&S::betchTaskAddPhone, {{"DEZE_FACEBOOK_MESSENGER"}, "AndroidBetchMessagePage"}},
        {&S::betchTaskAddPhone, {{"DEZE_INSTAGRAM_HOME_COMMENT"}, "AndroidBetchCommentSinglePage"}},
        {&S::betchTaskAddGroup, {{"WS_SEND_MESSAGE"}, "BrowserBetchWsGroupPostPage"}},
        {&S::betchWsTask, {{"WS_SEND_MESSAGE"}, "BrowserBetchWsContactPostPage"}},
        {&S::betchTaskAddPhone, {{"DEZE_SHOPEE_MESSAGE"}, "AndroidBetchShopeeMessagePage"}},
        {&S::betchTaskAddPhone,
         {{"DEZE_FACEBOOK_GROUP_POST"}, "AndroidBetchGroupPostPositionPage", Args::Fixed, "DEZE_FACEBOOK_GROUP_POST"}},
    };
    return rows;
}

// The create control's table: the first row that holds the command wins.
const QList<Row> &creates()
{
    static const QList<Row> rows = {
        {{"DEZE_FACEBOOK_POST_COMMENT", "DEZE_PINTEREST_COMMENT", "DEZE_LINKEDIN_COMMENT", "DEZE_FACEBOOK_POST_REVIEW"},
         "BrowserBetchCommentSimpleSinglePage"},
        {{"DEZE_VK_POST", "DEZE_FACEBOOK_POST_REEL", "DEZE_TWITTER_POST", "DEZE_TIKTOK_POST"}, "BrowserBetchPostPage"},
        {{"DEZE_FACEBOOK_POST", "DEZE_INSTAGRAM_POST"}, "BrowserBetchPostPositionPage"},
        {{"DEZE_TIKTOK_CARD"}, "AndroidBetchTikTokCardPage"},
        {{"DEZE_FACEBOOK_ROBOT", "DEZE_INSTAGRAM_ROBOT", "DEZE_VK_ROBOT", "DEZE_PINTEREST_ROBOT", "DEZE_THREADS_ROBOT",
          "DEZE_REDDIT_ROBOT", "DEZE_TWITTER_ROBOT", "DEZE_TIKTOK_ROBOT"},
         "TimerTaskRobotPage"},
        {{"DEZE_FACEBOOK_GROUP_POST"}, "BrowserBetchGroupPostPositionPage"},
        {{"DEZE_FACEBOOK_COMMENT_LISTEN", "DEZE_INSTAGRAM_COMMENT_LISTEN", "DEZE_TIKTOK_COMMENT_LISTEN",
          "DEZE_YOUTUBE_COMMENT_LISTEN"},
         "BrowserBetchCommentListenPage"},
        {{"DEZE_FACEBOOK_SHARE_GROUP"}, "BrowserBetchShareGroupPage"},
        {{"DEZE_FACEBOOK_PAGE_POST"}, "BrowserBetchPagePostPage"},
        {{"DEZE_FACEBOOK_PAGE_CREATE"}, "BrowserBetchPageCreatePage"},
        {{"DEZE_FACEBOOK_FOLLOW", "DEZE_PINTEREST_FOLLOW"}, "BrowserBetchHostSimplePage"},
        {{"DEZE_TIKTOK_MESSAGE"}, "AndroidBetchMessageSinglePage", Args::Fixed, "DEZE_TIKTOK_MESSAGE"},
        {{"DEZE_FACEBOOK_THUMB",       "DEZE_FACEBOOK_REPOST",       "DEZE_TIKTOK_HEART",
          "DEZE_TIKTOK_COLLECT",       "DEZE_TIKTOK_REPOST",         "DEZE_TIKTOK_VIEW",
          "DEZE_YOUTUBE_FOLLOW",       "DEZE_YOUTUBE_VIEW",          "DEZE_YOUTUBE_THUMB",
          "DEZE_REDDIT_VOTE",          "DEZE_REDDIT_COMMENT_VOTE",   "DEZE_REDDIT_FOLLOW",
          "DEZE_REDDIT_JOIN_GROUP",    "DEZE_TWITTER_FOLLOW_ADD",    "DEZE_TWITTER_HEART",
          "DEZE_TWITTER_COLLECT",      "DEZE_THREADS_THUMB",         "DEZE_TIKTOK_AUTO_FOLLOW",
          "DEZE_INSTAGRAM_FOLLOW",     "DEZE_VK_THUMB",              "DEZE_FACEBOOK_BLOCK",
          "DEZE_VK_FOLLOW",            "DEZE_LINKEDIN_FOLLOW",       "DEZE_LINKEDIN_THUMB",
          "DEZE_FACEBOOK_GROUP_ADD",   "DEZE_FACEBOOK_GROUP_CHAT_ADD", "DEZE_INSTAGRAM_UNFOLLOW",
          "DEZE_INSTAGRAM_THUMB"},
         "BrowserBetchHostPage"},
        {{"WS_JOIN_GROUP"}, "BrowserBetchHostSplitPage"},
        {{"DEZE_FACEBOOK_GROUP_MESSENGER"}, "BrowserBetchGroupChatMessagePage"},
        {{"DEZE_PINTEREST_POST"}, "BrowserBetchPinterestPostPage"},
        {{"DEZE_INSTAGRAM_COMMENT", "DEZE_TIKTOK_COMMENT", "DEZE_REDDIT_COMMENT", "DEZE_TWITTER_COMMENT",
          "DEZE_THREADS_COMMENT", "DEZE_VK_COMMENT", "DEZE_REDDIT_COMMENT_COMMENT", "DEZE_YOUTUBE_COMMENT"},
         "BrowserBetchCommentSimpleSinglePage"},
        {{"DEZE_INSTAGRAM_MESSAGE_GROUP"}, "BrowserBetchMessageSingleGroupPage"},
        {{"DEZE_FACEBOOK_CLEAN", "DEZE_FACEBOOK_POST_RANG", "DEZE_FACEBOOK_DELETE_FRIENDS",
          "DEZE_FACEBOOK_LEAVE_NGROUP"},
         "BrowserBetchHostEmptyPage"},
        {{"DEZE_FACEBOOK_LIVE_VIEW"}, "BrowserBetchHostViewPage"},
        {{"WS_SEND_MESSAGE"}, "BrowserBetchMessageSingleWsPage"},
        {{"DEZE_FACEBOOK_MESSENGER", "DEZE_INSTAGRAM_MESSAGE", "DEZE_PINTEREST_MESSAGE", "DEZE_REDDIT_MESSAGE",
          "DEZE_TWITTER_MESSAGE", "DEZE_SHOPEE_MESSAGE", "DEZE_VK_MESSAGE"},
         "BrowserBetchMessageSinglePage"},
        {{"DEZE_FACEBOOK_INFO", "DEZE_INSTAGRAM_INFO", "DEZE_TIKTOK_INFO"}, "BrowserBetchHostInfoPage"},
        {{"DEZE_TIKTOK_CHART_ACCOUNT"}, "BrowserBetchAccountChartPage"},
        {{"DEZE_FACEBOOK_ADD_FRIENDS"}, "BrowserBetchHostSimpleSplitPage"},
        {{"DEZE_REDDIT_POST"}, "BrowserBetchRedditPostPage"},
        {{"DEZE_FACEBOOK_HOME_COMMENT", "DEZE_INSTAGRAM_HOME_COMMENT", "DEZE_PINTEREST_HOME_COMMENT",
          "DEZE_TIKTOK_HOME_COMMENT", "DEZE_TWITTER_HOME_COMMENT", "DEZE_VK_HOME_COMMENT"},
         "BrowserBetchCommentSinglePage"},
        {{"DEZE_GOOGLE_SEO", "DEZE_YANDEX_SEO"}, "BrowserBetchSeoPage"},
        {{"DEZE_OUTLOOK_SEND"}, "BrowserBetchOutlookSendPage"},
        {{"DEZE_YOUTUBE_LIVE_COMMENT"}, "BrowserBetchLiveCommentPage", Args::Fixed, "DEZE_YOUTUBE_LIVE_COMMENT"},
    };
    return rows;
}

Launch launch(MessageText label, const Row &row, const QString &command)
{
    Launch out{label, QString::fromLatin1(row.screen), {}};
    switch (row.args) {
    case Args::Command:
        out.arguments.insert(Cmd, command);
        break;
    case Args::Fixed:
        out.arguments.insert(Cmd, QString::fromLatin1(row.fixed));
        break;
    case Args::FacebookFriend:
        out.arguments.insert(Cmd, command);
        out.arguments.insert(QStringLiteral("target"), BrowserExt::cmdToTarget(command));
        out.arguments.insert(QStringLiteral("hostPrefix"), BrowserMessageHost::facebook(QString()));
        break;
    case Args::InstagramHost:
        out.arguments.insert(Cmd, command);
        out.arguments.insert(QStringLiteral("hostPrefix"), BrowserMessageHost::instagram(QString()));
        break;
    }
    return out;
}

} // namespace

QList<Launch> extraControls(const QString &command)
{
    QList<Launch> out;
    for (const ExtraRow &extra : extras())
        if (extra.row.commands.contains(command))
            out << launch(extra.label, extra.row, command);
    return out;
}

MessageText createLabel(const QString &command)
{
    return command == QLatin1String("WS_SEND_MESSAGE") ? &S::betchTaskAddPerson : &S::betchTaskAdd;
}

std::optional<Launch> createScreen(const QString &command)
{
    for (const Row &row : creates())
        if (row.commands.contains(command))
            return launch(createLabel(command), row, command);
    return std::nullopt;
}

QStringList knownCommands()
{
    QStringList out;
    QSet<QString> seen;
    for (const Row &row : creates())
        for (const QString &command : row.commands)
            if (!seen.contains(command)) {
                seen.insert(command);
                out << command;
            }
    return out;
}

} // namespace BatchDispatch
