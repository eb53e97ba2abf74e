// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fixture.h"
#include "page/tools/media/cut_audio_export_page.h"
#include "page/tools/media/media_card_grid.h"
#include "page/tools/media/media_cards.h"
#include "util/config/tools_paths.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"

#include <QListView>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the audio export page through its own widgets and checks the stored list, the commands
// handed to the fake runner and the toasts. Tests fill MediaKeys::audioExportSel, open the page
// with openEntry, and give the file picker and the folder question canned answers. The export job
// is reached through a free function, not through the page, so TearDown lets a held run finish
// before the base fixture is taken down.
class AudioExportPageTest : public MediaFixture
{
protected:
    void TearDown() override
    {
        // The hold goes first: a command still held would not end, and the wait below would run
        // out with the job still running.
        fake.hold = {};
        if (Media::audioExportJob().running())
            waitUntil([] { return !Media::audioExportJob().running(); });
        // The opener set by a test captures that test's local list by reference, so it must not
        // stay in place once the test has returned.
        MediaCards::setOpenerForTest({});
        MediaFixture::TearDown();
    }
    static QString thumb(const QString &video) { return Media::thumbnailPath(Tools::cachePath(), video); }

    MvTest::TempFolder out;
};

TEST_F(AudioExportPageTest, OpensFromTheToolBoxAndPicksVideosWithStills)
{
    // the stored list is shown as it is, gone files included
    MediaKeys::audioExportSel.set({{"gone.mp4", thumb("/v/gone.mp4"), "/v/gone.mp4"}});
    auto *page = openEntry<CutAudioExportPage>("audio_export");
    ASSERT_TRUE(page);
    EXPECT_EQ(Settings::box().get("exportAudio").toString(), "audio_export");
    EXPECT_EQ(page->videos.size(), 1);
    EXPECT_TRUE(showsClearAll(page, "audioClear"));
    QTest::mouseClick(page->findChild<QPushButton *>("audioClear"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(MediaKeys::audioExportSel.get().isEmpty());
    EXPECT_TRUE(page->findChild<QWidget *>("mediaEmpty"));

    // The first path comes twice, so three picks must give two stored rows, in the order they were
    // first picked.
    page->pickVideos = [](QWidget *) -> QCoro::Task<QStringList> { co_return QStringList{"/v/a clip.mp4", "/v/b.mov", "/v/a clip.mp4"}; };
    QTest::mouseClick(page->findChild<QPushButton *>("audioSelect"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return MediaKeys::audioExportSel.get().size() == 2; }));
    EXPECT_EQ(MediaKeys::audioExportSel.get().first(), (AudioSel{"a clip.mp4", thumb("/v/a clip.mp4"), "/v/a clip.mp4"}));
    // one still per path: the second pick of a path runs nothing
    ASSERT_EQ(fake.commands.size(), 2);
    EXPECT_EQ(fake.commands.first(), (QStringList{"ffmpeg", "-i", "/v/a clip.mp4", "-ss", "00:00:01.000", "-vframes", "1", "-f",
                                                  "image2", thumb("/v/a clip.mp4")}));
    run(page->selectVideos());
    EXPECT_EQ(fake.commands.size(), 2);
    EXPECT_EQ(page->videos.size(), 2);
    settle();

    // a click on a card plays its video; its close button removes it
    QStringList opened;
    MediaCards::setOpenerForTest([&](const QString &path) {
        opened << path;
        return true;
    });
    MediaCards::CardGrid *cards = page->cardGrid();
    ASSERT_EQ(cards->rows().size(), 2);
    // Card 1 is clicked before card 0 is closed, because the removal moves b.mov to index 0.
    QTest::mouseClick(cards->view()->viewport(), Qt::LeftButton, {}, cards->cardAt(1).picture.center());
    EXPECT_EQ(opened, QStringList{"/v/b.mov"});
    QTest::mouseClick(cards->view()->viewport(), Qt::LeftButton, {}, cards->cardAt(0).close.center());
    ASSERT_EQ(MediaKeys::audioExportSel.get().size(), 1);
    EXPECT_EQ(MediaKeys::audioExportSel.get().first().path, "/v/b.mov");

    // the help page opens in the browser
    QTest::mouseClick(page->findChild<QPushButton *>("audioHelp"), Qt::LeftButton);
    ASSERT_FALSE(links->opened.isEmpty());
    EXPECT_TRUE(links->opened.last().endsWith("/blog/zh/export_audio.html"));
}

TEST_F(AudioExportPageTest, ExportsUniqueNamesAndTellsTheFailures)
{
    // clip.mp4 and clip.mov differ only in their suffix, so both want clip.mp3 and the second must
    // become clip (2).mp3.
    MediaKeys::audioExportSel.set({{"clip.mp4", thumb("/v/clip.mp4"), "/v/clip.mp4"},
                                   {"clip.mov", thumb("/v/clip.mov"), "/v/clip.mov"},
                                   {"bad.avi", thumb("/v/bad.avi"), "/v/bad.avi"}});
    auto *page = openEntry<CutAudioExportPage>("audio_export");
    ASSERT_TRUE(page);
    answerFolders(page);
    // folderAnswer is not set yet, so the question is asked but gives no folder, and nothing runs.
    run(page->exportAll());
    EXPECT_EQ(foldersAsked, 1);
    EXPECT_TRUE(fake.commands.isEmpty());

    folderAnswer = out.path();
    // Index 2 is the input path, after the program and -i. Returning false fails that one command,
    // which gives the toast its 2 done and 1 failed.
    fake.react = [](const QStringList &c) { return c.at(2) != "/v/bad.avi"; };
    QTest::mouseClick(page->findChild<QPushButton *>("audioExport"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toastText() == S::audioExportFailed(2, 1); }));
    ASSERT_EQ(fake.commands.size(), 3);
    EXPECT_EQ(fake.commands.at(0).last(), out.file("clip.mp3"));
    EXPECT_EQ(fake.commands.at(1).last(), out.file("clip (2).mp3"));
    EXPECT_FALSE(QFile::exists(out.file("bad.mp3")));

    // all well: "Success"; an empty list is refused
    fake.react = {};
    run(page->exportAll());
    EXPECT_EQ(toastText(), S::success());
    // Index 3 is the first command of the second run, after three in the first. clip.mp3 and clip
    // (2).mp3 are taken by then, so the numbering goes on at 3.
    EXPECT_EQ(fake.commands.at(3).last(), out.file("clip (3).mp3"));
    page->clearAll();
    run(page->exportAll());
    EXPECT_EQ(toastText(), S::audioExportEmpty());
    // Three questions: the one without an answer, the run with a failure and the good run. The
    // empty list is refused before a folder is asked for.
    EXPECT_EQ(foldersAsked, 3);
}

