// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the profile-upkeep, befriending, live-viewing, chart and search-visit batch
// screens through the real start-up against the stand-in, fills them as an operator would and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder), in the
// language of MV_SHOT_LANG. Run it on a display.
#include "batch_screen_fixture.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/batch/batch_pages.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class BatchUpkeepShot : public BatchTest::ShotFixture
{
};

TEST_F(BatchUpkeepShot, Save)
{
    const std::initializer_list<BatchTest::ShotAccount> accounts = {
        {921, 2, "FB-1", "Lina Moreau", false, "https://www.facebook.com/lina.moreau", "desk-2", BatchTest::SpringSale},
        {922, 2, "FB-2", "Tom's Garden", false, "https://www.facebook.com/toms.garden", "desk-2", 0},
        {923, 2, "FB-3", "Bike Corner", true, "https://www.facebook.com/bikecorner", "desk-2", BatchTest::SpringSale},
        {924, 2, "FB-4", "", false, "", "desk-2", 0},
        {931, 6, "Search desk 1", "", false, "", "desk-2", BatchTest::SpringSale},
        {932, 6, "Search desk 2", "", false, "", "desk-2", 0},
        {941, 5, "TikTok shop", "shop.daily", false, "", "desk-2", BatchTest::SpringSale},
    };
    putAccounts(accounts);
    signIn();
    Settings::browserIds.set(storeAccounts(accounts));

    auto name = [](BatchFrame *frame, const QString &text) {
        frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(text);
    };

    BatchFrame *info = fromJobList(QStringLiteral("DEZE_FACEBOOK_INFO"), S::betchTaskAdd());
    ASSERT_NE(info, nullptr);
    name(info, QStringLiteral("Spring profiles"));
    info->form().state->setValue(QStringLiteral("sign"),
                                 QStringLiteral("Fresh flowers every day 🌷==sep==Ask us about the spring sale==sep==Open 9-19"));
    info->form().state->setValue(QStringLiteral("place"), QStringLiteral("Lyon, France"));
    Q_EMIT info->form().state->reloaded();
    info->setTicked(921, true);
    info->setTicked(922, true);
    save("batch_upkeep_info");

    BatchFrame *befriend = fromJobList(QStringLiteral("DEZE_FACEBOOK_ADD_FRIENDS"), S::addFriendEach());
    ASSERT_NE(befriend, nullptr);
    name(befriend, QStringLiteral("Warm up the new accounts"));
    befriend->setSelectAll(true);
    save("batch_upkeep_befriend");

    Navigation::go(QStringLiteral("/browser/931/browser_google_seo"));
    BatchFrame *seo = shownFrame();
    ASSERT_NE(seo, nullptr);
    name(seo, QStringLiteral("Spring visits"));
    seo->form().state->setValue(QStringLiteral("keyword"), QStringLiteral("flower shop lyon"));
    seo->form().state->setValue(QStringLiteral("mode"), QStringLiteral("url"));
    seo->form().state->setValue(QStringLiteral("matchText"), QStringLiteral("flowers.example.com"));
    seo->form().state->setValue(QStringLiteral("script"),
                                QJsonArray{QStringLiteral("sleep:5"), QStringLiteral("scroll:800"),
                                           QStringLiteral("click:Spring sale"), QStringLiteral("watting_show:Add to cart:10")});
    Q_EMIT seo->form().state->reloaded();
    save("batch_upkeep_seo");

    BatchFrame *live = fromJobList(QStringLiteral("DEZE_FACEBOOK_LIVE_VIEW"), S::betchTaskAdd());
    ASSERT_NE(live, nullptr);
    live->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))
        ->setPlainText(QStringLiteral("https://www.facebook.com/shop/videos/1001\nhttps://www.facebook.com/shop/videos/1002"));
    name(live, QStringLiteral("Live tonight"));
    live->form().state->setValue(QStringLiteral("content"), QStringLiteral("So pretty!==sep==Hello from Lyon"));
    Q_EMIT live->form().state->reloaded();
    save("batch_upkeep_live");

    BatchFrame *chart = fromJobList(QStringLiteral("DEZE_TIKTOK_CHART_ACCOUNT"), S::betchTaskAdd());
    ASSERT_NE(chart, nullptr);
    chart->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))
        ->setPlainText(QStringLiteral("https://www.tiktok.com/@shop.daily\nhttps://www.tiktok.com/@flowers"));
    name(chart, QStringLiteral("Weekly charts"));
    save("batch_upkeep_chart");
}

} // namespace
