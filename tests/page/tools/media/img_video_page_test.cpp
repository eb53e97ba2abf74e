// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/file_pictures.h"
#include "media_fixture.h"
#include "kit/theme/theme.h"
#include "page/tools/media/cut_img_video_page.h"
#include "page/tools/media/media_card_grid.h"
#include "page/tools/media/media_cards.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// Drives the page that turns pictures into videos, from choosing pictures and a sound, through the
// checks on its settings, to a run with progress and a stop. Pictures are real files in a
// temporary folder, while ffmpeg and ffprobe calls go to a fake runner whose recorded commands are
// examined. The chosen pictures and the sound live in MediaKeys, which tests both set and read.
// The job is shared between page instances, so TearDown waits for it to end.
class ImgVideoPageTest : public MediaFixture
{
protected:
    void TearDown() override
    {
        // With the hold still set, a held video command would keep the job running and the wait
        // would time out.
        fake.hold = {};
        if (Media::imgVideoJob().running())
            waitUntil([] { return !Media::imgVideoJob().running(); });
        MediaFixture::TearDown();
    }

    // n small pictures on disk.
    QList<AudioSel> pictures(int n)
    {
        QList<AudioSel> out;
        for (int i = 1; i <= n; ++i) {
            const QString path = files.file(QStringLiteral("p%1.png").arg(i));
            QImage image(40, 30, QImage::Format_RGB32);
            // The hue steps by 30 degrees and wraps at 360: p1 gets 30 and p12 gets 0, so up to
            // twelve pictures all differ in colour.
            image.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
            image.save(path);
            out.append(AudioSel{QFileInfo(path).fileName(), QString(), path});
        }
        return out;
    }
    // A run also has commands for the sound and the pictures; the ones that build a video are told
    // by -filter_complex, so the others are left out of the count.
    QList<QStringList> videoCommands() const
    {
        QList<QStringList> out;
        for (const QStringList &c : fake.commands)
            if (c.contains("-filter_complex"))
                out.append(c);
        return out;
    }

    MvTest::TempFolder files;
    MvTest::TempFolder out;
};

TEST_F(ImgVideoPageTest, OpensFromTheToolBoxWithItsStartingState)
{
    // One picture that exists and one that does not, so the page's list and the stored list must
    // differ in length.
    QList<AudioSel> stored = pictures(1);
    stored.append(AudioSel{"gone.jpg", "", files.file("gone.jpg")});
    MediaKeys::imgVideoSel.set(stored);
    auto *page = openEntry<CutImgVideoPage>("img_video");
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::box().get("exportAudio").toString(), "img_video");
    EXPECT_EQ(page->widthField->text(), "900");
    EXPECT_EQ(page->heightField->text(), "1600");
    EXPECT_EQ(page->countField->text(), "5");
    EXPECT_EQ(page->secondsField->text(), "3");
    EXPECT_EQ(page->findChild<QToolButton *>("imgTransition")->text(), S::random());
    EXPECT_EQ(page->findChild<QPushButton *>("imgSound")->text(), S::sel());
    EXPECT_FALSE(page->findChild<QToolButton *>("imgSoundDelete")->isVisible());
    EXPECT_TRUE(showsClearAll(page, "imgClear"));
    // under the application's sheet, where the fields differ in height, every caption of the
    // settings row stands on one line
    {
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(Theme::styleSheet());
        // The style sheet belongs to the whole application. The guard puts it back even when an
        // ASSERT leaves the block early.
        const auto restore = qScopeGuard([sheet] { qApp->setStyleSheet(sheet); });
        settle();
        const QList<QLabel *> captions = page->findChild<QWidget *>("imgSettings")->findChildren<QLabel *>();
        ASSERT_EQ(captions.size(), 6);
        for (QLabel *caption : captions) {
            SCOPED_TRACE(caption->text().toStdString());
            // the text stands in the middle of its label: the same top and height put it on the line
            EXPECT_EQ(caption->mapTo(page, QPoint()).y(), captions.first()->mapTo(page, QPoint()).y());
            EXPECT_EQ(caption->height(), captions.first()->height());
        }
    }
    // the missing picture is not shown, and the stored list is left as it was
    ASSERT_EQ(page->pictures.size(), 1);
    EXPECT_EQ(page->cardGrid()->rows().size(), 1);
    EXPECT_EQ(MediaKeys::imgVideoSel.get().size(), 2);
    EXPECT_FALSE(page->jobBar()->isVisible());
    // the picture is drawn into its card
    EXPECT_TRUE(waitUntil([&] { return !page->cardGrid()->pictures()->picture(page->pictures.first().path).isNull(); }));
}

