// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the profile-link comment, comment-listening and live-comment copying batch
// screens through the real start-up against the stand-in, from the device pages' tiles, fills
// them as an operator would and saves a picture of each into the folder in MV_SHOT_DIR (default:
// the working folder), in the language of MV_SHOT_LANG. Run it on a display.
#include "batch_screen_fixture.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/batch/batch_pages.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace {

class BatchCommentShot : public BatchTest::ShotFixture
{
};

TEST_F(BatchCommentShot, Save)
{
    const std::initializer_list<BatchTest::ShotAccount> accounts = {
        {.id = 921, .target = 2, .name = "FB-1", .nick = "Lina Moreau", .pubPage = false, .label = BatchTest::SpringSale},
        {.id = 922, .target = 2, .name = "FB-2", .nick = "Tom's Garden", .pubPage = false, .label = 0},
        {.id = 923, .target = 2, .name = "FB-3", .nick = "Bike Corner", .pubPage = true, .label = BatchTest::SpringSale},
        {.id = 924, .target = 2, .name = "FB-4", .nick = "", .pubPage = false, .label = 0},
        {.id = 941, .target = 5, .name = "TikTok shop", .nick = "shop.daily", .pubPage = false, .label = BatchTest::SpringSale},
        {.id = 942, .target = 5, .name = "TikTok flowers", .nick = "flowers.lyon", .pubPage = false, .label = 0},
        {.id = 943, .target = 5, .name = "TikTok brand page", .nick = "", .pubPage = true, .label = BatchTest::SpringSale},
    };
    putAccounts(accounts);
    signIn();
    Settings::browserIds.set(storeAccounts(accounts));


    BatchFrame *home = fromTile(921, "BrowserBetchCommentSinglePage", "DEZE_FACEBOOK_HOME_COMMENT");
    ASSERT_NE(home, nullptr);
    fill(home, QStringLiteral("https://www.facebook.com/anna.becker\nhttps://www.facebook.com/marco.rossi\n"
                              "https://www.facebook.com/julie.martin"),
         QStringLiteral("Spring home comments"));
    home->form().state->setValue(QStringLiteral("content"),
                                 QStringLiteral("Love your garden photos!==sep==Beautiful flowers 🌷"));
    home->form().state->setValue(QStringLiteral("friend"), true);
    home->form().state->setValue(QStringLiteral("msgText"), QStringLiteral("Hi! We have a spring sale this week."));
    Q_EMIT home->form().state->reloaded();
    save("batch_comment_home");

    BatchFrame *listen = fromTile(921, "BrowserBetchCommentListenPage", "DEZE_FACEBOOK_COMMENT_LISTEN");
    ASSERT_NE(listen, nullptr);
    fill(listen, QStringLiteral("https://www.facebook.com/tomsgarden\nhttps://www.facebook.com/bikecorner"),
         QStringLiteral("Watch our pages"));
    save("batch_comment_listen");

    BatchFrame *copy = fromTile(941, "BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT");
    ASSERT_NE(copy, nullptr);
    save("batch_comment_sync_empty");
    fill(copy, QStringLiteral("https://www.tiktok.com/@shop.daily/live\nhttps://www.tiktok.com/@flowers.lyon/live"),
         QStringLiteral("Copy the launch live"));
    copy->form().state->setValue(QStringLiteral("syncText"),
                                 QStringLiteral("https://www.tiktok.com/@brand/live\nhttps://www.tiktok.com/@brand2/live"));
    Q_EMIT copy->form().state->reloaded();
    save("batch_comment_sync");

    BatchFrame *post = fromTile(921, "BrowserBetchCommentSimpleSinglePage", "DEZE_FACEBOOK_POST_COMMENT");
    ASSERT_NE(post, nullptr);
    fill(post, QStringLiteral("https://www.facebook.com/shop/posts/1001\nhttps://www.facebook.com/shop/posts/1002"),
         QStringLiteral("Comment the launch posts"));
    post->form().state->setValue(QStringLiteral("content"), QStringLiteral("Can't wait!==sep==So pretty 😍"));
    Q_EMIT post->form().state->reloaded();
    save("batch_comment_post");

    BatchFrame *live = fromTile(941, "BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT");
    ASSERT_NE(live, nullptr);
    fill(live, QStringLiteral("https://www.tiktok.com/@brand/live"), QStringLiteral("Launch live"));
    live->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello!\nWhere do you ship?==sep==Love it"));
    Q_EMIT live->form().state->reloaded();
    save("batch_comment_live");

    // The lead-fed screen as the collection list hands it over.
    server.state().tables[QStringLiteral("collected_rows")] << QJsonObject{
        {QStringLiteral("id"), 1},         {QStringLiteral("uid"), 1001},
        {QStringLiteral("kind"), QStringLiteral("facebook_user_geo")}, {QStringLiteral("device_id"), 921},
        {QStringLiteral("at"), 1000},      {QStringLiteral("create_at"), 1000},
        {QStringLiteral("search"), "s"},   {QStringLiteral("location"), QStringLiteral("Lyon")},
        {QStringLiteral("website"), QStringLiteral("https://www.facebook.com/lead")}};
    RouteState state;
    state.arguments = {{QStringLiteral("start"), 900},
                       {QStringLiteral("end"), 2000},
                       {QStringLiteral("deviceId"), 921},
                       {QStringLiteral("sourceCmd"), QStringLiteral("FACEBOOK_USER_GEO")},
                       {QStringLiteral("taskCmd"), QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT")}};
    std::unique_ptr<QWidget> leads(ScreenRegistry::instance().build(QStringLiteral("BrowserBetchCommentPage"), state));
    auto *frame = qobject_cast<BatchFrame *>(leads.get());
    ASSERT_NE(frame, nullptr);
    leads->resize(1100, 720);
    leads->show();
    ASSERT_TRUE(waitUntil([&] { return frame->kindLoaded() && frame->leadCountLoaded(); }));
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Geo leads"));
    ASSERT_TRUE(MvShot::save(leads.get(), QStringLiteral("batch_comment_leads")));
}

} // namespace
