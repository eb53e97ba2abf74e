// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fixture.h"
#include "kit/list/file_pictures.h"
#include "kit/theme/theme.h"
#include "kit/widgets/toggle_switch.h"
#include "page/tools/media/media_card_grid.h"
#include "page/tools/media/media_cards.h"
#include "util/media/media_keys.h"
#include "util/media/video_mix.h"
#include "util/store/settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

class VideoMixPageTest : public MediaFixture
{
protected:
    void TearDown() override
    {
        S::load(S::localeForLang(QStringLiteral("en")));
        MediaFixture::TearDown();
    }
};

// Every text the screen shows (labels, buttons, tips), sorted: creation order differs between a
// screen built once and one whose panel was drawn again.
QStringList visibleTexts(QWidget *root)
{
    // Panels drawn again leave their old widgets to a later deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            out << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out << button->text();
        if (!w->toolTip().isEmpty())
            out << w->toolTip();
    }
    out.sort();
    return out;
}

// Open while the language changes, the screen reads as one built in the new language, in both
// panels, and keeps what was typed, ticked and chosen.
TEST_F(VideoMixPageTest, FollowsALanguageSwitchAndKeepsItsState)
{
    MediaKeys::mixVideo.set({{"a.mp4", 4, "/m/a.mp4", ""}});
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    page->cutField->setText("7");
    page->findChild<QCheckBox *>("mixAddEnd")->setChecked(false);
    auto *panels = page->findChild<AiWidgets::Segments *>("mixPanelSwitch");
    ASSERT_TRUE(panels);
    const auto fresh = [&] {
        auto built = std::make_unique<CutVideoMixPage>();
        settle();
        return visibleTexts(built.get());
    };
    const QStringList english = visibleTexts(page);
    EXPECT_TRUE(english.contains(" Start mixed cutting"));

    for (const char *lang : {"zh", "ms", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        settle();
        EXPECT_EQ(visibleTexts(page).join('|').toStdString(), fresh().join('|').toStdString());
        EXPECT_TRUE(visibleTexts(page).contains(QStringLiteral(" ") + S::startCutMix()));
        EXPECT_TRUE(visibleTexts(page).contains(S::genSetting()));
        EXPECT_TRUE(visibleTexts(page).contains(S::stoped()));
        EXPECT_TRUE(visibleTexts(page).contains(S::mixNotice()));
        EXPECT_TRUE(visibleTexts(page).contains(S::videoCutDuring()));
    }
    S::load(S::localeForLang(QStringLiteral("zh")));
    settle();
    EXPECT_EQ(visibleTexts(page).filter(QStringLiteral("开始混剪")).size(), 1);
    EXPECT_EQ(page->cutField->text(), "7");
    EXPECT_FALSE(page->addEnd);
    EXPECT_FALSE(page->findChild<QCheckBox *>("mixAddEnd")->isChecked());
    EXPECT_EQ(panels->chosen(), 1);

    // The material panel, chosen and then switched under.
    panels->choose(0);
    settle();
    S::load(S::localeForLang(QStringLiteral("en")));
    settle();
    EXPECT_EQ(panels->chosen(), 0);
    EXPECT_EQ(visibleTexts(page).join('|').toStdString(), fresh().join('|').toStdString());
    EXPECT_TRUE(visibleTexts(page).contains(S::bgVideo()));
    EXPECT_EQ(page->cutField->text(), "7");
}

TEST_F(VideoMixPageTest, OpensFromTheToolBoxWithItsStartingState)
{
    MediaKeys::mixVideo.set({{"a.mp4", 4, "/m/a.mp4", ""}});
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsClearAll(page, "mixClear"));
    EXPECT_EQ(page->cutField->text(), "5");
    EXPECT_EQ(page->splitField->text(), "3");
    EXPECT_EQ(page->widthField->text(), "1080");
    EXPECT_EQ(page->heightField->text(), "1920");
    EXPECT_EQ(page->countField->text(), "200");
    EXPECT_EQ(page->volumeField->text(), "0.1");
    // the frame's fields lead the panel; the five whole-number fields carry the numbers icon
    settle();
    const QList<QLineEdit *> order = {page->widthField, page->heightField, page->cutField, page->splitField, page->countField, page->volumeField};
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order.at(i)->objectName().toStdString());
        if (i > 0)
            EXPECT_LT(order.at(i - 1)->mapTo(page, QPoint()).y(), order.at(i)->mapTo(page, QPoint()).y());
        EXPECT_EQ(order.at(i)->actions().size(), order.at(i) == page->volumeField ? 0 : 1);
    }
    EXPECT_EQ(page->materials().videos.size(), 1);
    EXPECT_TRUE(page->addStart && page->addEnd && page->addOverlay);
    for (const char *name : {"mixAddStart", "mixAddEnd", "mixAddOverlay"}) {
        auto *on = dynamic_cast<ToggleSwitch *>(page->findChild<QCheckBox *>(name));
        ASSERT_TRUE(on) << name << " is a switch";
        EXPECT_TRUE(on->isChecked()) << name;
    }
    auto *transition = page->findChild<QToolButton *>("mixTransition");
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->text(), S::random());
    // the menu's arrow stands beside the name, not over its end, whatever name is shown
    for (const QString &name : Media::transitions())
        EXPECT_GE(transition->width(), transition->fontMetrics().horizontalAdvance(name) + 30) << name.toStdString();
    EXPECT_EQ(Settings::box().get("exportAudio").toString(), "cutMut");
    // a transition chosen stays chosen
    transition->menu()->actions().at(38)->trigger();
    EXPECT_EQ(page->transition, std::optional<QString>("dissolve"));
    EXPECT_EQ(transition->text(), "dissolve");
}

