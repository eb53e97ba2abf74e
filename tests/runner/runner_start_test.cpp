// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_frame_note.h"

#include <host.h>

#include <temp_folder.h>
#include <wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The log the library writes under the documents folder, "" while there is none.
QString libraryLog(const QString &documents)
{
    QDirIterator logs(documents, {QStringLiteral("log_*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    if (!logs.hasNext())
        return {};
    QFile log(logs.next());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The program itself, started where a frame was noted: the start frame shows, the application
// library is loaded beside it and runs (its log names the store's folder), without an image
// reader plug-in. No service answers, and no credential store is reachable, so the start-up ends
// at the box key.
TEST(RunnerStart, TheProgramLoadsTheLibraryBesideTheStartFrame)
{
    MvTest::TempFolder home;
    const QString documents = home.file(QStringLiteral("documents"));
    const QString config = home.file(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(documents));
    // The offscreen screen is 800 by 600: a frame that fits it.
    StartFrameNote(config + QStringLiteral("/Morvane/Morvane/start-frame.ini"), documents)
        .write(Mv::Platform::StartFrame{QSize(600, 400), Qt::white, QColor(0x1C, 0x29, 0x3B), 28});

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MV_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.file(QStringLiteral("data")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home.file(QStringLiteral("no-bus")));
    for (const char *name : {"MV_DIRECT_HOST", "MV_API_HOST", "MV_WEB_HOST", "MV_GEO_HOST", "MV_GRAPH_HOST", "MV_STORE_HOST",
                             "MV_DOWNLOAD_HOST", "MV_DOWNLOAD_HOST_PROXY"})
        environment.insert(QLatin1String(name), QStringLiteral("http://127.0.0.1:9"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("morvane")), {});
    ASSERT_TRUE(program.waitForStarted());

    const bool ran = MvTest::waitUntil([&] {
        return libraryLog(documents).contains(QLatin1String("db:")) || program.state() == QProcess::NotRunning;
    });
    const QString log = libraryLog(documents);
    // Nothing before the first screen asks which formats the image readers read: that would load
    // every reader plug-in, and no first screen needs one.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    const QString mapped = maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    program.terminate();
    const bool ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(log.contains(QLatin1String("db:"))) << log.toStdString();
    EXPECT_TRUE(mapped.contains(QLatin1String("libmorvane_app.so"))) << "the memory map was read";
    EXPECT_FALSE(mapped.contains(QLatin1String("/imageformats/"))) << "an image reader plug-in was loaded";
    EXPECT_TRUE(ended) << "a request to end the process ends it";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Without a credential store the start-up fails as it should, and says so; nothing else does.
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    for (const char *report : {"Sanitizer", "runtime error:"})
        EXPECT_FALSE(errors.contains(QLatin1String(report))) << errors.toStdString();
}

// The library shows the runner both functions the runner looks up in it, under the names it asks
// for; everything else in it is hidden.
TEST(RunnerStart, TheLibraryShowsItsEntryAndItsPreparation)
{
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_app.so")));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_NE(library.resolve(MV_APP_ENTRY), nullptr);
    EXPECT_NE(library.resolve(MV_APP_PREPARE), nullptr);
    EXPECT_EQ(library.resolve("_Z7startUpP6MvHost"), nullptr) << "startUp(MvHost *) is the library's own";
}

} // namespace
