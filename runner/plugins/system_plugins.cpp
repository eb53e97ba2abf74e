// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "system_plugins.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <sqlite3.h>

// Answers questions about the machine and the program from Qt, the environment, build macros and
// SQLite, and hands links and folders to the desktop to open.
QString DesktopStandardFolders::documentsFolder() const
{
    const QString override = qEnvironmentVariable("MV_DOCUMENTS_DIR");
    // An empty variable counts as unset; a relative path is taken from the current directory.
    if (!override.isEmpty())
        return QDir(override).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

Mv::Platform::DisplayData DesktopDisplayInfo::primaryDisplay() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The size is in device-independent pixels: 1920x1080 with ratio 2 is 3840x2160 on the panel.
    return {screen->size(), screen->devicePixelRatio()};
}

QString DesktopDeviceInfo::computerName() const
{
    return QSysInfo::machineHostName();
}

Mv::Platform::PackageData DesktopPackageInfo::package() const
{
    return {QStringLiteral("Morvane"), QStringLiteral(MV_VERSION), QStringLiteral(MV_BUILD_NUMBER)};
}

bool DesktopLinkOpener::openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopFolderOpener::openFolder(const QString &path)
{
    const QFileInfo info(path);
    // False for a missing path and for a plain file, which the desktop would otherwise open in its
    // own application.
    if (!info.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString LinkedSqliteLibrary::version() const
{
    return QString::fromLatin1(sqlite3_libversion());
}