TEST_F(VideoMixPageTest, StartReadsTheFieldsAndRefusesWhileAJobRuns)
{
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    answerFolders(page);
    // cancelled: nothing starts, nothing is written
    run(page->startCutMix());
    EXPECT_EQ(foldersAsked, 1);
    EXPECT_FALSE(page->lastJob);
    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);

    MvTest::TempFolder out;
    folderAnswer = out.path();
    page->volumeField->setText("abc");
    page->widthField->setText("wide");
    page->countField->setText("0");
    page->findChild<QCheckBox *>("mixAddEnd")->setChecked(false);
    run(page->startCutMix());
    ASSERT_TRUE(page->lastJob);
    EXPECT_EQ(page->lastJob->volume, 0.1);
    EXPECT_EQ(page->lastJob->width, 1080);
    EXPECT_EQ(page->lastJob->videoNum, 0);
    EXPECT_FALSE(page->lastJob->addEnd);
    EXPECT_EQ(page->lastJob->outDir, out.path());
    waitUntil([] { return Settings::videoMixProcess.get() == 100.0; });
    waitUntil([&] { return page->findChild<QLabel *>("mixProgressText")->text() == "100.0%"; });

    // a running job: the start is refused before the folder is asked for
    page->volumeField->setText("1");
    Settings::videoMixProcess.set(40);
    run(page->startCutMix());
    EXPECT_EQ(foldersAsked, 2);
    EXPECT_EQ(page->lastJob->volume, 0.1);

    // the stop writes 0 and ends only the shared runner's run, with the termination signal
    const int kills = fake.kills;
    const int terminations = fake.terminations;
    QTest::mouseClick(page->findChild<QToolButton *>("mixStop"), Qt::LeftButton);
    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);
    EXPECT_EQ(fake.terminations, terminations + 1);
    EXPECT_EQ(fake.kills, kills);
    waitUntil([&] { return page->findChild<QLabel *>("mixProgressText")->text() == S::stoped(); });
    run(page->startCutMix());
    EXPECT_EQ(foldersAsked, 3);
    EXPECT_EQ(page->lastJob->volume, 1.0);
}

