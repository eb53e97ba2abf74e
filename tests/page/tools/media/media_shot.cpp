// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the video mix in the application's window and saves its settings panel with
// a job under way (video_mix.png) and its material panel (video_mix_material.png) into the folder
// in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "kit/list/file_pictures.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "media_fixture.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_targets.h"
#include "page/batch/quenta_auto_publish_create_page.h"
#include "page/tools/quenta/quenta_auto_publish_page.h"
#include "page/tools/quenta/quenta_data_box_page.h"
#include "page/tools/quenta/quenta_screens.h"
#include "shot_support.h"
#include "util/media/media_keys.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// An empty subclass gives the pictures their own suite name while keeping the fixture's setup, so
// media commands go to the fake runner and no real encoding takes place.
class MediaShot : public MediaFixture
{
};

// One long test in which stored data and the open window carry over from picture to picture, so
// the order of the blocks matters. Each ASSERT ends the test at once: the pictures saved before it
// stay on disk, the later ones are not made.
TEST_F(MediaShot, Save)
{
    MvShot::applyLook();
    const QDir dir = MvShot::folder();
    view->resize(1440, 860);
    // The lists are stored before the page is opened, so they are already there when it is built.
    // The jpg has 0 where the clips have 42.3 and 18, and it fills the last field, which the clips
    // leave empty.
    MediaKeys::mixVideo.set({{"beach walk.mp4", 42.3, "/v/beach walk.mp4", ""}, {"harbour.mp4", 18, "/v/harbour.mp4", ""},
                             {"sunset.jpg", 0, "/v/sunset.jpg", "/v/sunset.jpg"}});
    MediaKeys::mixStart.set({{"logo intro.mp4", 3, "/v/logo intro.mp4", ""}});
    MediaKeys::mixMusicAudio.set({{"summer theme.mp3", 120, "/a/summer theme.mp3"}});
    MediaKeys::mixAudio.set({{"voice over.mp3", 14, "/a/voice over.mp3"}});
    MediaKeys::mixOverlay.set({{"brand.png", 0, "/i/brand.png"}});
    // The job under way is only this stored number; no runner is started for it. It goes back to 0
    // before the material panel is taken.
    Settings::videoMixProcess.set(42);
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    // Lets the event loop run, so that pending layout and paint work is done before the window is
    // grabbed.
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("video_mix.png"))));
    Settings::videoMixProcess.set(0);
    auto *panels = page->findChild<AiWidgets::Segments *>("mixPanelSwitch");
    ASSERT_TRUE(panels);
    // Segment 0 is the material panel and segment 1 the settings panel, which the first picture
    // expects to be showing when the page opens.
    QTest::mouseClick(panels->segment(0), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("video_mix_material.png"))));

    // The settings tab chosen and typed into in English, then the interface switched to the
    // pictures' language (Chinese when that is English) while the screen is open
    // (video_mix_switched.png): the texts follow, the tab and what was typed stay.
    const QString shown = Settings::lang.get();
    // The target must differ from English, or the switch below would change nothing: "en" gives
    // "zh", while "de" stays "de".
    const QString target = shown == QLatin1String("en") ? QStringLiteral("zh") : shown;
    Settings::lang.set(QStringLiteral("en"));
    // Storing the language comes first and applyLanguage() follows it, here and at both later
    // changes.
    AppRoot::applyLanguage();
    QTest::mouseClick(panels->segment(1), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(200));
    // The values go in while the interface is English, so the next switch has something to
    // preserve: 12 and 35 should still stand in the picture.
    page->cutField->setText(QStringLiteral("12"));
    page->countField->setText(QStringLiteral("35"));
    Settings::lang.set(target);
    AppRoot::applyLanguage();
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("video_mix_switched.png"))));
    // Back to the language the run began with, since the target may have been "zh" and the
    // remaining pictures should use the chosen one.
    Settings::lang.set(shown);
    AppRoot::applyLanguage();

    // The listing box with three listings, two ticked.
    registerQuentaScreens(ScreenRegistry::instance());
    registerBatchScreens(ScreenRegistry::instance());
    // The folder is deleted when this object goes out of scope, so it lives at test level: the
    // listings hold paths into it, not the images themselves.
    const QTemporaryDir photos;
    const QList<std::tuple<qint64, const char *, const char *>> rows = {
        {41, "Sale", "Three-bedroom house with garden, 180 m², quiet street near the river.\nViewing on weekdays."},
        {38, "Rent", "Bright studio in the old town, furnished, 900 a month."},
        {35, "Rent and Sale", "Sea view flat on the fourth floor with a lift and a parking space."}};
    for (const auto &[id, label, text] : rows) {
        QuentaDataModel l;
        l.id = id;
        // Id 41 becomes "PR-3977".
        l.propertyId = QStringLiteral("PR-%1").arg(id * 97);
        l.propertyLabel = QString::fromLatin1(label);
        // The text holds "²", which takes two bytes in UTF-8; read as Latin-1 it would show as two
        // wrong characters.
        l.quentaInfo = QString::fromUtf8(text);
        // A higher id gets an earlier time, one hour per step, so listing 41 is six hours older
        // than listing 35.
        l.updateAt = 1767313100 - id * 3600;
        // Two photos of the house (painted here), then the tour.
        for (int i = 0; i < 2; ++i) {
            QImage photo(QSize(320, 240), QImage::Format_RGB32);
            // The remainder keeps the hue within 0 to 359, as fromHsv requires. Id 41 gives 1640 %
            // 360 = 200 for its first photo and 290 for its second, so the photos can be told
            // apart.
            photo.fill(QColor::fromHsv((int(id) * 40 + i * 90) % 360, 90, 210));
            QPainter paint(&photo);
            paint.fillRect(QRect(90, 110, 140, 130), QColor::fromHsv((int(id) * 40 + i * 90) % 360, 120, 120));
            // Finishes the drawing before the image is written.
            paint.end();
            const QString path = photos.filePath(QStringLiteral("listing_%1_%2.png").arg(id).arg(i));
            // A photo that could not be written is left out of the listing, and the test goes on.
            if (photo.save(path))
                l.imageListPath << path;
        }
        l.videoListPath = {QStringLiteral("/l/tour.mp4")};
        Boxes::quentaData().put(id, l);
    }
    router->go(QStringLiteral("/ai/quenta_data"));
    QuentaDataBoxPage *box = nullptr;
    // The condition stores its latest lookup in box, which stays null if no such page appeared;
    // the assertion after it catches that.
    waitUntil([&] { return (box = view->findChild<QuentaDataBoxPage *>()) != nullptr && box->isVisible(); });
    ASSERT_TRUE(box);
    box->setSelected(41, true);
    box->setSelected(35, true);
    box->initData();
    MvTest::spin(std::chrono::milliseconds(300));
    // The photos come from the worker, then the cards paint them.
    MvTest::waitUntil([&] { return box->pictures()->reading() == 0; });
    // A reading count of zero only means the files are read; the cards still need event loop time
    // to paint them.
    MvTest::spin(std::chrono::milliseconds(100));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("listing_box.png"))));

    // An auto-publish list with two rules, one switched off.
    QList<qint64> devices;
    // Takes the first three stored browsers, or fewer if there are not that many.
    for (const BrowserModel &b : Boxes::browsers().all())
        if (devices.size() < 3)
            devices << b.id;
    QuentaTaskModel morning;
    morning.name = QStringLiteral("Morning sales");
    morning.propertyLabel = QStringLiteral("Sale");
    morning.min = 3600;
    morning.max = 7200;
    morning.devices = devices;
    morning.cmd = QStringLiteral("DEZE_FACEBOOK_POST");
    morning.position = QStringLiteral("Old Town");
    // The copy shares the devices, command and position of the first rule; only what is set below
    // differs, and run = false makes it the one switched off.
    QuentaTaskModel rentals = morning;
    rentals.name = QStringLiteral("Weekend rentals");
    rentals.propertyLabel = QStringLiteral("Rent");
    rentals.run = false;
    rentals.min = 7200;
    rentals.max = 14400;
    Boxes::quentaTasks().put(QStringLiteral("3f2a9c"), morning);
    Boxes::quentaTasks().put(QStringLiteral("8d41e0"), rentals);
    // The last part of the route is the same string as the cmd of both rules.
    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST"));
    waitUntil([&] {
        auto *list = view->findChild<QuentaAutoPublishPage *>();
        return list && list->isVisible();
    });
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("auto_publish_list.png"))));

    // The account form of the Facebook list, its accounts ticked.
    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish/DEZE_FACEBOOK_POST/create"));
    // Being visible is not enough here: the form must also report its kind as loaded before it is
    // grabbed.
    waitUntil([&] {
        auto *form = view->findChild<QuentaAutoPublishCreatePage *>();
        return form && form->isVisible() && form->kindLoaded();
    });
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("auto_publish_form.png"))));

    // The group list with one rule, and its form with the collected groups.
    QuentaTaskModel groups;
    groups.name = QStringLiteral("Garden groups");
    groups.propertyLabel = QStringLiteral("All");
    groups.min = 43200;
    groups.max = 86400;
    groups.mode = QStringLiteral("group");
    groups.cmd = QStringLiteral("DEZE_FACEBOOK_GROUP_POST");
    groups.position = QStringLiteral("Harbour");
    // Each entry joins a browser id and a group id with "|". The size is read before the append,
    // so browsers 7 and 9 would give "7|10020030" and "9|10020031".
    for (const BrowserModel &b : Boxes::browsers().all())
        if (groups.deviceGroups.size() < 2)
            groups.deviceGroups << QStringLiteral("%1|1002003%2").arg(b.id).arg(groups.deviceGroups.size());
    Boxes::quentaTasks().put(QStringLiteral("51c7aa"), groups);
    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish_group"));
    waitUntil([&] {
        auto *list = view->findChild<QuentaAutoPublishGroupPage *>();
        return list && list->isVisible();
    });
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("auto_publish_group_list.png"))));
    router->go(QStringLiteral("/ai/quenta_data/auto_puiblish_group/create"));
    // The target list loads on its own, so the wait covers it as well as the form.
    waitUntil([&] {
        auto *form = view->findChild<QuentaAutoPublishGroupCreatePage *>();
        return form && form->isVisible() && form->targetList()->loaded();
    });
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("auto_publish_group_form.png"))));

    // Hand publishing of two listings into the groups.
    router->go(QStringLiteral("/ai/quenta_data/hand_puiblish_group/41,35"));
    // Looks through every frame in the window, as a hidden one may be found first. ownList() is
    // tested for null before loaded() is called on it.
    waitUntil([&] {
        for (BatchFrame *f : view->findChildren<BatchFrame *>())
            if (f->isVisible() && f->kindLoaded() && f->ownList() && f->ownList()->loaded())
                return true;
        return false;
    });
    MvTest::spin(std::chrono::milliseconds(300));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("hand_publish_group.png"))));
}

} // namespace
