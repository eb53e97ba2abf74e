// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "../../../util/media/fake_runner.h"
#include "../ai/ai_fixture.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "page/tools/media/cut_video_mix_page.h"
#include "page/tools/media/media_screens.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <QPushButton>
#include <temp_folder.h>


// The hall with the media screens registered; the shared runners are fakes that keep their
// commands, and the ffmpeg programs are two empty executables.
class MediaFixture : public AiToolsFixture
{
protected:
    void SetUp() override
    {
        AiToolsFixture::SetUp();
        registerMediaScreens(ScreenRegistry::instance());
        Media::resetRunnersForTest();
        MvTest::runAllThrough(fake);
        Media::setProgramsForTest(MvTest::fakeTools(tools));
    }
    void TearDown() override
    {
        Media::resetRunnersForTest();
        Media::setRunnerFactoryForTest({});
        Media::setProgramsForTest(std::nullopt);
        AiToolsFixture::TearDown();
    }

    // The video mix through the tool box's entry.
    CutVideoMixPage *openVideoMix() { return openEntry<CutVideoMixPage>(QStringLiteral("cutMut")); }

    // Another media tool through its entry of the tool box.
    template<typename Screen>
    Screen *openEntry(const QString &key)
    {
        CutBoxPage *home = openToolBox();
        if (!home)
            return nullptr;
        home->setSection(CutBoxPage::Section::Tool);
        return enterFrom<Screen>(home, key);
    }

    // The page's folder question answered with `folderAnswer` (empty: cancelled), each time
    // counted in `foldersAsked`.
    template<typename Page>
    void answerFolders(Page *page)
    {
        page->pickFolder = [this](QWidget *) -> QCoro::Task<QString> {
            ++foldersAsked;
            co_return QString(folderAnswer); // a copy: QCoro's co_return moves from a named value
        };
    }

    // Whether the page's heading button of that name carries the clear-all mark.
    static bool showsClearAll(QWidget *page, const char *name)
    {
        const auto *button = page->findChild<QPushButton *>(QLatin1String(name));
        const auto drawn = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); };
        return button
            && drawn(button->icon()) == drawn(Icons::materialIcon(Icons::Md::ClearAll, 16, Theme::Primary));
    }

    MvTest::FakeRunner fake;
    MvTest::TempFolder tools;
    int foldersAsked = 0;
    QString folderAnswer;
};
