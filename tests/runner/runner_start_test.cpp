// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_frame_note.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <gtest/gtest.h>
#include <host.h>
#include <private_keyring.h>
#include <temp_folder.h>
#include <wait.h>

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

// The program's environment: offscreen, its folders under `home`, the session bus at `bus`, and
// every service at an address where nothing answers.
QProcessEnvironment programEnvironment(const MvTest::TempFolder &home, const QString &documents, const QString &config,
                                       const QString &bus)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MV_DOCUMENTS_DIR"), documents);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.file(QStringLiteral("data")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    // Not a KDE desktop, where QtKeychain keeps its entries in KWallet.
    environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    environment.remove(QStringLiteral("KDE_FULL_SESSION"));
    for (const char *name : {"MV_DIRECT_HOST", "MV_API_HOST", "MV_WEB_HOST", "MV_GEO_HOST", "MV_GRAPH_HOST", "MV_STORE_HOST",
                             "MV_DOWNLOAD_HOST", "MV_DOWNLOAD_HOST_PROXY"})
        environment.insert(QLatin1String(name), QStringLiteral("http://127.0.0.1:9"));
    return environment;
}

// Starts the program itself where a frame was noted (one that fits the offscreen screen of 800 by
// 600), its folders under `home` and its session bus at `bus`; answers its documents folder.
QString startWhereAFrameWasNoted(QProcess &program, const MvTest::TempFolder &home, const QString &bus)
{
    const QString documents = home.file(QStringLiteral("documents"));
    const QString config = home.file(QStringLiteral("config"));
    EXPECT_TRUE(QDir().mkpath(documents));
    StartFrameNote(config + QStringLiteral("/Morvane/Morvane/start-frame.ini"), documents)
        .write(Mv::Platform::StartFrame{QSize(600, 400), Qt::white, QColor(0x1C, 0x29, 0x3B), 28});
    program.setProcessEnvironment(programEnvironment(home, documents, config, bus));
    program.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("morvane")), {});
    return documents;
}

// The running program's memory map, read before it is asked to end; `ended`: the request ended it
// (else it is killed).
QString mapsThenEnd(QProcess &program, bool &ended)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    const QString mapped = maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
    program.terminate();
    ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    return mapped;
}

// The program itself, started where a frame was noted: the start frame shows, the application
// library is loaded beside it and runs (its log names the store's folder), without an image
// reader plug-in. No service answers, and no credential store is reachable, so the start-up ends
// at the box key.
TEST(RunnerStart, TheProgramLoadsTheLibraryBesideTheStartFrame)
{
    MvTest::TempFolder home;
    QProcess program;
    const QString documents =
        startWhereAFrameWasNoted(program, home, QStringLiteral("unix:path=") + home.file(QStringLiteral("no-bus")));
    ASSERT_TRUE(program.waitForStarted());

    const bool ran = MvTest::waitUntil([&] {
        return libraryLog(documents).contains(QLatin1String("db:")) || program.state() == QProcess::NotRunning;
    });
    const QString log = libraryLog(documents);
    // Nothing before the first screen asks which formats the image readers read: that would load
    // every reader plug-in, and no first screen needs one.
    bool ended = false;
    const QString mapped = mapsThenEnd(program, ended);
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

// The program itself, with a desktop keyring on its session bus that keeps the box key as
// QtKeychain keeps it: the start-up reads the key from the session its loading thread opened while
// the window started (one session opened in all), without QtKeychain's libsecret, and goes on to
// the first screen and the store.
TEST(RunnerStart, TheProgramReadsTheBoxKeyThroughTheSessionOpenedWhileLoading)
{
    MvTest::PrivateKeyring keyring;
    ASSERT_TRUE(keyring.startKeyring());
    MvTest::keepAsQtKeychainDoes(keyring.bus(), QStringLiteral("Morvane"), QStringLiteral("box-key"),
                                 MvTest::everyByte().mid(40, 32));
    // Every session opened on the bus from now on.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), keyring.address(), QStringLiteral("type='method_call',member='OpenSession'"),
                   QStringLiteral("type='method_call',member='Ping'")});
    ASSERT_TRUE(monitor.waitForStarted());
    // Watching once it reports a call of the test's own.
    QByteArray monitored;
    ASSERT_TRUE(MvTest::waitUntil([&] {
        MvTest::callSecrets(keyring.bus(), QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.DBus.Peer"),
                            QStringLiteral("Ping"), {});
        monitor.waitForReadyRead(100);
        monitored += monitor.readAll();
        return monitored.contains("member=Ping");
    })) << "the monitor is on the bus";

    MvTest::TempFolder home;
    QProcess program;
    const QString documents = startWhereAFrameWasNoted(program, home, keyring.address());
    ASSERT_TRUE(program.waitForStarted());
    const bool started = MvTest::waitUntil([&] {
        return libraryLog(documents).contains(QLatin1String("start-up done")) || program.state() == QProcess::NotRunning;
    });
    bool ended = false;
    const QString mapped = mapsThenEnd(program, ended);
    monitor.waitForReadyRead(200);
    monitored += monitor.readAll();
    monitor.terminate();
    monitor.waitForFinished(10000);

    ASSERT_TRUE(started) << libraryLog(documents).toStdString() << program.readAllStandardError().toStdString();
    EXPECT_TRUE(mapped.contains(QLatin1String("libmorvane_app.so"))) << "the memory map was read";
    EXPECT_FALSE(mapped.contains(QLatin1String("libsecret"))) << "the key was read without QtKeychain's libsecret";
    EXPECT_EQ(monitored.count("member=OpenSession"), 1) << monitored.toStdString();
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    for (const char *report : {"Sanitizer", "runtime error:"})
        EXPECT_FALSE(errors.contains(QLatin1String(report))) << errors.toStdString();
}

} // namespace