// Stop, then Start while the stopped job still waits in a run: the new job is refused until the
// stopped one has returned, and the stopped one runs nothing more and writes no progress.
TEST_F(VideoMixPageTest, AStoppedJobCountsAsRunningUntilItsWorkReturns)
{
    MediaKeys::mixVideo.set({{"a.mp4", 4, "/m/a.mp4", ""}, {"b.mp4", 4, "/m/b.mp4", ""}});
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    MvTest::TempFolder out;
    folderAnswer = out.path();
    answerFolders(page);
    bool holding = true;
    fake.hold = [&](const QStringList &command) { return holding && command.contains("/m/a.mp4"); };
    run(page->startCutMix());
    ASSERT_EQ(foldersAsked, 1);
    ASSERT_TRUE(waitUntil([&] { return fake.commands.size() == 1; }));

    QTest::mouseClick(page->findChild<QToolButton *>("mixStop"), Qt::LeftButton);
    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);
    EXPECT_TRUE(Media::videoMixRunning()) << "the stopped job has not returned";
    run(page->startCutMix());
    EXPECT_EQ(foldersAsked, 1) << "refused before the folder is asked for";
    EXPECT_EQ(toastText(), S::mixRunning());

    // The stopped job's run returns: it starts nothing more and leaves the key at 0.
    holding = false;
    ASSERT_TRUE(waitUntil([] { return !Media::videoMixRunning(); }));
    EXPECT_EQ(fake.commands.size(), 1);
    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);

    fake.commands.clear();
    page->countField->setText("1");
    run(page->startCutMix());
    EXPECT_EQ(foldersAsked, 2);
    ASSERT_TRUE(waitUntil([] { return Settings::videoMixProcess.get() == 100.0; }));
    EXPECT_FALSE(Media::videoMixRunning());
    EXPECT_TRUE(QFile::exists(out.file("video_0.mp4")));
}

// The ring is 80 in radius to the middle of its 10-wide line, filled clockwise from the top to
// value / 100: at 50 its right side is filled and its left side is the bare track.
TEST_F(VideoMixPageTest, ProgressRingIsEightyInRadiusAndTenWide)
{
    MixProgressRing ring;
    ring.setValue(50);
    QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ring.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const int cx = ring.width() / 2;
    const int cy = ring.height() / 2;
    struct Side
    {
        const char *name;
        int step;
        QColor colour;
    };
    for (const Side &side : {Side{"right, filled", 1, Theme::Primary}, Side{"left, bare", -1, Theme::Line}}) {
        SCOPED_TRACE(side.name);
        int first = -1, last = -1;
        for (int d = 1; d < cx; ++d) {
            if (qAlpha(image.pixel(cx + side.step * d - (side.step < 0 ? 1 : 0), cy)) > 127) {
                if (first < 0)
                    first = d;
                last = d;
            }
        }
        ASSERT_GT(first, 0);
        EXPECT_NEAR((first + last + 1) / 2.0, 80, 1); // the middle of the painted run
        EXPECT_NEAR(last - first + 1, 10, 1);
        const QColor middle = image.pixelColor(cx + side.step * 80 - (side.step < 0 ? 1 : 0), cy);
        EXPECT_EQ(middle.rgb(), side.colour.rgb());
    }
}

TEST_F(VideoMixPageTest, MissingProgramsAreToldBeforeTheFolder)
{
    Media::setProgramsForTest(Media::Programs{tools.file("none/ffmpeg"), tools.file("none/ffprobe")});
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    int asked = 0;
    page->pickFolder = [&](QWidget *) -> QCoro::Task<QString> {
        ++asked;
        co_return tools.path();
    };
    run(page->startCutMix());
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(page->lastJob);
}

