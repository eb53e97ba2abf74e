// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "own_process.h"
#include "plugins/media_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

bool isLoaded(const QByteArray &library)
{
    void *handle = dlopen(library.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// In a process of its own: the media framework, once loaded, stays loaded for the life of the process.
TEST(Runner, MediaFrameworkLoadsOnTheFirstPlayOnly)
{
    if (MvTest::runsInOwnProcess())
        return;
    const QByteArray module =
        QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_media.so")));
    MediaAudioPlayer player;
    player.setVolume(0.0);
    player.setPlaybackRate(1.5);
    player.stop();
    EXPECT_FALSE(isLoaded(module)) << "a player that has not played loads no media framework";
    EXPECT_FALSE(isLoaded("libQt6Multimedia.so.6"));

    // A missing file is the media framework's own error; what matters here is that it was reached.
    QTemporaryDir folder;
    player.play(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.wav"))));
    player.stop();
    EXPECT_TRUE(isLoaded(module));
    EXPECT_TRUE(isLoaded("libQt6Multimedia.so.6"));
}

} // namespace
