// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/batch/batch_fb_groups.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/batch/batch_submit.h"
#include "page/timer/batch_dispatch.h"
#include "service/launcher/browser_targets.h"

#include <generated/l10n.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Batch;

namespace {

struct Row
{
    const char *command;
    const char *screen;
    qint64 platform;
    // The gaps at opening and their fall-backs, where a row has its own.
    const char *minGap = "600";
    const char *maxGap = "1800";
    qint64 minFallback = 600;
    qint64 maxFallback = 1500;
    const char *daily = "30";
    bool fromList = true; // a batch-job list opens it (else the phone dashboard only)
    qint64 dailyFallback = 20;
};

// How a command reaches its screen: the create control, or an extra control of its batch-job list.
bool dispatched(const QString &command, const QString &screen)
{
    if (const std::optional<BatchDispatch::Launch> create = BatchDispatch::createScreen(command))
        if (create->screen == screen)
            return true;
    const QList<BatchDispatch::Launch> extras = BatchDispatch::extraControls(command);
    return std::any_of(extras.cbegin(), extras.cend(), [&](const BatchDispatch::Launch &l) { return l.screen == screen; });
}

} // namespace

// "Remove duplicates" of the group chats: each group name keeps the chat it came with first (and
// that chat again where the answer repeats it), in the order received.
TEST(BatchTable, GroupChatsKeepTheFirstChatOfEachName)
{
    const auto chats = [](std::initializer_list<std::pair<qint64, const char *>> rows) {
        QList<FacebookGroupChatModel> out;
        for (const auto &[id, name] : rows) {
            FacebookGroupChatModel chat;
            chat.id = id;
            chat.groupName = QString::fromLatin1(name);
            out << chat;
        }
        return out;
    };
    const auto ids = [](const QList<FacebookGroupChatModel> &list) {
        QList<qint64> out;
        for (const FacebookGroupChatModel &chat : list)
            out << chat.id;
        return out;
    };
    struct Case
    {
        const char *name;
        QList<FacebookGroupChatModel> in;
        QList<qint64> kept;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"later chats of a name go", chats({{3, "Bikes"}, {1, "Garden"}, {2, "Bikes"}, {4, "Garden"}, {5, "Shop"}}), {3, 1, 5}},
        {"a repeated record stays", chats({{7, "Bikes"}, {7, "Bikes"}, {8, "Bikes"}}), {7, 7}},
        {"names differ by case", chats({{1, "bikes"}, {2, "Bikes"}}), {1, 2}},
        {"an empty name is a name", chats({{1, ""}, {2, ""}, {3, "x"}}), {1, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(Batch::FbGroups::firstChatOfEachName(c.in)), c.kept);
    }
}

