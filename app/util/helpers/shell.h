// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>

// A stream of output lines that helper shells write into and the log reads from.
class LineStream : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void add(const QString &line) { Q_EMIT lineAdded(line); }

Q_SIGNALS:
    void lineAdded(const QString &line);
};

// A named shell that runs helper programs: always a program and an argument list, never a command
// text. Its standard output goes, line by line, into the stream it was given; its error output is
// dropped. Each program leads a process group of its own, and dies with the application
// (HelperLifetime), even when the application crashes.
class Shell : public QObject
{
    Q_OBJECT
public:
    explicit Shell(LineStream *output, QObject *parent = nullptr);
    ~Shell() override;

    // Starts the program without waiting for it to end; false when it could not start. An
    // openFileLimit above 0 is set as the child's limit of open files before the program runs
    // (within the hard limit the application has).
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder = {},
               qint64 openFileLimit = 0);
    bool isRunning() const;
    qint64 processId() const;
    // Ends the program at once, with everything it started (it leads a process group of its own).
    void kill();

Q_SIGNALS:
    void finished(int exitCode);

private:
    void drain();

    QPointer<LineStream> m_output;
    QProcess *m_process = nullptr;
    qint64 m_group = 0; // the helper's process group while it runs
};
