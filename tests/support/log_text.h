// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/log/logger.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace MvTest {

// Opens a log of the test program's own when none is open; it stays open for a repeated run.
inline void openLogOnce()
{
    static QTemporaryDir folder;
    if (!logger().isOpen())
        logger().open(folder.filePath(QStringLiteral("log.txt")));
}

// What the log holds so far, written through first; empty while no log is open.
inline QString logText()
{
    logger().flush();
    QFile log(logger().path());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace MvTest