// Every command of the target-link screen, of the private-message screen and of the phone comment
// screen finds its row, its platform, its defaults, its checks and its builders, and the batch-job
// list opens that row's screen for it.
TEST(BatchTable, EveryCommandYieldsItsRow)
{
    const Row rows[] = {
        {"DEZE_FACEBOOK_THUMB", "BrowserBetchHostPage", 2},        {"DEZE_FACEBOOK_REPOST", "BrowserBetchHostPage", 2},
        {"DEZE_FACEBOOK_BLOCK", "BrowserBetchHostPage", 2},        {"DEZE_FACEBOOK_GROUP_ADD", "BrowserBetchHostPage", 2},
        {"DEZE_FACEBOOK_GROUP_CHAT_ADD", "BrowserBetchHostPage", 2}, {"DEZE_INSTAGRAM_FOLLOW", "BrowserBetchHostPage", 3},
        {"DEZE_INSTAGRAM_UNFOLLOW", "BrowserBetchHostPage", 3},    {"DEZE_INSTAGRAM_THUMB", "BrowserBetchHostPage", 3},
        {"DEZE_LINKEDIN_FOLLOW", "BrowserBetchHostPage", 4},       {"DEZE_LINKEDIN_THUMB", "BrowserBetchHostPage", 4},
        {"DEZE_TIKTOK_HEART", "BrowserBetchHostPage", 5},          {"DEZE_TIKTOK_COLLECT", "BrowserBetchHostPage", 5},
        {"DEZE_TIKTOK_REPOST", "BrowserBetchHostPage", 5},         {"DEZE_TIKTOK_VIEW", "BrowserBetchHostPage", 5},
        {"DEZE_TIKTOK_AUTO_FOLLOW", "BrowserBetchHostPage", 5},    {"DEZE_YOUTUBE_FOLLOW", "BrowserBetchHostPage", 7},
        {"DEZE_YOUTUBE_VIEW", "BrowserBetchHostPage", 7},          {"DEZE_YOUTUBE_THUMB", "BrowserBetchHostPage", 7},
        {"DEZE_REDDIT_VOTE", "BrowserBetchHostPage", 8},           {"DEZE_REDDIT_COMMENT_VOTE", "BrowserBetchHostPage", 8},
        {"DEZE_REDDIT_FOLLOW", "BrowserBetchHostPage", 8},         {"DEZE_REDDIT_JOIN_GROUP", "BrowserBetchHostPage", 8},
        {"DEZE_TWITTER_FOLLOW_ADD", "BrowserBetchHostPage", 9},    {"DEZE_TWITTER_HEART", "BrowserBetchHostPage", 9},
        {"DEZE_TWITTER_COLLECT", "BrowserBetchHostPage", 9},       {"DEZE_THREADS_THUMB", "BrowserBetchHostPage", 11},
        {"DEZE_VK_THUMB", "BrowserBetchHostPage", 12},             {"DEZE_VK_FOLLOW", "BrowserBetchHostPage", 12},
        {"DEZE_FACEBOOK_MESSENGER", "BrowserBetchMessageSinglePage", 2},
        {"DEZE_INSTAGRAM_MESSAGE", "BrowserBetchMessageSinglePage", 3},
        {"DEZE_PINTEREST_MESSAGE", "BrowserBetchMessageSinglePage", 15},
        {"DEZE_REDDIT_MESSAGE", "BrowserBetchMessageSinglePage", 8},
        {"DEZE_TWITTER_MESSAGE", "BrowserBetchMessageSinglePage", 9},
        {"DEZE_SHOPEE_MESSAGE", "BrowserBetchMessageSinglePage", 6},
        {"DEZE_VK_MESSAGE", "BrowserBetchMessageSinglePage", 12},
        {"DEZE_INSTAGRAM_COMMENT", "AndroidBetchCommentPage", 3},
        {"DEZE_TIKTOK_COMMENT", "AndroidBetchCommentPage", 5},
        {"WS_SEND_MESSAGE", "BrowserBetchMessageSingleWsPage", 1},
        {"DEZE_INSTAGRAM_MESSAGE_GROUP", "BrowserBetchMessageSingleGroupPage", 3},
        // Fed by the collection lists, which open it with their leads.
        {"DEZE_FACEBOOK_MESSENGER", "BrowserBetchMessagePage", 2},
        {"DEZE_INSTAGRAM_MESSAGE", "BrowserBetchMessagePage", 3},
        {"DEZE_TIKTOK_MESSAGE", "BrowserBetchMessagePage", 5},
        {"DEZE_TIKTOK_MESSENGER", "BrowserBetchMessagePage", 5},
        {"DEZE_PINTEREST_MESSAGE", "BrowserBetchMessagePage", 15},
        {"DEZE_TWITTER_MESSAGE", "BrowserBetchMessagePage", 9},
        {"DEZE_VK_MESSAGE", "BrowserBetchMessagePage", 12},
        {"DEZE_VK_MESSENGER", "BrowserBetchMessagePage", 12},
        {"DEZE_REDDIT_MESSAGE", "BrowserBetchMessagePage", 8},
        {"DEZE_REDDIT_MESSENGER", "BrowserBetchMessagePage", 8},
        {"DEZE_YOUTUBE_MESSAGE", "BrowserBetchMessagePage", 7},
        {"WS_JOIN_GROUP", "BrowserBetchHostSplitPage", 1},
        {"DEZE_FACEBOOK_FOLLOW", "BrowserBetchHostSimplePage", 2},
        {"DEZE_PINTEREST_FOLLOW", "BrowserBetchHostSimplePage", 15},
        {"DEZE_FACEBOOK_ADD_FRIENDS", "BrowserBetchHostSimpleSplitPage", 2},
        {"DEZE_FACEBOOK_INFO", "BrowserBetchHostInfoPage", 2},
        {"DEZE_INSTAGRAM_INFO", "BrowserBetchHostInfoPage", 3},
        {"DEZE_TIKTOK_INFO", "BrowserBetchHostInfoPage", 5},
        {"DEZE_FACEBOOK_LIVE_VIEW", "BrowserBetchHostViewPage", 2},
        {"DEZE_FACEBOOK_CLEAN", "BrowserBetchHostEmptyPage", 2},
        {"DEZE_FACEBOOK_POST_RANG", "BrowserBetchHostEmptyPage", 2},
        {"DEZE_FACEBOOK_DELETE_FRIENDS", "BrowserBetchHostEmptyPage", 2},
        {"DEZE_FACEBOOK_LEAVE_NGROUP", "BrowserBetchHostEmptyPage", 2},
        {"DEZE_FACEBOOK_ADD_FRIENDS", "BrowserBetchAddFriendPage", 2},
        {"DEZE_TIKTOK_CHART_ACCOUNT", "BrowserBetchAccountChartPage", 5},
        {"DEZE_GOOGLE_SEO", "BrowserBetchSeoPage", 6, "15", "30", 15, 30},
        {"DEZE_YANDEX_SEO", "BrowserBetchSeoPage", 6, "15", "30", 15, 30},
        {"DEZE_OUTLOOK_SEND", "BrowserBetchOutlookSendPage", 6, "300", "600", 600, 1500, "50"},
        {"WS_SEND_MESSAGE", "BrowserBetchWsContactPostPage", 1, "600", "1800", 600, 1500, "5"},
        {"WS_SEND_MESSAGE", "BrowserBetchWsGroupPostPage", 1, "600", "1800", 600, 1500, "5"},
        // The further phone screens.
        {"DEZE_FACEBOOK_HOME_COMMENT", "AndroidBetchCommentSinglePage", 2, "600", "1800", 600, 1500, "30", false},
        {"DEZE_INSTAGRAM_HOME_COMMENT", "AndroidBetchCommentSinglePage", 3},
        {"DEZE_TIKTOK_COLLECT", "AndroidBetchFollowPage", 5},
        {"DEZE_TIKTOK_HEART", "AndroidBetchFollowPage", 5},
        {"DEZE_INSTAGRAM_THUMB", "AndroidBetchFollowPage", 3},
        {"DEZE_TIKTOK_AUTO_FOLLOW", "AndroidBetchFollowPage", 5},
        {"DEZE_TIKTOK_FOLLOW", "AndroidBetchFollowPage", 5},
        {"DEZE_INSTAGRAM_FOLLOW", "AndroidBetchFollowPage", 3},
        {"DEZE_FACEBOOK_ADD_FRIENDS", "AndroidBetchHostPage", 2},
        {"DEZE_FACEBOOK_GROUP_ADD", "AndroidBetchHostPage", 2},
        {"DEZE_TIKTOK_INFO", "AndroidBetchHostInfoPage", 5},
        {"DEZE_INSTAGRAM_INFO", "AndroidBetchHostInfoPage", 3},
        {"DEZE_FACEBOOK_GROUP_POST", "AndroidBetchGroupPostPositionPage", 2, "1880", "2320", 600, 1500, "3"},
        {"DEZE_FACEBOOK_MESSENGER", "AndroidBetchMessagePage", 2},
        {"DEZE_TIKTOK_MESSAGE", "AndroidBetchMessageSinglePage", 5},
        {"DEZE_SHOPEE_MESSAGE", "AndroidBetchShopeeMessagePage", 6},
        {"DEZE_TIKTOK_CARD", "AndroidBetchTikTokCardPage", 5},
        {"DEZE_TIKTOK_POST", "AndroidBetchPostPage", 5, "1880", "2320", 600, 1500, "3"},
        {"DEZE_INSTAGRAM_POST", "AndroidBetchPostPage", 3, "1880", "2320", 600, 1500, "3"},
        {"DEZE_FACEBOOK_POST", "AndroidBetchPostPage", 2, "1880", "2320", 600, 1500, "3"},
        {"DEZE_FACEBOOK_POST_REEL", "AndroidBetchPostPage", 2, "1880", "2320", 600, 1500, "3"},
        {"DEZE_LINKEDIN_POST", "AndroidBetchPostPage", 4, "1880", "2320", 600, 1500, "3", false},
        // Comments; the lead-fed home comments are opened by the collection lists.
        {"DEZE_FACEBOOK_HOME_COMMENT", "BrowserBetchCommentSinglePage", 2},
        {"DEZE_INSTAGRAM_HOME_COMMENT", "BrowserBetchCommentSinglePage", 3},
        {"DEZE_PINTEREST_HOME_COMMENT", "BrowserBetchCommentSinglePage", 15},
        {"DEZE_TIKTOK_HOME_COMMENT", "BrowserBetchCommentSinglePage", 5},
        {"DEZE_TWITTER_HOME_COMMENT", "BrowserBetchCommentSinglePage", 9},
        {"DEZE_VK_HOME_COMMENT", "BrowserBetchCommentSinglePage", 12},
        {"DEZE_FACEBOOK_POST_COMMENT", "BrowserBetchCommentSimpleSinglePage", 2},
        {"DEZE_FACEBOOK_POST_REVIEW", "BrowserBetchCommentSimpleSinglePage", 2},
        {"DEZE_INSTAGRAM_COMMENT", "BrowserBetchCommentSimpleSinglePage", 3},
        {"DEZE_LINKEDIN_COMMENT", "BrowserBetchCommentSimpleSinglePage", 4},
        {"DEZE_TIKTOK_COMMENT", "BrowserBetchCommentSimpleSinglePage", 5},
        {"DEZE_TIKTOK_USER_VIDEO_COMMENT", "BrowserBetchCommentSimpleSinglePage", 5},
        {"DEZE_YOUTUBE_COMMENT", "BrowserBetchCommentSimpleSinglePage", 7},
        {"DEZE_REDDIT_COMMENT", "BrowserBetchCommentSimpleSinglePage", 8},
        {"DEZE_REDDIT_COMMENT_COMMENT", "BrowserBetchCommentSimpleSinglePage", 8},
        {"DEZE_TWITTER_COMMENT", "BrowserBetchCommentSimpleSinglePage", 9},
        {"DEZE_THREADS_COMMENT", "BrowserBetchCommentSimpleSinglePage", 11},
        {"DEZE_VK_COMMENT", "BrowserBetchCommentSimpleSinglePage", 12},
        {"DEZE_PINTEREST_COMMENT", "BrowserBetchCommentSimpleSinglePage", 15},
        {"DEZE_FACEBOOK_HOME_COMMENT", "BrowserBetchCommentPage", 2},
        {"DEZE_INSTAGRAM_HOME_COMMENT", "BrowserBetchCommentPage", 3},
        {"DEZE_TIKTOK_HOME_COMMENT", "BrowserBetchCommentPage", 5},
        {"DEZE_PINTEREST_HOME_COMMENT", "BrowserBetchCommentPage", 15},
        {"DEZE_TWITTER_HOME_COMMENT", "BrowserBetchCommentPage", 9},
        {"DEZE_VK_HOME_COMMENT", "BrowserBetchCommentPage", 12},
        {"DEZE_REDDIT_HOME_COMMENT", "BrowserBetchCommentPage", 8},
        {"DEZE_YOUTUBE_HOME_COMMENT", "BrowserBetchCommentPage", 7},
        {"DEZE_FACEBOOK_COMMENT_LISTEN", "BrowserBetchCommentListenPage", 2},
        {"DEZE_INSTAGRAM_COMMENT_LISTEN", "BrowserBetchCommentListenPage", 3},
        {"DEZE_TIKTOK_COMMENT_LISTEN", "BrowserBetchCommentListenPage", 5},
        {"DEZE_YOUTUBE_COMMENT_LISTEN", "BrowserBetchCommentListenPage", 7},
        {"DEZE_TIKTOK_LIVE_COMMENT", "BrowserBetchLiveCommentPage", 5},
        {"DEZE_YOUTUBE_LIVE_COMMENT", "BrowserBetchLiveCommentPage", 7},
        {"DEZE_TIKTOK_SYNC_LIVE_COMMENT", "BrowserBetchSyncLiveCommentPage", 5},
        {"DEZE_FACEBOOK_GROUP_MESSENGER", "BrowserBetchGroupChatMessagePage", 2, "600", "1800", 600, 1500, "5"},
        {"DEZE_INSTAGRAM_MESSAGE", "BrowserBetchContactMessagePage", 3},
        {"DEZE_FACEBOOK_MESSENGER", "BrowserBetchFbFriendMessagePage", 2},
        // Publishing; the YouTube posts are opened from the device page only.
        {"DEZE_TWITTER_POST", "BrowserBetchPostPage", 9, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_TIKTOK_POST", "BrowserBetchPostPage", 5, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_VK_POST", "BrowserBetchPostPage", 12, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_FACEBOOK_POST_REEL", "BrowserBetchPostPage", 2, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_YOUTUBE_POST", "BrowserBetchPostPage", 7, "3600", "7200", 600, 1500, "3", false, 3},
        {"DEZE_YOUTUBE_SHORTS", "BrowserBetchPostPage", 7, "3600", "7200", 600, 1500, "3", false, 3},
        {"DEZE_YOUTUBE_VIDEO", "BrowserBetchPostPage", 7, "3600", "7200", 600, 1500, "3", false, 3},
        {"DEZE_PINTEREST_POST", "BrowserBetchPinterestPostPage", 15, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_FACEBOOK_POST", "BrowserBetchPostPositionPage", 2, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_INSTAGRAM_POST", "BrowserBetchPostPositionPage", 3, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_REDDIT_POST", "BrowserBetchRedditPostPage", 8, "3600", "7200", 600, 1500, "3", true, 3},
        {"DEZE_FACEBOOK_PAGE_CREATE", "BrowserBetchPageCreatePage", 2, "600", "1800", 600, 1500, "2"},
        {"DEZE_FACEBOOK_GROUP_POST", "BrowserBetchGroupPostPositionPage", 2, "600", "1800", 600, 1500, "5"},
        {"DEZE_FACEBOOK_SHARE_GROUP", "BrowserBetchShareGroupPage", 2, "600", "1800", 600, 1500, "6"},
        // Opened from the listing box with the ticked listings.
        {"DEZE_FACEBOOK_POST", "QuentaHandPublishPage", 2, "3600", "7200", 600, 1500, "30", false},
        {"DEZE_TWITTER_POST", "QuentaHandPublishPage", 9, "3600", "7200", 600, 1500, "30", false},
        {"DEZE_INSTAGRAM_POST", "QuentaHandPublishPage", 3, "3600", "7200", 600, 1500, "30", false},
        {"DEZE_FACEBOOK_GROUP_POST", "QuentaHandPublishGroupPage", 2, "600", "1800", 600, 1500, "5", false},
    };
    int served = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command);
        const QString command = QString::fromLatin1(row.command);
        const Spec *spec = specOf(QString::fromLatin1(row.screen));
        ASSERT_NE(spec, nullptr);
        EXPECT_TRUE(spec->serves(command));
        EXPECT_EQ(BatchRules::platformOf(*spec, command), row.platform);
        EXPECT_EQ(spec->pacing.minGap, QString::fromLatin1(row.minGap));
        EXPECT_EQ(spec->pacing.maxGap, QString::fromLatin1(row.maxGap));
        EXPECT_EQ(spec->pacing.daily, QString::fromLatin1(row.daily));
        EXPECT_EQ(spec->pacing.minFallback, row.minFallback);
        EXPECT_EQ(spec->pacing.maxFallback, row.maxFallback);
        EXPECT_EQ(spec->pacing.dailyFallback, row.dailyFallback);
        EXPECT_TRUE(spec->submit.expand || spec->submit.stream);
        // The phone comment screen of TikTok is opened from the phone's dashboard, and the lead-fed
        // screen from the collection lists, not from a batch-job list.
        // TikTok's user-video comments and live rooms are opened from its device page only.
        const bool tilesOnly = command == QLatin1String("DEZE_TIKTOK_USER_VIDEO_COMMENT")
                               || command == QLatin1String("DEZE_TIKTOK_LIVE_COMMENT")
                               || command == QLatin1String("DEZE_TIKTOK_SYNC_LIVE_COMMENT");
        if (command != QLatin1String("DEZE_TIKTOK_COMMENT") && !spec->targets.leadFed && !tilesOnly && row.fromList) {
            EXPECT_TRUE(dispatched(command, QString::fromLatin1(row.screen)));
        }
        ++served;
    }
    int commands = 0;
    for (const Spec *spec : allSpecs())
        commands += int(spec->commands.size());
    EXPECT_EQ(commands, served) << "every command of the tables is listed above";
}