TEST_F(VideoMixPageTest, MaterialPanelAddsClearsAndIsRemembered)
{
    MediaKeys::config.set("material");
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    fake.durations.insert("/m/a.mp4", 12.5);
    // The overlay stands over the whole pick: it goes once every file is probed, before the list
    // is stored.
    QStringList overlay;
    page->materials().showLoading = [&] { overlay << QStringLiteral("shown"); };
    page->materials().dismissLoading = [&] {
        overlay << QStringLiteral("gone with %1 of %2 stored")
                       .arg(page->materials().videos.size())
                       .arg(MediaKeys::mixVideo.get().size());
    };
    // A cancelled pick shows and removes the overlay too, and stores the list unchanged.
    page->pickFiles = [](QWidget *, const QString &) -> QCoro::Task<QStringList> { co_return QStringList{}; };
    auto *add = page->findChild<QToolButton *>("add_material");
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return overlay.size() == 2; }));
    EXPECT_EQ(overlay, QStringList({"shown", "gone with 0 of 0 stored"}));
    EXPECT_TRUE(MediaKeys::mixVideo.get().isEmpty());
    overlay.clear();
    page->pickFiles = [](QWidget *, const QString &) -> QCoro::Task<QStringList> { co_return QStringList{"/m/a.mp4", "/m/b.png", "/m/a.mp4"}; };
    QTest::mouseClick(page->findChild<QToolButton *>("add_material"), Qt::LeftButton);
    waitUntil([&] { return MediaKeys::mixVideo.get().size() == 2; });
    EXPECT_EQ(overlay, QStringList({"shown", "gone with 2 of 0 stored"}));
    const QList<VideoMaterial> stored = MediaKeys::mixVideo.get();
    EXPECT_EQ(stored.at(0).during, 12.5);
    EXPECT_TRUE(stored.at(0).thumb.endsWith(".jpg"));
    EXPECT_EQ(stored.at(1).during, 0.0);
    EXPECT_EQ(stored.at(1).thumb, "/m/b.png");
    // adding the same files again adds nothing
    QTest::mouseClick(page->findChild<QToolButton *>("add_material"), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(MediaKeys::mixVideo.get().size(), 2);
    // A listed video picked again has its still made again when it has gone, and stays listed once.
    ASSERT_TRUE(QFile::exists(stored.at(0).thumb));
    QFile::remove(stored.at(0).thumb);
    page->pickFiles = [](QWidget *, const QString &) -> QCoro::Task<QStringList> { co_return QStringList{"/m/a.mp4"}; };
    QTest::mouseClick(page->findChild<QToolButton *>("add_material"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(stored.at(0).thumb); }));
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(MediaKeys::mixVideo.get().size(), 2);
    // The picture test reads the ending as written: "C.JPG" is probed like a video, and its
    // duration of 0 makes it a picture on the card.
    page->pickFiles = [](QWidget *, const QString &) -> QCoro::Task<QStringList> { co_return QStringList{"/m/C.JPG"}; };
    fake.durations.insert("/m/C.JPG", 0);
    fake.commands.clear();
    QTest::mouseClick(page->findChild<QToolButton *>("add_material"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return MediaKeys::mixVideo.get().size() == 3; }));
    QStringList programs;
    for (const QStringList &command : std::as_const(fake.commands))
        programs << command.first();
    EXPECT_EQ(programs, QStringList({"ffmpeg", "ffprobe"})) << "the thumbnail, then the duration";
    const VideoMaterial capitals = MediaKeys::mixVideo.get().at(2);
    EXPECT_EQ(capitals.during, 0.0);
    EXPECT_NE(capitals.thumb, "/m/C.JPG");
    // The title bar's "clear" draws the screen again and empties no list; a section's clear
    // empties its own.
    const auto badge = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the panel drawn before
        return page->findChild<QLabel *>("badge_material")->text();
    };
    page->clearAll();
    EXPECT_EQ(MediaKeys::mixVideo.get().size(), 3);
    EXPECT_EQ(page->materials().videos.size(), 3);
    EXPECT_EQ(badge(), "3");
    page->findChild<QToolButton *>("clear_material")->click();
    EXPECT_TRUE(MediaKeys::mixVideo.get().isEmpty());
    EXPECT_TRUE(page->materials().videos.isEmpty());
    EXPECT_EQ(badge(), "0");
}

