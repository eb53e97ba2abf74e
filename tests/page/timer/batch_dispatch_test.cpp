// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "page/timer/batch_dispatch.h"
#include "service/launcher/browser_targets.h"

#include <generated/l10n.h>

#include <QSet>
#include <gtest/gtest.h>

using namespace BatchDispatch;

namespace {

struct Case
{
    const char *command;
    QList<QPair<MessageText, const char *>> extras; // label and screen, in bar order
    const char *create;                             // nullptr: outside the table
    MessageText createText = &S::betchTaskAdd;
};

QString screens(const QList<Launch> &launches)
{
    QStringList out;
    for (const Launch &l : launches)
        out << l.label() + QLatin1Char('>') + l.screen;
    return out.join(QLatin1Char('|'));
}

} // namespace

// The title-bar controls and the create control's screen of each kind of command: one row per
// distinct behaviour of the table, the first matching row winning.
TEST(BatchDispatch, ControlsAndScreenOfEachCommand)
{
    const Case cases[] = {
        {"WS_SEND_MESSAGE",
         {{&S::betchTaskAddGroup, "BrowserBetchWsGroupPostPage"}, {&S::betchWsTask, "BrowserBetchWsContactPostPage"}},
         "BrowserBetchMessageSingleWsPage",
         &S::betchTaskAddPerson},
        {"DEZE_FACEBOOK_MESSENGER",
         {{&S::friendMessage, "BrowserBetchFbFriendMessagePage"}, {&S::betchTaskAddPhone, "AndroidBetchMessagePage"}},
         "BrowserBetchMessageSinglePage"},
        {"DEZE_FACEBOOK_ADD_FRIENDS",
         {{&S::addFriendEach, "BrowserBetchAddFriendPage"}, {&S::betchTaskAddPhone, "AndroidBetchHostPage"}},
         "BrowserBetchHostSimpleSplitPage"},
        {"DEZE_INSTAGRAM_MESSAGE", {{&S::friendMessage, "BrowserBetchContactMessagePage"}},
         "BrowserBetchMessageSinglePage"},
        // Row 2 holds the reel before row 3 could: the first row wins.
        {"DEZE_FACEBOOK_POST_REEL", {{&S::betchTaskAddPhone, "AndroidBetchPostPage"}}, "BrowserBetchPostPage"},
        {"DEZE_FACEBOOK_POST", {{&S::betchTaskAddPhone, "AndroidBetchPostPage"}}, "BrowserBetchPostPositionPage"},
        {"DEZE_FACEBOOK_GROUP_POST", {{&S::betchTaskAddPhone, "AndroidBetchGroupPostPositionPage"}},
         "BrowserBetchGroupPostPositionPage"},
        {"DEZE_TIKTOK_HEART", {{&S::betchTaskAddPhone, "AndroidBetchFollowPage"}}, "BrowserBetchHostPage"},
        {"DEZE_INSTAGRAM_INFO", {{&S::betchTaskAddPhone, "AndroidBetchHostInfoPage"}}, "BrowserBetchHostInfoPage"},
        {"DEZE_INSTAGRAM_COMMENT", {{&S::betchTaskAddPhone, "AndroidBetchCommentPage"}},
         "BrowserBetchCommentSimpleSinglePage"},
        {"DEZE_INSTAGRAM_HOME_COMMENT", {{&S::betchTaskAddPhone, "AndroidBetchCommentSinglePage"}},
         "BrowserBetchCommentSinglePage"},
        {"DEZE_SHOPEE_MESSAGE", {{&S::betchTaskAddPhone, "AndroidBetchShopeeMessagePage"}},
         "BrowserBetchMessageSinglePage"},
        {"DEZE_TIKTOK_ROBOT", {}, "TimerTaskRobotPage"},
        {"DEZE_TIKTOK_MESSAGE", {}, "AndroidBetchMessageSinglePage"},
        {"DEZE_YOUTUBE_LIVE_COMMENT", {}, "BrowserBetchLiveCommentPage"},
        {"DEZE_OUTLOOK_SEND", {}, "BrowserBetchOutlookSendPage"},
        // Outside the table: a phone control may still show, but the create control has no screen.
        {"DEZE_TIKTOK_FOLLOW", {{&S::betchTaskAddPhone, "AndroidBetchFollowPage"}}, nullptr},
        {"DEZE_YOUTUBE_ROBOT", {}, nullptr},
        {"DEZE_LINKEDIN_ROBOT", {}, nullptr},
        {"", {}, nullptr},
    };
    for (const Case &c : cases) {
        const QString command = QString::fromLatin1(c.command);
        SCOPED_TRACE(c.command);
        QList<Launch> expected;
        for (const auto &[label, screen] : c.extras)
            expected << Launch{label, QString::fromLatin1(screen), {}};
        EXPECT_EQ(screens(extraControls(command)), screens(expected));
        EXPECT_EQ(createLabel(command)(), c.createText());
        const std::optional<Launch> create = createScreen(command);
        ASSERT_EQ(create.has_value(), c.create != nullptr);
        if (create) {
            EXPECT_EQ(create->screen, QString::fromLatin1(c.create));
        }
    }
}