// What sets the three screens apart, as their rows say.
TEST(BatchTable, RowsOfTheThreeScreens)
{
    const Spec &host = *specOf(QStringLiteral("BrowserBetchHostPage"));
    EXPECT_EQ(host.devices, Devices::Browser);
    EXPECT_EQ(host.content.runMode, QStringLiteral("all"));
    EXPECT_TRUE(host.content.frequencyScope);
    EXPECT_FALSE(host.content.editor);
    EXPECT_EQ(host.chooser.firstTicks, FirstTicks::NotPubPage);
    EXPECT_FALSE(host.chooser.selectAll);
    EXPECT_TRUE(host.chooser.personalButton);
    EXPECT_EQ(host.chooser.iconTargets, (QList<qint64>{4, 7, 8}));
    EXPECT_EQ(host.submit.checks, (QList<Check>{Check::Window, Check::TargetMax, Check::Required}));
    EXPECT_STREQ(host.submit.builder(QStringLiteral("all")), "importDezeTaskHostFromData");
    EXPECT_STREQ(host.submit.builder(QStringLiteral("once")), "importDezeTaskHostSplitFromData");
    EXPECT_EQ(host.pacing.dailyTitle, &S::dayCommentSendMax);

    const Spec &message = *specOf(QStringLiteral("BrowserBetchMessageSinglePage"));
    EXPECT_TRUE(message.content.runMode.isEmpty());
    EXPECT_TRUE(message.content.editor);
    EXPECT_TRUE(message.submit.contentRequired);
    EXPECT_TRUE(message.chooser.dropPubPage);
    EXPECT_TRUE(message.chooser.selectAll);
    EXPECT_EQ(message.chooser.firstTicks, FirstTicks::None);
    EXPECT_EQ(message.chooser.refreshTicks, RefreshTicks::SelectAll);
    EXPECT_EQ(message.submit.overlaySec, 3600);
    EXPECT_STREQ(message.submit.builder(QString()), "importDezeTaskFromData");
    EXPECT_EQ(message.pacing.title, &S::sameCommentDuring);
    EXPECT_EQ(message.pacing.dailyTitle, &S::dayCommentSendMax);
    EXPECT_EQ(message.chooser.iconTargets, (QList<qint64>{6, 7, 8}));

    const Spec &comment = *specOf(QStringLiteral("AndroidBetchCommentPage"));
    EXPECT_EQ(comment.devices, Devices::Phone);
    EXPECT_EQ(comment.content.runMode, QStringLiteral("once"));
    EXPECT_FALSE(comment.chooser.multiLabel);
    EXPECT_FALSE(comment.targets.count.dedupe);
    EXPECT_TRUE(comment.targets.countOnContent);
    EXPECT_EQ(comment.content.sectionTitle, &S::messageContent);
    EXPECT_EQ(comment.pacing.title, &S::sameCommentDuring);
    EXPECT_EQ(comment.submit.checks, (QList<Check>{Check::TargetMax, Check::Window, Check::Required}));
    EXPECT_STREQ(comment.submit.builder(QStringLiteral("once")), "importSplitMessageAndroidDezeTaskFromData");
    EXPECT_STREQ(comment.submit.builder(QStringLiteral("all")), "importEveryAndroidDezeTaskFromData");
}

