// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace MvTest {

// A folder that lives for one test.
class TempFolder
{
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace MvTest
