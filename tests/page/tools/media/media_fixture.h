// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "../ai/ai_fixture.h"
#include "../../../util/media/fake_runner.h"

#include "page/tools/media/cut_video_mix_page.h"
#include "page/tools/media/media_screens.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <temp_folder.h>

#include <QDir>
#include <QFile>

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
        QDir().mkpath(tools.file("bin"));
        for (const char *name : {"ffmpeg", "ffprobe"}) {
            QFile program(tools.file(QStringLiteral("bin/") + QLatin1String(name)));
            program.open(QIODevice::WriteOnly);
            program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        Media::setProgramsForTest(Media::Programs{tools.file("bin/ffmpeg"), tools.file("bin/ffprobe")});
    }
    void TearDown() override
    {
        Media::resetRunnersForTest();
        Media::setRunnerFactoryForTest({});
        Media::setProgramsForTest(std::nullopt);
        AiToolsFixture::TearDown();
    }

    // The video mix through the tool box's entry.
    CutVideoMixPage *openVideoMix()
    {
        CutBoxPage *home = openToolBox();
        if (!home)
            return nullptr;
        home->setSection(CutBoxPage::Section::Tool);
        for (AiWidgets::EntryCard *card : home->entries())
            if (card->objectName() == QLatin1String("entry_cutMut"))
                QTest::mouseClick(card, Qt::LeftButton);
        CutVideoMixPage *page = nullptr;
        waitUntil([&] { return (page = view->findChild<CutVideoMixPage *>()) != nullptr && page->isVisible(); });
        return page;
    }

    // Another media tool through its entry of the tool box.
    template<typename Screen>
    Screen *openEntry(const QString &key)
    {
        CutBoxPage *home = openToolBox();
        if (!home)
            return nullptr;
        home->setSection(CutBoxPage::Section::Tool);
        for (AiWidgets::EntryCard *card : home->entries())
            if (card->objectName() == QStringLiteral("entry_") + key)
                QTest::mouseClick(card, Qt::LeftButton);
        Screen *page = nullptr;
        waitUntil([&] { return (page = view->findChild<Screen *>()) != nullptr && page->isVisible(); });
        return page;
    }

    MvTest::FakeRunner fake;
    MvTest::TempFolder tools;
};
