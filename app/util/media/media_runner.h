// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QProcess;

namespace Media {

// How one run of a program ended. The standard output lines are kept for the caller (a probe
// reads its answer from them).
struct RunResult
{
    bool started = false;
    int exitCode = -1;
    bool crashed = false; // killed or ended by a signal
    QStringList output;

    bool ok() const { return started && !crashed && exitCode == 0; }
};

// Runs programs with argument lists, never through a shell, one at a time: a run asked for while
// another is under way starts when that one has ended. kill() ends the run under way (its result
// is a failure) and leaves the later runs alone; terminate() asks it to end with the termination
// signal instead, so the program can close what it writes.
class Runner : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QCoro::Task<RunResult> run(QString program, QStringList arguments) = 0;
    virtual void kill() = 0;
    virtual void terminate() { kill(); }
};

// The runner over real processes. Every process it starts is noted in the application's process
// registry, so that the next start-up can end what a crash left behind; kill() ends only the
// process this runner started. Standard error and output lines go to the video shell's stream.
class ProcessRunner : public Runner
{
    Q_OBJECT
public:
    // A run that has not ended this long after terminate() is killed.
    static constexpr std::chrono::milliseconds TerminateGrace{3000};
    // Runs `then` once `delay` has passed: a timer, unless a test runs it itself (none: the timer).
    using Later = std::function<void(std::chrono::milliseconds delay, std::function<void()> then)>;
    static void setLaterForTest(Later later);

    using Runner::Runner;
    ~ProcessRunner() override;

    QCoro::Task<RunResult> run(QString program, QStringList arguments) override;
    void kill() override;
    // Sends the run under way the termination signal, and kills that same process when it is
    // still running after TerminateGrace; a later run is never touched.
    void terminate() override;

Q_SIGNALS:
    void released();
    void startSettled();

private:
    QPointer<QProcess> m_current;
    bool m_busy = false;
};

// The process-wide runners by name ("video_mix", kept in `Config::shellffmpeg`); the media tools
// share them.
Runner *findRunner(const QString &name);
// The runner of that name, made on first use (a ProcessRunner, or what the test factory makes).
Runner &runner(const QString &name);
// Ends the run under way of the named runner, when there is one; true when a runner was found.
bool killRunner(const QString &name);
// The same with the runner's terminate().
bool terminateRunner(const QString &name);
// Tests: the maker of new runners (nothing: real processes), and forgetting every runner.
void setRunnerFactoryForTest(std::function<std::unique_ptr<Runner>()> factory);
void resetRunnersForTest();

inline const QString VideoMixRunner = QStringLiteral("video_mix");

} // namespace Media