// Each section's add icon offers its own kinds of files: sounds for the two audio lists, videos
// and pictures for the clips, and for the watermark the pictures of every common format.
TEST_F(VideoMixPageTest, EachSectionPicksItsKindsOfFiles)
{
    MediaKeys::config.set("material");
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    QString offered;
    page->pickFiles = [&](QWidget *, const QString &filter) -> QCoro::Task<QStringList> {
        offered = filter;
        co_return QStringList{};
    };
    struct Case
    {
        const char *section;
        QStringList kinds;
        QStringList notOffered;
    };
    const QStringList pictures = {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.webp", "*.bmp", "*.tif", "*.tiff"};
    const Case cases[] = {
        {"music", {"*.mp3", "*.wav", "*.m4a"}, {"*.mp4", "*.png"}},
        {"narration", {"*.mp3", "*.wav", "*.m4a"}, {"*.mp4", "*.png"}},
        {"material", {"*.mp4", "*.mov", "*.webm", "*.jpg", "*.png", "*.jpeg"}, {"*.mp3"}},
        {"title", {"*.mp4", "*.jpg"}, {"*.mp3"}},
        {"ending", {"*.mp4", "*.jpg"}, {"*.mp3"}},
        {"watermark", pictures, {"*.mp4", "*.mp3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section);
        offered.clear();
        auto *add = page->findChild<QToolButton *>(QStringLiteral("add_") + QLatin1String(c.section));
        ASSERT_TRUE(add);
        QTest::mouseClick(add, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !offered.isEmpty(); }));
        const QStringList patterns = offered.section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
        for (const QString &kind : c.kinds)
            EXPECT_TRUE(patterns.contains(kind)) << kind.toStdString() << " in " << offered.toStdString();
        for (const QString &kind : c.notOffered)
            EXPECT_FALSE(patterns.contains(kind)) << kind.toStdString() << " in " << offered.toStdString();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the panel drawn before
    }
}

TEST_F(VideoMixPageTest, MaterialPanelShowsStillsAndRemovesOneItem)
{
    MvTest::TempFolder files;
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString still = files.file("still.jpg");
    const QString photo = files.file("photo.png");
    ASSERT_TRUE(picture.save(still) && picture.save(photo));
    MediaKeys::config.set("material");
    MediaKeys::mixVideo.set({{"a.mp4", 12, "/m/a.mp4", still}, {"b.mp4", 8, "/m/b.mp4", files.file("gone.jpg")}, {"photo.png", 0, photo, photo}});
    MediaKeys::mixMusicAudio.set({{"m1.mp3", 30.5, "/a/m1.mp3"}, {"m2.mp3", 10, "/a/m2.mp3"}});
    MediaKeys::mixOverlay.set({{"logo.png", 0, photo}});
    CutVideoMixPage *page = openVideoMix();
    ASSERT_TRUE(page);
    QStringList opened;
    MediaCards::setOpenerForTest([&](const QString &path) {
        opened << path;
        return true;
    });
    // every section starts closed, its head telling how many items it holds; its head opens it
    const auto area = [&](const char *section) {
        return page->findChild<MediaCards::CardGrid *>(QStringLiteral("area_") + QLatin1String(section));
    };
    const auto badge = [&](const char *section) {
        return page->findChild<QLabel *>(QStringLiteral("badge_") + QLatin1String(section))->text();
    };
    // A painted card's part, scrolled into the section's view first.
    const auto tap = [&](const char *section, int row, QRect MediaCards::GridCardLayout::*part) {
        MediaCards::CardGrid *grid = area(section);
        grid->view()->scrollTo(grid->model()->index(row));
        QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, (grid->cardAt(row).*part).center());
    };
    for (const char *section : {"music", "narration", "material", "title", "ending", "watermark"})
        EXPECT_FALSE(area(section)->isVisible()) << section;
    EXPECT_EQ(badge("material"), "3");
    EXPECT_EQ(badge("music"), "2");
    EXPECT_EQ(badge("narration"), "0");
    // the head's clear icon stands before its add icon
    EXPECT_LT(page->findChild<QToolButton *>("clear_music")->mapTo(page, QPoint()).x(),
              page->findChild<QToolButton *>("add_music")->mapTo(page, QPoint()).x());
    for (const char *section : {"material", "music", "watermark"}) {
        page->findChild<QToolButton *>(QStringLiteral("toggle_") + QLatin1String(section))->click();
        settle();
    }
    EXPECT_TRUE(area("material")->isVisible());
    EXPECT_EQ(area("material")->height(), 450);
    EXPECT_FALSE(area("title")->isVisible());
    const QList<MediaCards::GridItem> cards = area("material")->rows();
    ASSERT_EQ(cards.size(), 3);
    // the cards keep their 290 by 150 beside the panel's and the section's scroll bars
    ASSERT_TRUE(area("material")->view()->verticalScrollBar()->isVisible());
    EXPECT_EQ(area("material")->cardAt(0).picture.size(), QSize(290, 150));
    // a video shows its still and its length, a picture itself; a missing still leaves the box black
    FilePictures *pictures = area("material")->pictures();
    EXPECT_EQ(cards.at(0).picture, still);
    EXPECT_EQ(cards.at(2).picture, photo);
    EXPECT_TRUE(waitUntil([&] { return !pictures->picture(still).isNull() && !pictures->picture(photo).isNull(); }));
    EXPECT_TRUE(waitUntil([&] { return pictures->picture(files.file("gone.jpg")).isNull() && pictures->failed(files.file("gone.jpg")); }));
    EXPECT_EQ(cards.at(0).lengthText(), S::duringTime("12.00"));
    EXPECT_FALSE(area("material")->cardAt(0).length.isEmpty());
    EXPECT_TRUE(area("material")->cardAt(2).length.isEmpty()) << "a picture has no length";
    tap("material", 2, &MediaCards::GridCardLayout::picture);
    EXPECT_EQ(opened, QStringList{photo});
    // one item goes, the others stay
    tap("material", 1, &MediaCards::GridCardLayout::close);
    const QList<VideoMaterial> left = MediaKeys::mixVideo.get();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.at(0).path, "/m/a.mp4");
    EXPECT_EQ(left.at(1).path, photo);
    // The section is drawn again once the stored list has told the page.
    EXPECT_TRUE(waitUntil([&] { return area("material")->rows().size() == 2 && badge("material") == "2"; }));
    EXPECT_EQ(area("material")->rows().size(), 2);
    EXPECT_EQ(badge("material"), "2");
    EXPECT_TRUE(area("material")->isVisible()) << "a removal keeps the section open";
    // a sound row plays its file when clicked anywhere but on its cross
    ASSERT_EQ(area("music")->rows().size(), 2);
    EXPECT_EQ(area("music")->rows().at(0).lengthText(), S::duringTime("30.50"));
    tap("music", 1, &MediaCards::GridCardLayout::name);
    EXPECT_EQ(opened.last(), "/a/m2.mp3");
    tap("music", 0, &MediaCards::GridCardLayout::close);
    EXPECT_EQ(MediaKeys::mixMusicAudio.get(), (QList<AudioFile>{{"m2.mp3", 10, "/a/m2.mp3"}}));
    settle();
    ASSERT_EQ(area("watermark")->rows().size(), 1);
    tap("watermark", 0, &MediaCards::GridCardLayout::close);
    EXPECT_TRUE(MediaKeys::mixOverlay.get().isEmpty());
    MediaCards::setOpenerForTest({});
}

} // namespace