TEST_F(AudioExportPageTest, ProgressStopAndOneRunAtATime)
{
    MediaKeys::audioExportSel.set({{"a.mp4", thumb("/v/a.mp4"), "/v/a.mp4"}, {"b.mp4", thumb("/v/b.mp4"), "/v/b.mp4"}});
    auto *page = openEntry<CutAudioExportPage>("audio_export");
    ASSERT_TRUE(page);
    folderAnswer = out.path();
    answerFolders(page);
    // Keeps the first command running until a kill is counted, so the checks in between see a job
    // that is still under way.
    fake.hold = [&](const QStringList &) { return fake.kills == 0; };
    QTest::mouseClick(page->findChild<QPushButton *>("audioExport"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return fake.commands.size() == 1; }));
    ASSERT_TRUE(page->jobBar()->isVisible());
    EXPECT_TRUE(page->jobBar()->text().startsWith(S::toolProgress(0, 2)));
    // changing the list leaves the run alone
    page->clearAll();
    EXPECT_FALSE(page->findChild<QPushButton *>("audioExport")->isEnabled());
    // Called directly, as the disabled button takes no click. The list is empty by now, yet the
    // toast is about the run, so the running check comes before the empty check.
    run(page->exportAll());
    EXPECT_EQ(toastText(), S::toolRunning());
    EXPECT_EQ(foldersAsked, 1);
    QTest::mouseClick(page->jobBar()->stopButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toastText() == S::stoped(); }));
    EXPECT_EQ(fake.commands.size(), 1);
    EXPECT_FALSE(QFile::exists(out.file("a.mp3")));
    EXPECT_FALSE(page->jobBar()->isVisible());
}

} // namespace
