// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// Places in the build tree, found from the running test program (build/bin) rather than compiled
// in, so that a test compiles the same in every checkout.
namespace MvTest {

inline QString binFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The stand-ins of the helper programs (browser helper, proxy core, robot, ...).
inline QString helperPrograms()
{
    return QDir::cleanPath(binFolder() + QStringLiteral("/../standin/programs"));
}

} // namespace MvTest