// Which attachment picker each platform's message screens show, with its heading and extensions;
// the lead-fed screen follows the source device's platform.
// The pacing fields' icons: a timer on the gaps of the job form's screens, the phones' and the
// listings' hand publishing, none on the target-link screens; a number sign on the daily number of
// the phones and of the listings' group publishing.
// Where the select-all box stands alone, without its "Select all" caption.
TEST(BatchTable, SelectAllCaptionByScreen)
{
    const struct
    {
        const char *screen;
        bool caption;
    } cases[] = {
        {"BrowserBetchHostPage", true},
        {"BrowserBetchMessageSinglePage", true},
        {"BrowserBetchMessageSingleGroupPage", false},
        {"BrowserBetchMessageSingleWsPage", false},
        {"BrowserBetchOutlookSendPage", false},
        {"BrowserBetchSeoPage", false},
    };
    for (const auto &c : cases) {
        const Spec *spec = specOf(QString::fromLatin1(c.screen));
        ASSERT_NE(spec, nullptr) << c.screen;
        EXPECT_EQ(spec->chooser.has(ChooserButton::SelectAllCaption), c.caption) << c.screen;
    }
}

TEST(BatchTable, PacingIconsByScreen)
{
    struct Case
    {
        const char *screen;
        bool gapTimers;
        bool dailyNumbers;
    };
    for (const Case &c : {Case{"BrowserBetchCommentPage", true, false}, Case{"BrowserBetchMessageSinglePage", true, false},
                          Case{"BrowserBetchOutlookSendPage", true, false}, Case{"BrowserBetchPostPage", true, false},
                          Case{"BrowserBetchHostPage", false, false}, Case{"BrowserBetchHostSplitPage", false, false},
                          Case{"BrowserBetchHostSimplePage", false, false}, Case{"BrowserBetchHostViewPage", false, false},
                          Case{"BrowserBetchSeoPage", false, false}, Case{"QuentaHandPublishPage", true, false},
                          Case{"QuentaHandPublishGroupPage", true, true},
                          Case{"AndroidBetchCommentPage", true, true}, Case{"AndroidBetchMessagePage", true, true},
                          Case{"AndroidBetchShopeeMessagePage", true, true}, Case{"AndroidBetchPostPage", true, true}}) {
        SCOPED_TRACE(c.screen);
        const Spec *spec = specOf(QString::fromLatin1(c.screen));
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->pacing.gapTimers, c.gapTimers);
        EXPECT_EQ(spec->pacing.dailyNumbers, c.dailyNumbers);
    }
}

