// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the box manager and a phone's remote screen against box stand-ins on loopback
// and saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder).
// MV_SHOT_LANG picks the interface language. Run it on a display.
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "page/box/box_manager_page.h"
#include "page/box/box_widgets.h"
#include "page/box/launch_log_page.h"
#include "page/box/remote_android.h"
#include "page/box/remote_android_sim.h"
#include "page/box/screen_view.h"
#include "phone_box_fixture.h"
#include "png_bytes.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "shot_support.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

namespace {

QString picture(QColor ground, int seed)
{
    QImage image(313, 540, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.fillRect(0, 0, 313, 28, QColor(20, 20, 20));
    for (int row = 0; row < 7; ++row) {
        p.fillRect(16, 50 + row * 64, 44, 44, QColor(255, 255, 255, 200));
        p.fillRect(72, 54 + row * 64, 120 + (row * 37 + seed) % 110, 14, QColor(250, 250, 250));
        p.fillRect(72, 76 + row * 64, 80 + (row * 53 + seed) % 90, 10, QColor(220, 225, 235));
    }
    p.fillRect(0, 500, 313, 40, QColor(245, 245, 245));
    p.end();
    return QString::fromLatin1(MvTest::pngBytes(image).toBase64());
}

class BoxShot : public BoxTest::BoxFixture
{
};

TEST_F(BoxShot, Save)
{
    MvShot::applyLook();
    const QDir dir = MvShot::folder();
    const QString suffix = MvShot::lang();
    Standin::PhoneBox *second = addBox(QStringLiteral("127.0.0.3"));
    box->containers = {{QStringLiteral("9f2c_1_shop01"), 1, QStringLiteral("running"), {}},
                       {QStringLiteral("9f2c_1_shop02"), 1, QStringLiteral("exited"), {}},
                       {QStringLiteral("9f2c_2_live01"), 2, QStringLiteral("running"), {}},
                       {QStringLiteral("9f2c_3_promo7"), 3, QStringLiteral("exited"), {}},
                       {QStringLiteral("9f2c_3_promo8"), 3, QStringLiteral("running"), {}}};
    box->screenshots = {picture(QColor(59, 89, 152), 3)};
    second->containers = {{QStringLiteral("77aa_1_store"), 1, QStringLiteral("running"), {}}};
    Settings::mips.set({boxIp(), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")});
    BoxSettings::mipSel.set(boxIp());
    BoxSettings::mipIndexs.set(QStringLiteral("1,2,3"));
    AndroidModel phone;
    phone.id = 301;
    phone.uuid = QStringLiteral("c6f0d1");
    phone.name = QStringLiteral("shop01");
    phone.mip = boxIp();
    phone.mnum = 1;
    phone.managerId = 5;
    phone.isOnline = true;
    MvTest::store().android->putRecord(QStringLiteral("301"), phone);

    AndroidMytManager manager;
    manager.resize(1500, 900);
    manager.show();
    ASSERT_TRUE(MvTest::waitUntil([&] { return manager.containerList()->model()->rowCount() == 5; }));
    manager.state().tick(manager.state().containers.at(0), true);
    manager.state().tick(manager.state().containers.at(2), true);
    manager.state().tick(manager.state().containers.at(4), true);
    ASSERT_TRUE(MvTest::waitUntil([&] {
        const auto tiles = manager.previewTiles();
        return tiles.size() == 3 && std::all_of(tiles.begin(), tiles.end(), [](RemoteAndroidSim *t) { return t->view()->hasPicture(); });
    }));
    ASSERT_TRUE(MvTest::waitUntil([&] { return manager.state().online->size() == 3; }));
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(manager.grab().save(dir.filePath(QStringLiteral("box_manager_%1.png").arg(suffix))));
    manager.hide();

    RemoteAndroid remote(phone);
    remote.resize(560, 620);
    remote.show();
    ASSERT_TRUE(MvTest::waitUntil([&] { return remote.view()->hasPicture(); }));
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(remote.grab().save(dir.filePath(QStringLiteral("remote_screen_%1.png").arg(suffix))));
    remote.hide();

    // The launch log: a launch that worked, one that failed, a stop under way, a phone not found.
    const struct
    {
        const char *num, *name, *action, *msg;
        qint64 statue, at;
    } lines[] = {{"1", "shop01", "Launch Start", "", 0, 1767252000},
                 {"1", "shop01", "Launch End", "started", 1, 1767252012},
                 {"3", "promo7", "Launch Start", "", 0, 1767252300},
                 {"3", "promo7", "Launch End", "the container did not boot in time", 2, 1767252360},
                 {"2", "live01", "Stop Start", "", 0, 1767252600},
                 {"0", "", "Launch Start", "", 0, 1767252700}};
    for (const auto &l : lines) {
        SimLaunchModel line;
        line.num = QString::fromLatin1(l.num);
        line.name = QString::fromLatin1(l.name);
        line.ip = line.num == QLatin1String("0") ? QString() : boxIp();
        line.action = QString::fromLatin1(l.action);
        line.msg = QString::fromLatin1(l.msg);
        line.statue = l.statue;
        line.at = l.at;
        MytSimModelExt::addLaunchLine(line);
    }
    AndroidLaunchLog log;
    log.resize(1100, 620);
    log.show();
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(log.grab().save(dir.filePath(QStringLiteral("launch_log_%1.png").arg(suffix))));
    for (ChipButton *b : log.filterButtons())
        if (b->text() == QLatin1String("3"))
            b->click();
    MvTest::spin(std::chrono::milliseconds(200));
    ASSERT_TRUE(log.grab().save(dir.filePath(QStringLiteral("launch_log_position3_%1.png").arg(suffix))));
    log.clearButton()->click();
    MvTest::spin(std::chrono::milliseconds(200));
    ASSERT_TRUE(log.grab().save(dir.filePath(QStringLiteral("launch_log_empty_%1.png").arg(suffix))));
}

} // namespace
