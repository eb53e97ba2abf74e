// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "shell.h"

#include "helper_lifetime.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

Shell::Shell(LineStream *output, QObject *parent)
    : QObject(parent)
    , m_output(output)
{
}

Shell::~Shell()
{
    kill();
}

bool Shell::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  qint64 openFileLimit)
{
    kill();
    m_process = new QProcess(this);
    if (!workingFolder.isEmpty())
        m_process->setWorkingDirectory(workingFolder);
    // In the child, between fork and exec: only calls that are safe there. The helper dies with
    // the application, and leads a process group of its own, so that what it starts in turn (a
    // browser, a player) ends with it.
    HelperLifetime::tieToApplication(*m_process, [openFileLimit] {
        ::setpgid(0, 0);
        if (openFileLimit <= 0)
            return;
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        const rlim_t wanted = rlim_t(openFileLimit);
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || wanted <= limit.rlim_max ? wanted : limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    // Only the standard output goes to the stream; the error output is not kept anywhere.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &Shell::drain);
    connect(m_process, &QProcess::finished, this, [this](int code) {
        HelperLifetime::forgetGroup(m_group);
        m_group = 0;
        Q_EMIT finished(code);
    });
    m_process->start(program, arguments);
    if (!m_process->waitForStarted(5000)) {
        if (m_output)
            m_output->add(QStringLiteral("cannot start %1: %2").arg(program, m_process->errorString()));
        delete m_process;
        m_process = nullptr;
        return false;
    }
    m_group = m_process->processId();
    HelperLifetime::noteGroup(m_group);
    return true;
}

bool Shell::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 Shell::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void Shell::kill()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        // The whole group: the helper and whatever it started.
        const pid_t group = pid_t(m_process->processId());
        if (group <= 0 || ::kill(-group, SIGKILL) != 0)
            m_process->kill();
        m_process->waitForFinished(2000);
    }
    HelperLifetime::forgetGroup(m_group);
    m_group = 0;
    delete m_process;
    m_process = nullptr;
}

void Shell::drain()
{
    while (m_process->canReadLine()) {
        const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
        if (!line.isEmpty() && m_output)
            m_output->add(line);
    }
}