TEST(BatchTable, AttachmentPickersByPlatform)
{
    struct Case
    {
        const char *screen;
        qint64 platform;
        MessageText label; // null: no picker
        const char *exts;
    };
    const char *single = "BrowserBetchMessageSinglePage";
    const char *leads = "BrowserBetchMessagePage";
    const Case cases[] = {
        {single, 2, &S::fileOption, "all"},  {single, 3, &S::fileOption, "mp3,mp4,mov,png,jpg,jpeg"},
        {single, 6, &S::imgOption, "all"},   {single, 8, &S::imgOption, "jpg,png,gif,jpeg"},
        {single, 9, &S::imgOption, "jpg,png,gif,jpeg"}, {single, 12, &S::imgOption, "jpg,png,gif,jpeg"},
        {single, 15, nullptr, ""},
        {leads, 2, &S::fileOption, "all"},   {leads, 3, &S::fileOption, "mp3,mp4,mov,png,jpg,jpeg"},
        {leads, 9, &S::imgOption, "jpg,png,gif,jpeg"}, {leads, 11, &S::imgOption, "jpg,png,gif,jpeg"},
        {leads, 12, &S::imgOption, "jpg,png,gif,jpeg"}, {leads, 5, nullptr, ""},
        {leads, 15, nullptr, ""},            {leads, 8, nullptr, ""},
        {leads, 7, nullptr, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.platform));
        const Spec &spec = *specOf(QString::fromLatin1(c.screen));
        ASSERT_TRUE(spec.content.attachment);
        const std::optional<Attachment> picker = spec.content.attachment(c.platform, QString());
        ASSERT_EQ(picker.has_value(), c.label != nullptr);
        if (picker) {
            EXPECT_EQ(picker->label, c.label);
            EXPECT_EQ(picker->exts, QString::fromLatin1(c.exts));
        }
    }
    EXPECT_FALSE(specOf(QStringLiteral("BrowserBetchHostPage"))->content.attachment);
    EXPECT_FALSE(specOf(QStringLiteral("AndroidBetchCommentPage"))->content.attachment) << "the comment screen hides it";
}