TEST(BatchDispatch, ScreensGetTheCommandOrTheirFixedOne)
{
    EXPECT_EQ(createScreen(QStringLiteral("DEZE_VK_POST"))->arguments,
              (QVariantMap{{QStringLiteral("cmd"), QStringLiteral("DEZE_VK_POST")}}));
    EXPECT_EQ(createScreen(QStringLiteral("DEZE_TIKTOK_MESSAGE"))->arguments.value(QStringLiteral("cmd")),
              QStringLiteral("DEZE_TIKTOK_MESSAGE"));
    const Launch friends = extraControls(QStringLiteral("DEZE_FACEBOOK_MESSENGER")).first();
    EXPECT_EQ(friends.arguments.value(QStringLiteral("target")).toLongLong(), 2);
    EXPECT_EQ(friends.arguments.value(QStringLiteral("hostPrefix")).toString(),
              QStringLiteral("https://www.facebook.com/profile.php?id="));
    EXPECT_EQ(extraControls(QStringLiteral("DEZE_INSTAGRAM_MESSAGE")).first().arguments.value(QStringLiteral("hostPrefix")),
              QStringLiteral("https://www.instagram.com/"));
    EXPECT_EQ(extraControls(QStringLiteral("DEZE_FACEBOOK_GROUP_POST")).first().arguments.value(QStringLiteral("cmd")),
              QStringLiteral("DEZE_FACEBOOK_GROUP_POST"));
}

// Every command of the table opens a screen, each command once.
TEST(BatchDispatch, TheTableHolds99Commands)
{
    const QStringList known = knownCommands();
    EXPECT_EQ(known.size(), 99);
    EXPECT_EQ(QSet<QString>(known.cbegin(), known.cend()).size(), known.size());
    for (const QString &command : known)
        EXPECT_TRUE(createScreen(command).has_value()) << command.toStdString();
}

TEST(BatchDispatch, PlatformCodeOfACommand)
{
    const QPair<const char *, qint64> cases[] = {
        {"WS_SEND_MESSAGE", 1},         {"DEZE_WHATSAPP_X", 1},    {"DEZE_FACEBOOK_ROBOT", 2},
        {"DEZE_INSTAGRAM_ROBOT", 3},    {"DEZE_LINKEDIN_ROBOT", 4}, {"DEZE_TIKTOK_ROBOT", 5},
        {"DEZE_YOUTUBE_ROBOT", 7},      {"DEZE_REDDIT_ROBOT", 8},   {"DEZE_TWITTER_ROBOT", 9},
        {"DEZE_THREADS_ROBOT", 11},     {"DEZE_VK_ROBOT", 12},      {"DEZE_PINTEREST_ROBOT", 15},
        {"DEZE_ZALO_X", 16},            {"DEZE_AMAZON_X", 17},      {"DEZE_GOOGLE_SEO", 6},
        {"DEZE_DOUYIN_ROBOT", 6},
    };
    for (const auto &[command, code] : cases)
        EXPECT_EQ(BrowserExt::cmdToTarget(QString::fromLatin1(command)), code) << command;
}
