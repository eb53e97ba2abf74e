// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "program_temp.h"
#include "test_sound.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    MvTest::ProgramTemp temp(argv[0]);
    MvTest::keepSoundAwayFromJack();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Every verdict is in. Work a test leaves queued (a container poll, a reply on its way) would be
    // delivered while statics are torn down, which decides nothing; as the GUI tests do, end here.
    std::fflush(nullptr);
    temp.remove();
    _exit(result);
}