// The lead-fed screen: no target editor, the window joins the completeness check, the limit is the
// lead count's, and the route's arguments as the collection lists give them.
TEST(BatchTable, LeadFedRow)
{
    const Spec &leads = *specOf(QStringLiteral("BrowserBetchMessagePage"));
    EXPECT_TRUE(leads.targets.leadFed);
    EXPECT_TRUE(leads.chooser.dropPubPage);
    EXPECT_EQ(leads.chooser.firstTicks, FirstTicks::All);
    EXPECT_EQ(leads.submit.checks, (QList<Check>{Check::TargetMax, Check::Complete}));
    EXPECT_EQ(leads.pacing.dailyTitle, &S::daySendMax);
    EXPECT_STREQ(leads.submit.builder(QString()), "importDezeTaskFromData");

    const Opening opening = openingOf({{QStringLiteral("start"), 100}, {QStringLiteral("end"), 200},
                                       {QStringLiteral("deviceId"), 301},
                                       {QStringLiteral("sourceCmd"), QStringLiteral("FACEBOOK_USER_GEO")},
                                       {QStringLiteral("taskCmd"), QStringLiteral("DEZE_FACEBOOK_MESSENGER")}});
    EXPECT_EQ(opening.command, QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    EXPECT_EQ(opening.start, 100);
    EXPECT_EQ(opening.end, 200);
    EXPECT_EQ(opening.sourceDeviceId, 301);
    EXPECT_EQ(opening.sourceCmd, QStringLiteral("FACEBOOK_USER_GEO"));

    // The limit on the count: 100000 passes, 100001 fails first; a closed window is "pifm".
    BatchRules::Draft draft;
    draft.jobName = QStringLiteral("job");
    draft.ticked = 1;
    draft.kindLoaded = true;
    draft.content = QStringLiteral("Hi");
    draft.dayStart = 32400;
    draft.dayEnd = 82800;
    draft.targets = BatchRules::TargetMax;
    EXPECT_FALSE(BatchRules::firstRefusal(leads, draft));
    draft.targets = BatchRules::TargetMax + 1;
    EXPECT_EQ(BatchRules::firstRefusal(leads, draft)->text, S::singleBetchMax(BatchRules::TargetMax));
    draft.targets = 5;
    draft.dayStart = draft.dayEnd = 36000;
    EXPECT_EQ(BatchRules::firstRefusal(leads, draft)->text, S::pifm());
}

TEST(BatchRules, CountsTargetsByTheRowsRule)
{
    struct Case
    {
        const char *text;
        CountRule rule;
        QStringList targets;
    };
    const CountRule links{true, true, true};
    const CountRule phoneLinks{true, false, true};
    const CountRule numbers = specOf(QStringLiteral("BrowserBetchMessageSingleWsPage"))->targets.count;
    const Case cases[] = {
        // A link, an empty line, the same link, a link after a blank, a line without "http".
        {"http://a\n\nhttp://a\n http://b\nwww.c", links, {"http://a"}},
        // "||" inside a line separates; CR LF and LF give the same list.
        {"http://a||http://b\r\nhttp://c", links, {"http://a", "http://b", "http://c"}},
        // The phones keep repeats: two equal lines, an empty one, one without the prefix, a third.
        {"http://x\r\nhttp://x\n\nnope\nhttp://y", phoneLinks, {"http://x", "http://x", "http://y"}},
        // Profile links of the message screen need no "http", but empties and repeats go.
        {"shop/1\nshop/1\n\nhttp://p", {true, true, false}, {"shop/1", "http://p"}},
        // Phone numbers: the marks around the digits go, a line of marks only goes, repeats stay.
        {"+44 (7700) 900-123\r\n - ( )\n447700900123||86 10 1234", numbers,
         {"447700900123", "447700900123", "86101234"}},
        {"+1-202-555-0100\n\n\t12", numbers, {"12025550100", "\t12"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BatchRules::countTargets(QString::fromLatin1(c.text), c.rule), c.targets);
    }
}

// The group-message screen cuts its links, in order, into groups of the field's size.
TEST(BatchRules, GroupsOfTheGroupSize)
{
    struct Case
    {
        const char *size;
        int links;
        QList<int> groups; // the size of each group, in order
    };
    const Case cases[] = {
        {"3", 7, {3, 3, 1}}, {" 2 ", 4, {2, 2}}, {"0", 7, {5, 2}},  {"", 6, {5, 1}},
        {"abc", 5, {5}},     {"10", 3, {3}},     {"-2", 4, {}},     {"3", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.size) + " of " + std::to_string(c.links));
        QStringList links;
        for (int i = 0; i < c.links; ++i)
            links << QStringLiteral("http://l/%1").arg(i);
        const QList<QStringList> groups = groupsOf(links, QString::fromLatin1(c.size));
        QList<int> sizes;
        QStringList joined;
        for (const QStringList &g : groups) {
            sizes << int(g.size());
            joined << g;
        }
        EXPECT_EQ(sizes, c.groups);
        if (!groups.isEmpty()) {
            EXPECT_EQ(joined, links) << "every link once, in order";
        }
    }
}

// The mail screen's address grammar, and what its card counts of a pasted list.
TEST(BatchRules, MailAddressGrammar)
{
    struct Case
    {
        QString text;
        bool ok;
    };
    const QString local64(64, QLatin1Char('a'));
    const QString label63(63, QLatin1Char('b'));
    const Case cases[] = {
        {"ana@example.com", true},
        {"first.last+tag@mail.example.co", true},
        {"o'neil!#$%&*/=?^_`{|}~-@x.example", true},
        {QStringLiteral("jos\u00e9@correo.example"), true},
        {QString::fromUtf8("josé@correo.example"), true},
        {"\"john doe\"@example.com", true},
        {"\"a\\\"b\"@example.com", true},
        {"user@[192.168.0.1]", true},
        {"user@[IPv6:2001:db8::1]", true},
        {local64 + "@example.com", true},
        {local64 + "a@example.com", false},              // a local part of 65
        {"a@" + label63 + ".com", true},
        {"a@" + label63 + "b.com", false},               // a label of 64
        {"plain", false},                                // no at sign
        {"ana@localhost", false},                        // a domain of one label
        {"ana@example.c0m1", false},                     // the last label ends in a digit
        {"ana@-example.com", false},
        {"ana@example-.com", false},
        {"ana@exa_mple.com", false},
        {".ana@example.com", false},
        {"an..a@example.com", false},
        {"ana @example.com", false},
        {"ana@example.com ", false},                     // a blank after it on its line
        {"\"open@example.com", false},
        {"user@[256.1.1.1]", false},
        {"user@[ipv6:not-an-address]", false},
        {"@example.com", false},
        {QString(245, QLatin1Char('a')).insert(60, QLatin1Char('.')) + "@ex.com", false}, // over 254
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(isMailAddress(c.text), c.ok);
    }

    // Two equal valid lines, a line without an at sign and one with a trailing blank: one recipient.
    const Spec &mail = *specOf(QStringLiteral("BrowserBetchOutlookSendPage"));
    const QJsonObject form{{"sendto", "ana@example.com\r\nana@example.com\nnobody\nbob@example.com \n"}};
    EXPECT_EQ(mail.targets.fromForm(form), QStringList{"ana@example.com"});
}

// The number fields: fall-backs for texts that are not numbers, the smaller gap first, and the
// negative and zero values that would break the pacing clamped.
TEST(BatchRules, PacingOfTheFields)
{
    const Spec &host = *specOf(QStringLiteral("BrowserBetchHostPage"));
    struct Case
    {
        const char *min, *max, *daily;
        qint64 wantMin, wantMax, wantDaily;
    };
    const Case cases[] = {
        {"", "", "", 600, 1500, 20},          {"abc", " 100 ", "x", 100, 100, 20},
        {"900", "300", "5", 300, 300, 5},     {"700", "500", "30", 500, 500, 30},
        {"-50", "-10", "-3", 0, 0, 1},        {"10", "20", "0", 10, 20, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.min) + "/" + c.max + "/" + c.daily);
        const Pacing p = BatchRules::pacingOf(
            host, {QString::fromLatin1(c.min), QString::fromLatin1(c.max), QString::fromLatin1(c.daily), 32400, 82800,
                   QStringLiteral("2026-05-01")});
        EXPECT_EQ(p.min, c.wantMin);
        EXPECT_EQ(p.max, c.wantMax);
        EXPECT_EQ(p.dayMax, c.wantDaily);
    }
    EXPECT_EQ(BatchRules::pacingOf(host, {"600", "1800", "30", 32400, 82800, "not a date"}).startDay, 0);
    EXPECT_GT(BatchRules::pacingOf(host, {"600", "1800", "30", 32400, 82800, "2026-05-01"}).startDay, 0);
}

