// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the profile-upkeep, befriending, live-viewing, chart and search-visit batch
// screens through the real start-up against the stand-in, fills them as an operator would and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder), in the
// language of MV_SHOT_LANG. Run it on a display.
#include "batch_screen_fixture.h"

#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/batch/batch_pages.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/settings.h"
#include "kit/theme/theme.h"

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
    struct Account
    {
        qint64 id;
        qint64 target;
        const char *name;
        const char *nick;
        bool pubPage;
        const char *home;
    };
    const Account accounts[] = {
        {921, 2, "FB-1", "Lina Moreau", false, "https://www.facebook.com/lina.moreau"},
        {922, 2, "FB-2", "Tom's Garden", false, "https://www.facebook.com/toms.garden"},
        {923, 2, "FB-3", "Bike Corner", true, "https://www.facebook.com/bikecorner"},
        {924, 2, "FB-4", "", false, ""},
        {931, 6, "Search desk 1", "", false, ""},
        {932, 6, "Search desk 2", "", false, ""},
        {941, 5, "TikTok shop", "shop.daily", false, ""},
    };
    for (const Account &a : accounts)
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), a.id},          {QStringLiteral("uid"), 1001},
            {QStringLiteral("target"), a.target},  {QStringLiteral("uuid"), QStringLiteral("s-%1").arg(a.id)},
            {QStringLiteral("name"), a.name},      {QStringLiteral("nick"), QString::fromUtf8(a.nick)},
            {QStringLiteral("pub_page"), a.pubPage}, {QStringLiteral("home"), a.home},
            {QStringLiteral("host"), QStringLiteral("desk-2")}, {QStringLiteral("label"), a.id % 2 ? 7001 : 0}};
    signIn();
    LabelModel spring;
    spring.id = 7001;
    spring.name = QStringLiteral("Spring sale");
    MvTest::store().label->replaceAll({{QStringLiteral("7001"), QVariant::fromValue(spring)}});
    QList<qint64> ids;
    for (const Account &a : accounts) {
        BrowserModel b;
        b.id = a.id;
        b.uuid = QStringLiteral("s-%1").arg(a.id);
        b.target = a.target;
        b.name = QString::fromLatin1(a.name);
        b.nick = QString::fromUtf8(a.nick);
        b.pubPage = a.pubPage;
        b.home = QString::fromLatin1(a.home);
        b.host = QStringLiteral("desk-2");
        b.label = a.id % 2 ? 7001 : 0;
        MvTest::store().browser->putRecord(QString::number(b.id), b);
        ids << b.id;
    }
    Settings::browserIds.set(ids);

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