TEST_F(ImgVideoPageTest, PicturesAndTheSound)
{
    auto *page = openEntry<CutImgVideoPage>("img_video");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QWidget *>("mediaEmpty"));
    const QList<AudioSel> three = pictures(3);
    page->pickPictures = [&](QWidget *) -> QCoro::Task<QStringList> { co_return QStringList{three[0].path, three[1].path, three[0].path}; };
    QTest::mouseClick(page->findChild<QPushButton *>("imgSelect"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return MediaKeys::imgVideoSel.get().size() == 2; }));
    EXPECT_EQ(MediaKeys::imgVideoSel.get().first(), three[0]);
    // the same files again add nothing; a card's close button removes its picture
    run(page->selectImages());
    EXPECT_EQ(page->pictures.size(), 2);
    settle();
    ASSERT_EQ(page->cardGrid()->rows().size(), 2);
    QTest::mouseClick(page->cardGrid()->view()->viewport(), Qt::LeftButton, {}, page->cardGrid()->cardAt(0).close.center());
    EXPECT_EQ(MediaKeys::imgVideoSel.get(), QList<AudioSel>{three[1]});

    // the sound: cancelled, then one whose length ffprobe gives
    page->pickSound = [](QWidget *) -> QCoro::Task<QString> { co_return QString(); };
    // An empty path stands for a cancelled picker, and must leave the key unset rather than store
    // an empty sound.
    run(page->selectSound());
    EXPECT_FALSE(MediaKeys::audioSel.find());
    fake.durations.insert("/s/long tune.mp3", 22.4);
    page->pickSound = [](QWidget *) -> QCoro::Task<QString> { co_return QStringLiteral("/s/long tune.mp3"); };
    QTest::mouseClick(page->findChild<QPushButton *>("imgSound"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return MediaKeys::audioSel.find().has_value(); }));
    EXPECT_EQ(*MediaKeys::audioSel.find(), (AudioFile{"long tune.mp3", 22.4, "/s/long tune.mp3"}));
    EXPECT_EQ(fake.commands.last(), (QStringList{"ffprobe", "-i", "/s/long tune.mp3", "-show_entries", "format=duration", "-v",
                                                 "quiet", "-of", "csv=p=0"}));
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QToolButton *>("imgSoundDelete")->isVisible(); }));
    EXPECT_EQ(page->findChild<QPushButton *>("imgSound")->toolTip(), "/s/long tune.mp3");
    // a sound ffprobe cannot read is not kept
    fake.react = [](const QStringList &c) { return c.first() != "ffprobe"; };
    page->pickSound = [](QWidget *) -> QCoro::Task<QString> { co_return QStringLiteral("/s/broken.mp3"); };
    run(page->selectSound());
    EXPECT_EQ(MediaKeys::audioSel.find()->path, "/s/long tune.mp3");
    EXPECT_EQ(toastText(), S::soundUnreadable());
    fake.react = {};
    QTest::mouseClick(page->findChild<QToolButton *>("imgSoundDelete"), Qt::LeftButton);
    EXPECT_FALSE(MediaKeys::audioSel.find());
    ASSERT_TRUE(waitUntil([&] { return !page->findChild<QToolButton *>("imgSoundDelete")->isVisible(); }));

    // a long name keeps its start and loses its end to the ellipsis
    const QString longName = QStringLiteral("a rather long background tune for the summer video.mp3");
    // Set straight through the key, not by the picker: the button follows the stored value, with a
    // delay, hence the wait.
    MediaKeys::audioSel.set(AudioFile{longName, 3, "/s/long.mp3"});
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QPushButton *>("imgSound")->text() != S::sel(); }));
    const QString cut = page->findChild<QPushButton *>("imgSound")->text();
    EXPECT_TRUE(cut.startsWith(QStringLiteral("a rather"))) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();

    // the sound's name stands at the right end of its button, a cut name too, clear of the
    // button's edge
    auto *sound = page->findChild<QPushButton *>("imgSound");
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet()); // the font the name is drawn in
    const auto restore = qScopeGuard([sheet] { qApp->setStyleSheet(sheet); });
    for (const QString &name : {QStringLiteral("t.mp3"), longName}) {
        SCOPED_TRACE(name.toStdString());
        MediaKeys::audioSel.set(AudioFile{name, 3, "/s/" + name});
        const bool cutName = name == longName; // shown cut, with the ellipsis
        // The two names need different signs that the button has caught up: the short one is shown
        // whole, while the cut one never equals its full name.
        ASSERT_TRUE(waitUntil([&] { return cutName ? sound->text().endsWith(QChar(0x2026)) : sound->text() == name; }));
        const QImage drawn = sound->grab().toImage();
        // Taken as the button's background, which holds only while the text keeps clear of x = 4
        // at half height.
        const QColor ground = drawn.pixelColor(4, drawn.height() / 2);
        // The start values lie outside the image, so the first differing pixel replaces both. If
        // nothing is drawn, last stays -1 and the check against three quarters of the width fails.
        int first = drawn.width();
        int last = -1;
        // Scans the middle half of the height and skips three pixels at either side, to keep the
        // button's border from counting as text.
        for (int y = drawn.height() / 4; y < drawn.height() * 3 / 4; ++y)
            for (int x = 3; x < drawn.width() - 3; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // The channel differences are added up and must pass 90: 30 in each channel is not
                // enough, 31 in one and 30 in the others is. Pixels close to the background are
                // left out this way.
                if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue()) > 90) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        // A cut name takes up the room there is, so its left end says nothing about alignment.
        if (!cutName)
            EXPECT_GT(first, drawn.width() / 2) << "the mark and the name start left of the middle";
        // For a button 160 pixels wide, last must lie from 121 to 152.
        EXPECT_GT(last, drawn.width() * 3 / 4);
        EXPECT_LE(last, drawn.width() - 8) << "the name runs into the button's edge";
    }
    QTest::mouseClick(page->findChild<QPushButton *>("imgClear"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(MediaKeys::imgVideoSel.get().isEmpty());
    EXPECT_FALSE(MediaKeys::audioSel.find());
    EXPECT_TRUE(page->findChild<QWidget *>("mediaEmpty"));
}

TEST_F(ImgVideoPageTest, GenerateChecksItsSettingsFirst)
{
    MediaKeys::imgVideoSel.set(pictures(12));
    auto *page = openEntry<CutImgVideoPage>("img_video");
    ASSERT_TRUE(page);
    answerFolders(page);
    struct Case
    {
        const char *perVideo, *width, *seconds;
        QString toast;
    };
    // Each row spoils one value of a set that is accepted further down (5, 900, 3): more pictures
    // than the twelve chosen, a single picture, an odd width, a width of 8.
    const QList<Case> refused = {
        {"13", "900", "3", S::numTooBig()},
        {"1", "900", "3", S::imgVideoBadSetting()},
        {"5", "901", "3", S::imgVideoBadSetting()},
        {"5", "8", "3", S::imgVideoBadSetting()},
    };
    for (const Case &c : refused) {
        page->countField->setText(c.perVideo);
        page->widthField->setText(c.width);
        page->secondsField->setText(c.seconds);
        run(page->generate());
        EXPECT_EQ(toastText(), c.toast) << c.perVideo << " " << c.width;
    }
    // No folder question and no working folder in the cache: a bad setting must stop generate
    // before either step.
    EXPECT_EQ(foldersAsked, 0);
    EXPECT_FALSE(QDir(tools.file("cache/imgmix")).exists());

    // 792 videos are asked about; "Cancel" starts nothing
    page->countField->setText("5");
    page->widthField->setText("900");
    page->secondsField->setText("3");
    QTest::mouseClick(page->findChild<QPushButton *>("imgGenerate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) != nullptr; }));
    // 792 is the number of ways to choose 5 of 12 pictures: 12 * 11 * 10 * 9 * 8 / 120 = 95040 /
    // 120.
    EXPECT_EQ(ConfirmDialog::current(page)->text(), S::imgVideoManyAsk(792));
    ConfirmDialog::current(page)->cancelButton()->click();
    settle();
    EXPECT_EQ(foldersAsked, 0);
    // confirmed, the folder is asked for; cancelling it makes nothing
    QTest::mouseClick(page->findChild<QPushButton *>("imgGenerate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) != nullptr; }));
    ConfirmDialog::current(page)->yesButton()->click();
    // folderAnswer was never set in this test, so the question is counted but gives no folder.
    ASSERT_TRUE(waitUntil([&] { return foldersAsked == 1; }));
    settle();
    EXPECT_TRUE(fake.commands.isEmpty());
    EXPECT_FALSE(page->lastJob);
}

TEST_F(ImgVideoPageTest, GenerateRunsWithProgressStopAndOneRunAtATime)
{
    // Four pictures taken three at a time give 4 videos, so a stop at the first leaves three that
    // must not start.
    MediaKeys::imgVideoSel.set(pictures(4));
    MediaKeys::audioSel.set(AudioFile{"tune.mp3", 13.5, "/s/tune.mp3"});
    auto *page = openEntry<CutImgVideoPage>("img_video");
    ASSERT_TRUE(page);
    folderAnswer = out.path();
    answerFolders(page);
    page->countField->setText("3");
    page->widthField->setText("wide"); // 900
    // Picks by position: entry 38 must be the one that yields dissolve, so a change in the menu's
    // order breaks this test.
    page->findChild<QToolButton *>("imgTransition")->menu()->actions().at(38)->trigger();
    bool held = true;
    // Only commands with an .mp4 output are held, so the sound and picture steps pass and the run
    // stands still at the first video. A kill releases it.
    fake.hold = [&](const QStringList &c) { return held && c.last().endsWith(".mp4") && fake.kills == 0; };
    QTest::mouseClick(page->findChild<QPushButton *>("imgGenerate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return videoCommands().size() == 1; }));
    ASSERT_TRUE(page->lastJob);
    EXPECT_EQ(page->lastJob->settings.width, 900);
    // 13.5 / 3 = 4.5 comes out as 5. The sound's length wins over the seconds field, which starts
    // at 3.
    EXPECT_EQ(page->lastJob->settings.seconds, 5); // 13.5 s over 3 pictures
    EXPECT_EQ(page->lastJob->transition, std::optional<QString>("dissolve"));
    EXPECT_EQ(page->lastJob->pictures.size(), 4);
    const QStringList first = videoCommands().first();
    EXPECT_EQ(first.count("-loop"), 3);
    EXPECT_TRUE(first.contains("-stream_loop"));
    EXPECT_EQ(first.count("5"), 3);
    // the sound and four pictures are done; four videos to go
    ASSERT_TRUE(page->jobBar()->isVisible());
    EXPECT_TRUE(page->jobBar()->text().startsWith(S::toolProgress(5, 9)));
    // a screen opened again shows the run
    CutImgVideoPage other;
    // isHidden is asked, not isVisible: this second page is never shown, and in Qt a child of an
    // unshown window does not count as visible.
    EXPECT_FALSE(other.jobBar()->isHidden());

    // a second start is refused before anything is asked
    EXPECT_FALSE(page->findChild<QPushButton *>("imgGenerate")->isEnabled());
    // Goes past the disabled button, to check that generate itself refuses while the job runs.
    run(page->generate());
    EXPECT_EQ(toastText(), S::toolRunning());
    EXPECT_EQ(foldersAsked, 1);
    // the stop kills the run under way, and the run ends there
    QTest::mouseClick(page->jobBar()->stopButton(), Qt::LeftButton);
    EXPECT_EQ(fake.kills, 1);
    // The kill is counted at once, but the job still has to wind up, so the command count is read
    // only after this wait.
    ASSERT_TRUE(waitUntil([] { return !Media::imgVideoJob().running(); }));
    EXPECT_EQ(videoCommands().size(), 1);
    EXPECT_TRUE(waitUntil([&] { return toastText() == S::stoped(); }));
    EXPECT_FALSE(page->jobBar()->isVisible());
    EXPECT_TRUE(page->findChild<QPushButton *>("imgGenerate")->isEnabled());

    // a whole run ends with "Success"; its names never overwrite the earlier ones
    held = false;
    // videoCommands reads the whole recorded list, so the stopped run's command must go before the
    // new run is counted.
    fake.commands.clear();
    run(page->generate());
    EXPECT_EQ(videoCommands().size(), 4);
    EXPECT_EQ(toastText(), S::success());
    // A set drops repeats, so 4 names for 4 videos means that no two share an output file.
    QSet<QString> names;
    for (const QStringList &c : videoCommands())
        names.insert(c.last());
    EXPECT_EQ(names.size(), 4);
}

} // namespace
