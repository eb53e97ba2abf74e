// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/helpers/process_registry.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <build_paths.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <temp_folder.h>
#include <wait.h>

#include <csignal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_TEST_ASAN 1
#endif
#endif

namespace {

QString program()
{
    return MvTest::binFolder() + QStringLiteral("/crash-child");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A process that has ended but is not yet collected (its parent died) no longer runs.
bool runs(qint64 pid)
{
    const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    return end > 0 && stat.size() > end + 2 && stat.at(end + 2) != 'Z';
}

struct Case
{
    const char *name;
    const char *how;
    // With AddressSanitizer's own SEGV handler in place (a sanitized build only); the others run
    // with handle_segv=0, so that the signal's default action ends the child.
    bool sanitizerHandler;
    int signal; // the child dies of it; 0: AddressSanitizer's report ends it
};

// The child (crash-child) opens the log, starts a helper that leads a process group with a child
// of its own, logs some information lines and dies. Its log then ends with the last of those lines,
// and neither the helper nor what the helper started is left running.
TEST(Crash, LeavesTheLastLinesInTheLogAndNoHelperRunning)
{
    std::vector<Case> cases = {
        {"abort", "abort", false, SIGABRT},
        {"raised SIGSEGV", "raise-segv", false, SIGSEGV},
        {"a real fault", "fault", false, SIGSEGV},
    };
#ifdef MV_TEST_ASAN
    cases.push_back({"a real fault, reported by AddressSanitizer", "fault", true, 0});
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MvTest::TempFolder folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!c.sanitizerHandler) {
            const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               options.isEmpty() ? QStringLiteral("handle_segv=0") : options + QStringLiteral(":handle_segv=0"));
        }
        child.setProcessEnvironment(environment);
        // The crashes are planted: no core files.
        child.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        child.start(program(), {folder.path(), QString::fromLatin1(c.how)});
        ASSERT_TRUE(child.waitForFinished(120000)) << child.errorString().toStdString();
        const QByteArray errors = child.readAllStandardError();
        if (c.signal) {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "exit code " << child.exitCode();
            EXPECT_EQ(child.exitCode(), c.signal);
        } else {
            EXPECT_NE(child.exitCode(), 0);
            EXPECT_TRUE(errors.contains("AddressSanitizer: SEGV")) << errors.toStdString();
        }

        const QByteArray log = fileBytes(folder.file(QStringLiteral("crash.log")));
        EXPECT_TRUE(log.contains("line 1 before the crash")) << log.toStdString();
        EXPECT_TRUE(log.trimmed().endsWith("the last line before the crash")) << log.toStdString();

        const QList<QByteArray> pids = fileBytes(folder.file(QStringLiteral("pids"))).split(' ');
        ASSERT_EQ(pids.size(), 2) << errors.toStdString();
        const qint64 helper = pids.at(0).toLongLong();
        const qint64 helpersChild = pids.at(1).toLongLong();
        EXPECT_TRUE(MvTest::waitUntil([&] { return !runs(helper); })) << "the helper still runs";
        EXPECT_TRUE(MvTest::waitUntil([&] { return !runs(helpersChild); })) << "the helper's child still runs";
        // A failed case leaves nothing behind for the next one.
        for (const qint64 pid : {helper, helpersChild})
            if (ProcessRegistry::runs(pid, program()))
                ::kill(pid_t(pid), SIGKILL);
    }
}

// Killed outright (SIGKILL), the child runs no handler at all: the helper still dies with it.
TEST(Crash, AHelperDiesWithAnApplicationThatIsKilled)
{
    MvTest::TempFolder folder;
    QProcess child;
    child.start(program(), {folder.path(), QStringLiteral("kill")});
    ASSERT_TRUE(child.waitForFinished(120000)) << child.errorString().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(child.exitCode(), SIGKILL);
    const QList<QByteArray> pids = fileBytes(folder.file(QStringLiteral("pids"))).split(' ');
    ASSERT_EQ(pids.size(), 2);
    const qint64 helper = pids.at(0).toLongLong();
    EXPECT_TRUE(MvTest::waitUntil([&] { return !runs(helper); })) << "the helper still runs";
    // What the helper started is not the application's child: only the handler of a fatal signal
    // ends it, and SIGKILL runs none.
    for (const qint64 pid : {helper, pids.at(1).toLongLong()})
        if (ProcessRegistry::runs(pid, program()))
            ::kill(pid_t(pid), SIGKILL);
}

} // namespace
