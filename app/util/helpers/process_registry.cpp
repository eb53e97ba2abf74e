// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "process_registry.h"

#include "shell.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QThread>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>

namespace {

std::unique_ptr<ProcessRegistry> &shared()
{
    static std::unique_ptr<ProcessRegistry> registry;
    return registry;
}

QString fileNameOf(const QString &program)
{
    return QFileInfo(program).fileName();
}

// True while a process of the group still runs (one that has ended but is not yet collected by its
// parent does not count).
bool groupRuns(qint64 group)
{
#ifdef Q_OS_LINUX
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        name.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(proc.filePath(name + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold blanks and brackets, so read after
        // its last closing bracket.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == group && fields.at(0) != "Z")
            return true;
    }
    return false;
#else
    return ::kill(-pid_t(group), 0) == 0;
#endif
}

} // namespace

ProcessRegistry::ProcessRegistry(QString file)
    : m_file(std::move(file))
{
}

ProcessRegistry &ProcessRegistry::instance()
{
    if (!shared())
        shared() = std::make_unique<ProcessRegistry>(Tools::cachePath() + QStringLiteral("/helper_pids.json"));
    return *shared();
}

void ProcessRegistry::resetForTest()
{
    shared().reset();
}

bool ProcessRegistry::runs(qint64 pid, const QString &program)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_LINUX
    // The executable behind the pid, as the kernel sees it; " (deleted)" when the file was
    // replaced since (an update of the component), which is still the same program.
    QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (exe.isEmpty())
        return false;
    exe.remove(QStringLiteral(" (deleted)"));
    const QString expected = QFileInfo(program).canonicalFilePath();
    return exe == (expected.isEmpty() ? QFileInfo(program).absoluteFilePath() : expected);
#else
    // Without a way to read a process's executable, a live pid of the recorded name is trusted.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

QList<ProcessRegistry::Entry> ProcessRegistry::read() const
{
    QFile in(m_file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> out;
    const QJsonArray array = QJsonDocument::fromJson(in.readAll()).array();
    for (const QJsonValue &item : array) {
        const QJsonObject o = item.toObject();
        const qint64 pid = o.value(QStringLiteral("pid")).toInteger();
        const QString program = o.value(QStringLiteral("program")).toString();
        if (pid > 0 && !program.isEmpty())
            out.append({pid, program});
    }
    return out;
}

void ProcessRegistry::write(const QList<Entry> &entries) const
{
    QJsonArray array;
    for (const Entry &e : entries)
        array.append(QJsonObject{{QStringLiteral("pid"), e.pid}, {QStringLiteral("program"), e.program}});
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) < 0
        || !out.commit())
        logger().warning(QStringLiteral("cannot write the helper process list %1: %2").arg(m_file, out.errorString()));
}

QList<ProcessRegistry::Entry> ProcessRegistry::entries() const
{
    return read();
}

void ProcessRegistry::record(qint64 pid, const QString &program)
{
    QList<Entry> kept;
    for (const Entry &e : read())
        if (e.pid != pid && runs(e.pid, e.program))
            kept.append(e);
    kept.append({pid, QFileInfo(program).absoluteFilePath()});
    write(kept);
}

int ProcessRegistry::killRecorded(const QString &name)
{
    QList<Entry> kept;
    int signalled = 0;
    for (const Entry &e : read()) {
        if (fileNameOf(e.program) != name) {
            kept.append(e);
            continue;
        }
        // A process that has already gone (ESRCH) is what the clean-up wants anyway.
        if (runs(e.pid, e.program) && ::kill(pid_t(e.pid), SIGTERM) == 0)
            ++signalled;
    }
    write(kept);
    return signalled;
}

int ProcessRegistry::endAll(std::chrono::milliseconds grace)
{
    // A helper that leads a process group is ended with its group: what it started goes with it.
    QList<Entry> alone;
    QList<qint64> groups;
    for (const Entry &e : read()) {
        if (!runs(e.pid, e.program))
            continue;
        if (::getpgid(pid_t(e.pid)) == pid_t(e.pid))
            groups << e.pid;
        else
            alone << e;
    }
    const auto signal = [&](int number) {
        for (const qint64 group : std::as_const(groups))
            ::kill(-pid_t(group), number);
        for (const Entry &e : std::as_const(alone))
            ::kill(pid_t(e.pid), number);
    };
    const auto anyLeft = [&] {
        return std::any_of(groups.cbegin(), groups.cend(), groupRuns)
               || std::any_of(alone.cbegin(), alone.cend(), [](const Entry &e) { return runs(e.pid, e.program); });
    };
    signal(SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (anyLeft() && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(20);
    if (anyLeft())
        signal(SIGKILL);
    write({});
    return int(groups.size() + alone.size());
}

namespace Tools {

void stopHelpers(std::chrono::milliseconds grace)
{
    const int ended = ProcessRegistry::instance().endAll(grace);
    logger().info(QString::fromUtf8("helpers ended on quit: %1").arg(ended));
}

QCoro::Task<> killall(QString name)
{
    const int ended = ProcessRegistry::instance().killRecorded(name);
    logger().info(QString::fromUtf8("killall %1: %2 process(es) ended").arg(name).arg(ended));
    co_return;
}

bool startHelper(Shell &shell, const QString &program, const QStringList &arguments, const QString &workingFolder,
                 qint64 openFileLimit)
{
    if (!shell.start(program, arguments, workingFolder, openFileLimit))
        return false;
    ProcessRegistry::instance().record(shell.processId(), program);
    return true;
}

} // namespace Tools
