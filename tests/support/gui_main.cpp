// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "program_temp.h"
#include "test_sound.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    MvTest::ProgramTemp temp(argv[0]);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The tests run as root, where the web engine's sandbox cannot start; every screen may hold a
    // web view (the live rooms' preview).
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    MvTest::keepSoundAwayFromJack();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Every verdict is in. A start-up test can leave the application's background work (a sign-in's
    // synchronisations, a channel's refresh) pending when it ends; tearing the process down around
    // it decides nothing and has crashed now and then after all tests passed, so the program ends here.
    std::fflush(nullptr);
    temp.remove();
    _exit(result);
}
