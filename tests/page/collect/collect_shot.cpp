// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the group member collection of the demo browser device in the application's
// window against the stand-in, with collected rows and a running job, and saves a picture of the
// job page (Log), the result list (Data), the export tab and the export's progress dialog into
// the folder in MV_SHOT_DIR (default: the working folder). Run it on a display.
#include "country_record.h"
#include "hall_shot.h"
#include "kit/collect/facebook_key_gen_box.h"
#include "kit/collect/key_gen_box.h"
#include "kit/collect/map_points_box.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/country_model.h"
#include "page/browser/browser_screens.h"
#include "page/collect/collect_pages.h"
#include "page/routes/screen_registry.h"
#include "page/task/task_screens.h"
#include "util/store/settings.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using CollectShot = HallTest::HallShot;

TEST_F(CollectShot, Save)
{
    openHall();
    // MV_SHOT_KIND picks another kind (its route word in MV_SHOT_ROUTE when that differs), whose
    // rows the running job collects; the pictures are named after MV_SHOT_PREFIX.
    const QString kind = qEnvironmentVariable("MV_SHOT_KIND", QStringLiteral("facebook_group_member"));
    const QString route = qEnvironmentVariable("MV_SHOT_ROUTE", kind);
    const QString prefix = qEnvironmentVariable("MV_SHOT_PREFIX", QStringLiteral("collect"));
    const bool groupMembers = kind == QLatin1String("facebook_group_member");
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    const QStringList names{QStringLiteral("Aisyah Rahman"), QStringLiteral("Tan Wei Ming"), QStringLiteral("Priya Nair"),
                            QStringLiteral("Nguyen Thi Lan"), QStringLiteral("Mohd Faiz"), QStringLiteral("陈美玲")};
    for (int i = 0; i < (groupMembers ? 36 : 0); ++i)
        rows << QJsonObject{{QStringLiteral("id"), 5000 + i},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), kind},
                            {QStringLiteral("device_id"), 301},
                            {QStringLiteral("at"), 1767229200 + i * 97},
                            {QStringLiteral("create_at"), 1767229200 + i * 97},
                            {QStringLiteral("search"), QStringLiteral("KL Home Bakers %1").arg(i % 3 + 1)},
                            {QStringLiteral("desc"), QStringLiteral("https://www.facebook.com/groups/klbakers%1").arg(i % 3 + 1)},
                            {QStringLiteral("account"), names.at(i % names.size())},
                            {QStringLiteral("website"), QStringLiteral("/profile.php?id=1000%1").arg(7300 + i)},
                            {QStringLiteral("join"), QStringLiteral("Joined %1 weeks ago").arg(i % 9 + 1)}};
    if (kind == QLatin1String("facebook_comment_content")) {
        // The comments' picture: a file of the company's library, fetched from the stand-in's store.
        useStandinStore();
        QFile picture(QStringLiteral(":/standin/demo/library/helmet-red.png"));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        const QByteArray content = picture.readAll();
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
        const QString key = QStringLiteral("1001/%1/helmet-red.png").arg(md5);
        server->state().store.objects.insert(key, content);
        server->state().store.files.append(QJsonObject{{QStringLiteral("uid"), 1001}, {QStringLiteral("md5"), md5},
                                                       {QStringLiteral("ext"), QStringLiteral("png")},
                                                       {QStringLiteral("path"), key}});
    }
    const QDir dir = MvShot::folder();
    router->push(QStringLiteral("/browser/301/") + route);
    CollectShellPage *shell = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (shell = view->findChild<CollectShellPage *>()) != nullptr; }));
    CollectJobPage *job = shell->job();
    ASSERT_TRUE(waitUntil([&] { return job->loaded(); }));
    run(job->startStop());
    for (int look = 0; look < (groupMembers ? 4 : 12); ++look)
        run(job->loadQueueData(0));
    if (const QString lang = qEnvironmentVariable("MV_SHOT_SWITCH"); !lang.isEmpty()) {
        // Opened in the first language with the export tab chosen and a date typed, then switched.
        job->selectTab(3);
        job->startField()->setText(QStringLiteral("2026-02-03 04:05:06"));
        MvTest::spin(std::chrono::milliseconds(300));
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
        saveFile(prefix + QStringLiteral("_switched_") + lang + QStringLiteral(".png"), std::chrono::milliseconds(500));
        job->selectTab(2);
        saveFile(prefix + QStringLiteral("_switched_log_") + lang + QStringLiteral(".png"), std::chrono::milliseconds(300));
        return;
    }
    job->selectTab(2);
    saveFile(prefix + QStringLiteral("_job.png"), std::chrono::milliseconds(500));
    // The search kinds' device menu, open: "Delete" in red, its mark and its text.
    if (QToolButton *deviceMenu = shell->deviceMenuButton()) {
        QTest::mouseClick(deviceMenu, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return deviceMenu->menu()->isVisible(); }));
        ASSERT_TRUE(MvShot::saveFile(deviceMenu->menu(), prefix + QStringLiteral("_device_menu.png"),
                                     std::chrono::milliseconds(300)));
        deviceMenu->menu()->close();
    }
    job->selectTab(0);
    saveFile(prefix + QStringLiteral("_setting.png"), std::chrono::milliseconds(500));

    job->selectTab(1);
    ASSERT_TRUE(waitUntil([&] { return job->list() && job->list()->model()->rowCount() > 0; }));
    saveFile(prefix + QStringLiteral("_list.png"), std::chrono::milliseconds(500));
    if (kind == QLatin1String("facebook_comment_content")) {
        // The comments' pictures, further right.
        QTableView *table = job->list()->table()->view();
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        saveFile(prefix + QStringLiteral("_list_pictures.png"), std::chrono::milliseconds(800));
    }
    if (kind == QLatin1String("youtube_account") || kind == QLatin1String("instagram_account")
        || kind.startsWith(QLatin1String("reddit_post_"))) {
        // The bloggers' phones, e-mail marks and times, the accounts' message buttons, or the posts'
        // links, further right.
        QTableView *table = job->list()->table()->view();
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        saveFile(prefix + QStringLiteral("_list_right.png"), std::chrono::milliseconds(500));
    }

    job->selectTab(3);
    job->startField()->setText(QStringLiteral("2026-01-01 00:00:00"));
    job->endField()->setText(QStringLiteral("2026-12-31 00:00:00"));
    saveFile(prefix + QStringLiteral("_export.png"), std::chrono::milliseconds(400));

    // The start field's date picker.
    if (QAction *calendar = job->startField()->findChild<QAction *>(QStringLiteral("collectPickDate"))) {
        calendar->trigger();
        saveFile(prefix + QStringLiteral("_calendar.png"), std::chrono::milliseconds(400));
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("collectCalendar") && widget->isVisible())
                Q_EMIT static_cast<QCalendarWidget *>(widget)->activated(QDate(2026, 1, 1));
        MvTest::spin(std::chrono::milliseconds(200));
    }
    // The fifth tab of the kinds that have one: the builder filled in, the points of a country.
    if (job->tabs()->count() > 4) {
        job->selectTab(4);
        MvTest::spin(std::chrono::milliseconds(300));
        if (auto *builder = dynamic_cast<KeyGenBox *>(job->freshTab())) {
            builder->siteButtons().at(0)->click();
            builder->includeField()->setText(QStringLiteral("bakery"));
            builder->shortLinkButton()->click();
            builder->excludeField()->setText(QStringLiteral("jobs hiring"));
            builder->setDialCode(60);
        }
        if (auto *posts = dynamic_cast<FacebookKeyGenBox *>(job->freshTab())) {
            posts->groupLinkButton()->click();
            posts->setDialCode(60);
        }
        if (auto *points = dynamic_cast<MapPointsBox *>(job->freshTab())) {
            points->choose(MvTest::countryRecord(458, QStringLiteral("Malaysia"), QStringLiteral("MY"), 4.2, 101.97));
        }
        saveFile(prefix + QStringLiteral("_tab5.png"), std::chrono::milliseconds(400));
    }
    if (!groupMembers)
        return;
    // The progress dialog as it shows while the pages are read: each page answers late.
    Standin::Fault slow = Standin::Fault::delayed(std::chrono::milliseconds(2500));
    slow.times = 2;
    server->setFault(QStringLiteral("GET /task/export/query/<kind>/<device>/<phone>/<start>/<end>/<page>/<size>"), slow);
    job->exportExcel(dir.filePath(QStringLiteral("collect_export_demo.xlsx")));
    // The panel while the first page is late.
    QWidget *progress = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        progress = view->window()->findChild<QWidget *>(QStringLiteral("collectExportProgress"));
        return progress && progress->isVisible();
    }));
    ASSERT_TRUE(progress->window()->grab().save(dir.filePath(QStringLiteral("collect_export_progress.png"))));
    ASSERT_TRUE(waitUntil([&] { return !view->window()->findChild<QWidget *>(QStringLiteral("collectExportProgress")); }));
}

} // namespace
