// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace MvTest {

// A test program ends with _exit (test mains), which runs no destructor: a temporary folder held
// by a static, or by a helper the program stopped hard, would stay behind after every run. So every
// temporary folder of the program, and of the programs it starts, is made below one folder of its
// own (TMPDIR, which QDir::tempPath reads), and the program removes that folder as it ends. A test
// program started by another (a test in its own process) keeps its parent's folder: nested folders
// would make the paths of local sockets too long.
class ProgramTemp
{
public:
    explicit ProgramTemp(const char *argv0)
    {
        if (!qEnvironmentVariableIsEmpty(Marker))
            return;
        const QByteArray outer = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArrayLiteral("/tmp") : qgetenv("TMPDIR");
        QByteArray pattern = outer + '/' + QFileInfo(QString::fromLocal8Bit(argv0)).fileName().toLocal8Bit()
                             + QByteArrayLiteral(".XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            return; // the programs then make their folders where they would have
        m_root = QString::fromLocal8Bit(pattern);
        qputenv("TMPDIR", pattern);
        qputenv(Marker, pattern);
    }
    ProgramTemp(const ProgramTemp &) = delete;
    ProgramTemp &operator=(const ProgramTemp &) = delete;

    void remove()
    {
        if (!m_root.isEmpty())
            QDir(m_root).removeRecursively();
        m_root.clear();
    }

private:
    static constexpr char Marker[] = "MV_TEST_PROGRAM_TEMP";
    QString m_root;
};

} // namespace MvTest