// The checks run in the row's order; an expansion that would be empty is refused too.
TEST(BatchRules, ChecksInTheRowsOrder)
{
    const Spec &host = *specOf(QStringLiteral("BrowserBetchHostPage"));
    const Spec &comment = *specOf(QStringLiteral("AndroidBetchCommentPage"));
    using Draft = BatchRules::Draft;
    const Draft good{3, 32400, 82800, QStringLiteral("job"), 1, true, QStringLiteral("hi"), QString(), QJsonObject(), {}};
    struct Case
    {
        const char *what;
        const Spec &spec;
        Draft draft;
        QString refusal; // empty: goes on
    };
    Draft tooManyAndWindow = good;
    tooManyAndWindow.targets = 100001;
    tooManyAndWindow.dayEnd = 32400;
    Draft limit = good;
    limit.targets = 100000;
    Draft noName = good;
    noName.jobName.clear();
    Draft noDevice = good;
    noDevice.ticked = 0;
    Draft noKind = good;
    noKind.kindLoaded = false;
    Draft noTarget = good;
    noTarget.targets = 0;
    Draft blank = good;
    blank.content = QStringLiteral("  ==sep==\n");
    Draft noContent = good;
    noContent.content.clear();
    const Case cases[] = {
        {"host: window first", host, tooManyAndWindow, S::dayStartEnd()},
        {"phones: the count first", comment, tooManyAndWindow, S::singleBetchMax(100000)},
        {"100000 pass", host, limit, {}},
        {"no name", host, noName, S::pifm()},
        {"no device", comment, noDevice, S::pifm()},
        {"no kind", host, noKind, S::pifm()},
        {"no target: an empty job", host, noTarget, S::pifm()},
        {"blank variants: an empty job", comment, blank, S::pifm()},
        {"no content where it counts", comment, noContent, S::pifm()},
        {"no content where it does not", host, noContent, {}},
        {"all there", comment, good, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<BatchRules::Refusal> refusal = BatchRules::firstRefusal(c.spec, c.draft);
        EXPECT_EQ(refusal ? refusal->text : QString(), c.refusal);
    }
}

// A screen's own check is told as its screen says: page lists that do not line up warn, a
// listening gap under 600 s fails.
TEST(BatchRules, OwnChecksKeepTheirKind)
{
    using Draft = BatchRules::Draft;
    Draft pages{0, 32400, 82800, QStringLiteral("job"), 1, true, QString(), QString(), QJsonObject(), {}};
    pages.form = QJsonObject{{QStringLiteral("names"), QStringLiteral("A\nB")}, {QStringLiteral("cates"), QStringLiteral("x")}};
    const std::optional<BatchRules::Refusal> mismatch =
        BatchRules::firstRefusal(*specOf(QStringLiteral("BrowserBetchPageCreatePage")), pages);
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->text, S::numNotMatch());
    EXPECT_EQ(mismatch->kind, BatchRules::Refusal::Warn);

    Draft listen{1, 32400, 82800, QStringLiteral("job"), 1, true, QStringLiteral("hi"), QString(), QJsonObject(), {}};
    listen.form = QJsonObject{{QStringLiteral("during"), QStringLiteral("30")}};
    const std::optional<BatchRules::Refusal> gap =
        BatchRules::firstRefusal(*specOf(QStringLiteral("BrowserBetchCommentListenPage")), listen);
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->text, S::minSec(600));
    EXPECT_EQ(gap->kind, BatchRules::Refusal::Fail);
}

