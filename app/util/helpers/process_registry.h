// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>

class Shell;

// The helper processes this application started, kept in a file so that the next run can end the
// ones a crash or a forced quit left behind. Clean-up goes only through this list: a process of the
// same name that somebody else started is never touched, and a recorded pid that now belongs to
// another program (pids are reused) is skipped.
class ProcessRegistry
{
public:
    struct Entry
    {
        qint64 pid = 0;
        QString program; // absolute path of the executable that was started
    };

    explicit ProcessRegistry(QString file);

    // The registry of this installation, in the cache folder.
    static ProcessRegistry &instance();
    static void resetForTest();

    // Notes a process just started. Entries whose process has ended are dropped on the way.
    void record(qint64 pid, const QString &program);
    QList<Entry> entries() const;

    // Ends (SIGTERM) every recorded process whose program's file name is name and that still runs
    // that program, and forgets all entries of that name. Answers how many were signalled; none is
    // not a failure.
    int killRecorded(const QString &name);

    // Ends every recorded process that still runs its program, together with what it started (its
    // process group): asked to end (SIGTERM) first, forced (SIGKILL) once grace has passed. Then
    // the list is empty. Answers how many were asked to end.
    int endAll(std::chrono::milliseconds grace);

    // True when the process runs and its executable is program.
    static bool runs(qint64 pid, const QString &program);

private:
    QList<Entry> read() const;
    void write(const QList<Entry> &entries) const;

    QString m_file;
};

namespace Tools {

// Start-up and restart clean-up by program name ("pb-linux", "ffmpeg", "srs"): ends only the
// processes of that name that this application started and recorded. Never fails: nothing to end
// is fine, and the outcome is logged.
QCoro::Task<> killall(QString name);

// Quitting: ends every helper process this application started and still runs (the registry's
// endAll), logging how many. Blocks for at most the grace time and a moment more.
void stopHelpers(std::chrono::milliseconds grace = std::chrono::seconds(3));

// Starts program with its arguments in the shell and records its pid for the clean-up; false when
// it did not start (the shell has logged why).
bool startHelper(Shell &shell, const QString &program, const QStringList &arguments, const QString &workingFolder = {},
                 qint64 openFileLimit = 0);

} // namespace Tools
