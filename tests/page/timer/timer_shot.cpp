// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the batch-job list, the Facebook robot, the account statistics and the product
// list and entry in the application's window against the stand-in, and saves a picture of each into the
// folder in MV_SHOT_DIR (default: the working folder). Run it on a display.
#include "hall_shot.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/routes/screen_registry.h"
#include "page/store/fb_host_page.h"
#include "page/store/product_create_page.h"
#include "page/store/product_list_page.h"
#include "page/store/product_publish_page.h"
#include "page/store/store_pages.h"
#include "page/timer/robot_panel.h"
#include "page/timer/tiktok_account_chart.h"
#include "page/timer/timer_robot_page.h"
#include "page/timer/timer_screens.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QPainter>
#include <QToolButton>

namespace {

using TimerShot = HallTest::HallShot;

TEST_F(TimerShot, Save)
{
    openHall();
    const QDir dir = MvShot::folder();

    router->go(QStringLiteral("/timerTask/DEZE_FACEBOOK_POST"));
    TimerTaskListPage *jobs = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (jobs = view->findChild<TimerTaskListPage *>()) && jobs->jobs().size() == 4; }));
    saveFile(QStringLiteral("batch_job_list.png"), std::chrono::milliseconds(600));
    // A command no batch screen builds: its create control makes an empty job.
    router->go(QStringLiteral("/timerTask/DEZE_FACEBOOK_SEND"));
    TimerTaskListPage *plain = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        plain = nullptr;
        for (TimerTaskListPage *p : view->findChildren<TimerTaskListPage *>())
            if (p->isVisible() && p->command() == QLatin1String("DEZE_FACEBOOK_SEND"))
                plain = p;
        return plain != nullptr;
    }));
    plain->create();
    saveFile(QStringLiteral("batch_job_empty_add.png"), std::chrono::milliseconds(600));
    plain->pop();

    // Three Facebook accounts for the robot, one of them a public page, two with a label.
    LabelModel spring;
    spring.id = 7001;
    spring.name = QStringLiteral("Spring sale");
    MvTest::store().label->replaceAll({{QStringLiteral("7001"), QVariant::fromValue(spring)}});
    const char *nicks[] = {"Lina Moreau", "Tom's Garden", "Bike Corner"};
    QList<qint64> ids;
    for (int i = 0; i < 3; ++i) {
        BrowserModel b;
        b.id = 901 + i;
        b.name = QStringLiteral("FB-%1").arg(i + 1);
        b.nick = QString::fromUtf8(nicks[i]);
        b.target = 2;
        b.isOnline = i != 1;
        b.pubPage = i == 2;
        b.label = i == 1 ? 0 : 7001;
        b.market = true;
        b.location = i == 0 ? QStringLiteral("Austin, Texas") : QString();
        MvTest::store().browser->putRecord(QString::number(b.id), b);
        ids << b.id;
    }
    Settings::browserIds.set(ids);
    router->go(QStringLiteral("/robot/facebook"));
    TimerRobotPage *robot = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (robot = view->findChild<TimerRobotPage *>()) != nullptr; }));
    robot->setDeviceKind(2);
    ASSERT_TRUE(waitUntil([&] { return robot->panel()->kinds().size() == 4; }));
    robot->panel()->setKindOn(62, true);
    robot->panel()->setKindOn(63, true);
    robot->panel()->setDeviceSelected(901, true);
    robot->panel()->setDeviceSelected(903, true);
    saveFile(QStringLiteral("robot_panel.png"), std::chrono::milliseconds(600));

    // A day of statistics of a dozen accounts and their videos.
    const qint64 today = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    server->state().tiktokAccounts.clear();
    server->state().tiktokVideos.clear();
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("shop.%1").arg(QChar(u'a' + i));
        server->state().tiktokAccounts << QJsonObject{{QStringLiteral("id"), i + 1},        {QStringLiteral("uid"), 1001},
                                                      {QStringLiteral("name"), name},       {QStringLiteral("following"), 40 + i * 9},
                                                      {QStringLiteral("followers"), 800 + (i * 577) % 4100},
                                                      {QStringLiteral("likes"), 9000 + i * 1300}, {QStringLiteral("at"), today + 60}};
        server->state().tiktokVideos << QJsonObject{{QStringLiteral("id"), i + 1}, {QStringLiteral("uid"), 1001},
                                                    {QStringLiteral("name"), name},
                                                    {QStringLiteral("url"), QStringLiteral("https://www.tiktok.com/@%1/video/74%2").arg(name).arg(1000 + i)},
                                                    {QStringLiteral("plays"), 3000 + i * 811}, {QStringLiteral("like"), 120 + i * 17},
                                                    {QStringLiteral("comment"), 4 + i}, {QStringLiteral("collect"), i * 3},
                                                    {QStringLiteral("at"), today + 60}};
    }
    router->go(QStringLiteral("/chart/tiktok_account_info"));
    TikTokAccountChart *chart = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (chart = view->findChild<TikTokAccountChart *>()) != nullptr; }));
    run(chart->refresh());
    ASSERT_EQ(chart->totals().accounts, 12);
    saveFile(QStringLiteral("account_chart.png"), std::chrono::milliseconds(600));

    // Photos of the catalogue, already in the download cache.
    const QColor shades[] = {QColor(0xE5, 0x73, 0x73), QColor(0x64, 0xB5, 0xF6), QColor(0x81, 0xC7, 0x84)};
    QStringList digests;
    for (int i = 0; i < 3; ++i) {
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(shades[i]);
        QPainter paint(&photo);
        paint.setPen(Qt::white);
        QFont big = paint.font();
        big.setPixelSize(64);
        paint.setFont(big);
        paint.drawText(photo.rect(), Qt::AlignCenter, QString::number(i + 1));
        paint.end();
        const QString digest = QStringLiteral("5f0c%1").arg(i, 28, 10, QLatin1Char('0'));
        const QString path = dir.filePath(QStringLiteral("photo-%1.png").arg(i));
        photo.save(path);
        Settings::autoFile(QStringLiteral("static"), digest).set(path);
        digests << digest;
    }
    for (QJsonObject &product : server->state().tables[QStringLiteral("fb_products")])
        product[QStringLiteral("imgs")] = product.value(QStringLiteral("id")).toInt() == 1 ? digests.join(QLatin1Char(','))
                                                                                           : digests.last();
    router->go(QStringLiteral("/store/fb_product_list"));
    ProductListPage *products = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (products = view->findChild<ProductListPage *>()) != nullptr
                                       && products->list()->state().total >= 2; }));
    saveFile(QStringLiteral("product_list.png"), std::chrono::milliseconds(600));

    // The batch publishing screen with every listed product and the marketplace account chosen.
    for (auto &p : products->list()->state().items)
        p.selected = true;
    products->distribute();
    ProductPublishPage *publish = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (publish = view->findChild<ProductPublishPage *>()) != nullptr; }));
    MarketAccount shop;
    shop.id = 901;
    shop.nick = QString::fromUtf8(nicks[0]);
    shop.location = QStringLiteral("Austin, Texas");
    publish->setAccounts({shop});
    saveFile(QStringLiteral("product_publish.png"), std::chrono::milliseconds(600));

    for (qint64 status : {0, 0, 1})
        server->state().tables[QStringLiteral("queue_tasks")]
            << QJsonObject{{QStringLiteral("id"), 9100 + server->state().tables[QStringLiteral("queue_tasks")].size()},
                           {QStringLiteral("uid"), 1001},
                           {QStringLiteral("status"), status},
                           {QStringLiteral("target"), 2},
                           {QStringLiteral("device_id"), 901},
                           {QStringLiteral("task_cmd"), QStringLiteral("DEZE_FACEBOOK_STORE_PUBLISH")}};
    server->state().tables[QStringLiteral("browsers")]
        << QJsonObject{{QStringLiteral("id"), 901}, {QStringLiteral("uid"), 1001}, {QStringLiteral("uuid"), QStringLiteral("b-901")},
                       {QStringLiteral("target"), 2}, {QStringLiteral("name"), QStringLiteral("FB-1")}};
    // Opened as the operator does: a tap on the account's card.
    StoreBoxPage *store = view->findChild<StoreBoxPage *>();
    ASSERT_TRUE(store);
    store->accounts()->tap(901);
    MvTest::spin(std::chrono::milliseconds(500));
    saveFile(QStringLiteral("product_manager.png"), std::chrono::milliseconds(600));

    // The product entry with two photos picked.
    router->go(QStringLiteral("/store/fb_create"));
    ProductCreatePage *entry = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (entry = view->findChild<ProductCreatePage *>()) != nullptr; }));
    entry->setPhotos({dir.filePath(QStringLiteral("photo-0.png")), dir.filePath(QStringLiteral("photo-1.png"))});
    ASSERT_TRUE(waitUntil([&] { return !entry->slotButton(1)->icon().isNull(); }));
    saveFile(QStringLiteral("product_create.png"), std::chrono::milliseconds(600));
}

} // namespace
