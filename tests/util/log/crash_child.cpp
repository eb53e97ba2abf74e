// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// crash-child: a program that opens the application's log, starts a helper as the application
// does, logs a few information lines and then dies of a fatal signal, for the crash test (whose
// own process must live on).
//   crash-child <folder> abort|raise-segv|fault|kill
//       the log is <folder>/crash.log; the helper writes "<its pid> <its child's pid>" to
//       <folder>/pids once it runs
//   crash-child helper <pid file>
//       the helper: starts a child of its own in its process group, writes both pids, and waits
//       to be ended

#include "util/config/tools_paths.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QThread>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void waitForEver()
{
    for (;;)
        ::pause();
}

int runHelper(const char *pidFile)
{
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0)
        waitForEver();
    QSaveFile out(QString::fromLocal8Bit(pidFile));
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::number(::getpid()) + ' ' + QByteArray::number(child)) < 0
        || !out.commit())
        return 1;
    waitForEver();
}

[[noreturn]] void crash(const QByteArray &how)
{
    if (how == "raise-segv")
        ::raise(SIGSEGV);
    if (how == "kill")
        ::raise(SIGKILL);
    if (how == "fault") {
        // A real fault, which no sanitizer sees coming: a store to a page that may not be written.
        void *page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED)
            *static_cast<volatile int *>(page) = 1;
    }
    std::abort();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "helper")
        return runHelper(argv[2]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash-child <folder> abort|raise-segv|fault|kill | crash-child helper <pid file>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Tools::setAppDocDir(folder);
    logger().open(folder + QStringLiteral("/crash.log"));

    LineStream output;
    Shell shell(&output);
    const QString pids = folder + QStringLiteral("/pids");
    if (!Tools::startHelper(shell, QCoreApplication::applicationFilePath(), {QStringLiteral("helper"), pids}))
        return 3;
    // Bounded: a helper that never writes its pids fails the test instead of hanging it.
    for (int waited = 0; !QFile::exists(pids); waited += 10) {
        if (waited > 60000)
            return 4;
        QThread::msleep(10);
    }

    for (int i = 1; i <= 20; ++i)
        logger().info(QStringLiteral("line %1 before the crash").arg(i));
    logger().info(QStringLiteral("the last line before the crash"));
    crash(argv[2]);
}