// The rows' expansions: the links shared out or given to every account, and the configuration
// keys of each kind of task.
TEST(BatchExpand, RowsExpandTheirJob)
{
    const QTimeZone utc = QTimeZone::utc();
    const BetchEnv env{Tools::Clock{utc, QDateTime(QDate(2026, 5, 1), QTime(10, 0), utc)},
                       [](qint64) { return qint64(0); }};
    Job job;
    job.jobId = 9;
    job.kind.id = 66;
    job.kind.cmd = QStringLiteral("DEZE_FACEBOOK_THUMB");
    for (int i = 1; i <= 5; ++i)
        job.targets << QStringLiteral("http://l/%1").arg(i);
    BrowserModel a;
    a.id = 1;
    BrowserModel b;
    b.id = 2;
    job.browsers = {a, b};
    job.pacing = {600, 600, 30, 32400, 82800, 0};
    job.scope = QStringLiteral("one");

    const Spec &host = *specOf(QStringLiteral("BrowserBetchHostPage"));
    job.runMode = QStringLiteral("once");
    TBetchExpand::Expansion once = BatchSubmit::expand(host, job, env);
    ASSERT_EQ(once.tasks.size(), 5);
    QList<qint64> devices;
    for (const CompanyQueueTaskModel &task : once.tasks)
        devices << task.deviceId;
    EXPECT_EQ(devices, (QList<qint64>{1, 1, 1, 2, 2}));
    EXPECT_EQ(QJsonDocument::fromJson(once.tasks.first().config.toUtf8()).object(),
              (QJsonObject{{QStringLiteral("host"), QStringLiteral("http://l/1")}}));
    job.runMode = QStringLiteral("all");
    EXPECT_EQ(BatchSubmit::expand(host, job, env).tasks.size(), 10);

    const Spec &comment = *specOf(QStringLiteral("AndroidBetchCommentPage"));
    AndroidModel phone;
    phone.id = 7;
    job.browsers.clear();
    job.phones = {phone};
    job.content = QStringLiteral("Nice \"post\"");
    job.runMode = QStringLiteral("once");
    const TBetchExpand::Expansion phones = BatchSubmit::expand(comment, job, env);
    ASSERT_EQ(phones.tasks.size(), 5);
    const QJsonObject config = QJsonDocument::fromJson(phones.tasks.first().config.toUtf8()).object();
    EXPECT_EQ(config.value(QStringLiteral("host")).toString(), QStringLiteral("http://l/1"));
    EXPECT_EQ(config.value(QStringLiteral("text")).toString(), QStringLiteral("Nice \"post\""));
    EXPECT_TRUE(config.contains(QStringLiteral("url")));
}
