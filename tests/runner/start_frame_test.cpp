// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "main_window.h"
#include "plugins/window_manager.h"
#include "start_frame.h"
#include "start_frame_note.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <temp_folder.h>

namespace {

using Mv::Platform::StartFrame;

const StartFrame SignIn{QSize(750, 436), Qt::white, QColor(0x1C, 0x29, 0x3B), 78};
const StartFrame Hall{QSize(1400, 750), QColor(0xEF, 0xF3, 0xF6), QColor(0x1C, 0x29, 0x3B), 28};

TEST(StartFrameNote, KeepsOneFramePerDocumentsFolder)
{
    MvTest::TempFolder config;
    const StartFrameNote first(config.file(QStringLiteral("start-frame.ini")), QStringLiteral("/home/a/Documents"));
    const StartFrameNote second(config.file(QStringLiteral("start-frame.ini")), QStringLiteral("/srv/b"));
    EXPECT_FALSE(first.read()) << "nothing noted yet";

    first.write(SignIn);
    second.write(Hall);
    EXPECT_EQ(first.read(), SignIn);
    EXPECT_EQ(second.read(), Hall);
    first.write(Hall);
    EXPECT_EQ(first.read(), Hall);
    EXPECT_EQ(second.read(), Hall);
    EXPECT_EQ(StartFrameNote(config.file(QStringLiteral("start-frame.ini")), QStringLiteral("/home/a/Documents/")).read(), Hall)
        << "the same folder written another way";
}

TEST(StartFrameNote, RefusesWhatMakesNoSense)
{
    MvTest::TempFolder config;
    const QString file = config.file(QStringLiteral("start-frame.ini"));
    const StartFrameNote note(file, QStringLiteral("/docs"));
    note.write(SignIn);
    QString group;
    {
        QSettings settings(file, QSettings::IniFormat);
        group = settings.childGroups().value(0);
    }
    struct Case
    {
        const char *key;
        QVariant value;
    };
    const Case cases[] = {
        {"width", 0},
        {"height", 99999},
        {"background", QStringLiteral("nonsense")},
        {"band", QString()},
        {"band_height", 437},
        {"band_height", -1},
    };
    for (const Case &c : cases) {
        note.write(SignIn);
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue(group + QLatin1Char('/') + QLatin1String(c.key), c.value);
        }
        EXPECT_FALSE(note.read()) << c.key << " = " << c.value.toString().toStdString();
    }
}

TEST(StartFrame, ShowsTheNotedFrameBeforeTheLibrary)
{
    MvTest::TempFolder config;
    const StartFrameNote note(config.file(QStringLiteral("start-frame.ini")), QStringLiteral("/docs"));

    // What goes on beside the paint starts once the window is shown, and only then.
    int besideRuns = 0;
    bool shownThen = false;
    MainWindow hidden;
    QtWindowManager hiddenManager(&hidden);
    EXPECT_FALSE(showStartFrame(hidden, hiddenManager, note, [&] { ++besideRuns; }));
    EXPECT_FALSE(hidden.isVisible()) << "without a note the library shows the window";
    EXPECT_EQ(besideRuns, 0);

    note.write(SignIn);
    MainWindow window;
    QtWindowManager manager(&window);
    ASSERT_TRUE(showStartFrame(window, manager, note, [&] {
        ++besideRuns;
        shownThen = window.isVisible();
    }));
    EXPECT_EQ(besideRuns, 1);
    EXPECT_TRUE(shownThen);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.size(), SignIn.size);
    EXPECT_TRUE(window.painted());
    const QImage picture = window.grab().toImage();
    EXPECT_EQ(picture.pixelColor(10, 10), SignIn.band);
    EXPECT_EQ(picture.pixelColor(10, 77), SignIn.band);
    EXPECT_EQ(picture.pixelColor(10, 78), SignIn.background);
    EXPECT_EQ(picture.pixelColor(740, 430), SignIn.background);

    note.write(StartFrame{QSize(16000, 16000), Qt::white, Qt::black, 10});
    MainWindow tooLarge;
    QtWindowManager tooLargeManager(&tooLarge);
    EXPECT_FALSE(showStartFrame(tooLarge, tooLargeManager, note)) << "a frame larger than the screen";
    EXPECT_FALSE(tooLarge.isVisible());
}

} // namespace
