// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_runner.h"

#include "util/helpers/helper_lifetime.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"

#include <QCoro/QCoroSignal>
#include <QMap>
#include <QProcess>
#include <QTimer>

#include <exception>

namespace Media {
namespace {

// Runs outside programs as child processes and keeps the runners that do so by name. In
// ProcessRunner, run() waits for its turn on released(), starts the process, waits for
// startSettled() and then for the end, collecting output lines on the way. kill() and terminate()
// act on m_current only, and the waiting run() then returns a failed result. Named runners live in
// Config::shellffmpeg, where runner() creates them on demand.
std::function<std::unique_ptr<Runner>()> &runnerFactory()
{
    static std::function<std::unique_ptr<Runner>()> make;
    return make;
}

ProcessRunner::Later &laterForTest()
{
    static ProcessRunner::Later later;
    return later;
}

void forward(QProcess *process, QProcess::ProcessChannel channel, QStringList *kept)
{
    // canReadLine() and readLine() work on the current read channel, so it has to be chosen on
    // every call. An unfinished line stays buffered for a later call.
    process->setReadChannel(channel);
    while (process->canReadLine()) {
        const QString line = QString::fromUtf8(process->readLine()).trimmed();
        if (line.isEmpty())
            continue;
        if (kept)
            kept->append(line);
        Config::helperLogs().video.add(line);
    }
}

} // namespace

ProcessRunner::~ProcessRunner()
{
    kill();
}

QCoro::Task<RunResult> ProcessRunner::run(QString program, QStringList arguments)
{
    QPointer<ProcessRunner> self(this);
    // One released() can wake several waiting runs. The first sets m_busy again, so the others
    // must test it anew and go back to waiting.
    while (self && m_busy)
        co_await qCoro(this, &ProcessRunner::released);
    if (!self)
        co_return RunResult{};
    m_busy = true;
    RunResult result;
    auto *process = new QProcess(this);
    m_current = process;
    HelperLifetime::tieToApplication(*process);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process, &result] { forward(process, QProcess::StandardOutput, &result.output); });
    // Error lines are logged but not kept, so a caller reading an answer from the output sees
    // standard output alone.
    QObject::connect(process, &QProcess::readyReadStandardError, process,
                     [process] { forward(process, QProcess::StandardError, nullptr); });
    bool failedToStart = false;
    bool settled = false;
    QObject::connect(process, &QProcess::errorOccurred, this, [this, &failedToStart, &settled](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || settled)
            return;
        failedToStart = settled = true;
        Q_EMIT startSettled();
    });
    bool ran = false;
    QObject::connect(process, &QProcess::started, this, [this, &settled, &ran] {
        ran = true;
        if (settled)
            return;
        settled = true;
        Q_EMIT startSettled();
    });
    process->start(QIODevice::ReadOnly);
    // start() may report its failure before it returns. Waiting then would be for a signal that
    // has already passed, hence the settled flag.
    if (!settled && process->state() == QProcess::Starting)
        co_await qCoro(this, &ProcessRunner::startSettled);
    if (failedToStart || !ran) {
        logger().warning(QStringLiteral("cannot start %1: %2").arg(program, process->errorString()));
    } else {
        result.started = true;
        try {
            if (process->processId() > 0)
                ProcessRegistry::instance().record(process->processId(), program);
        } catch (const std::exception &) {
            // No cache folder (a tool run without the start): the run goes on unrecorded.
        }
        // A short program may have ended already, and its finished signal would not come again.
        if (process->state() != QProcess::NotRunning)
            co_await qCoro(process, &QProcess::finished);
        forward(process, QProcess::StandardOutput, &result.output);
        // A last line without a line break never counts as a readable line, so it is fetched here.
        const QString rest = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        if (!rest.isEmpty())
            result.output.append(rest);
        result.crashed = process->exitStatus() == QProcess::CrashExit;
        result.exitCode = process->exitCode();
    }
    // The handlers refer to locals of this coroutine, so they are cut off before it returns; the
    // process object itself is deleted later.
    process->disconnect();
    process->deleteLater();
    if (self) {
        // Cleared before the signal, so that a waiting run finds the runner free.
        m_busy = false;
        Q_EMIT released();
    }
    co_return result;
}

void ProcessRunner::kill()
{
    if (m_current && m_current->state() != QProcess::NotRunning)
        m_current->kill();
}

void ProcessRunner::setLaterForTest(Later later)
{
    laterForTest() = std::move(later);
}

void ProcessRunner::terminate()
{
    if (!m_current || m_current->state() == QProcess::NotRunning)
        return;
    const QPointer<QProcess> process = m_current;
    process->terminate();
    // The process is deleted soon after it ends; a run started meanwhile has a process of its own.
    auto escalate = [process] {
        if (process && process->state() != QProcess::NotRunning)
            process->kill();
    };
    if (laterForTest())
        laterForTest()(TerminateGrace, std::move(escalate));
    else
        QTimer::singleShot(TerminateGrace, process.data(), std::move(escalate));
}

Runner *findRunner(const QString &name)
{
    return Config::shellffmpeg().value(name, nullptr);
}

Runner &runner(const QString &name)
{
    if (Runner *found = findRunner(name))
        return *found;
    // The map takes over the bare pointer; resetRunnersForTest() is what deletes it.
    Runner *made = runnerFactory() ? runnerFactory()().release() : new ProcessRunner;
    Config::shellffmpeg().insert(name, made);
    return *made;
}

bool killRunner(const QString &name)
{
    // Looks up without creating, so a stop for a name never used makes no runner.
    Runner *found = findRunner(name);
    if (found)
        found->kill();
    return found != nullptr;
}

bool terminateRunner(const QString &name)
{
    Runner *found = findRunner(name);
    if (found)
        found->terminate();
    return found != nullptr;
}

void setRunnerFactoryForTest(std::function<std::unique_ptr<Runner>()> make)
{
    runnerFactory() = std::move(make);
}

void resetRunnersForTest()
{
    qDeleteAll(Config::shellffmpeg());
    Config::shellffmpeg().clear();
}

} // namespace Media
