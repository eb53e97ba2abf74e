// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

// Declares small plug-ins that each override one call of their interface, take over its
// constructors and keep no fields, so every answer is worked out when asked.
class DesktopStandardFolders : public Mv::Platform::StandardFolders
{
    Q_OBJECT
public:
    using StandardFolders::StandardFolders;
    // The user's documents folder; MV_DOCUMENTS_DIR replaces it (demo runs, tests).
    QString documentsFolder() const override;
};

class DesktopDisplayInfo : public Mv::Platform::DisplayInfo
{
    Q_OBJECT
public:
    using DisplayInfo::DisplayInfo;
    // The size in device-independent pixels and the scale factor; default-made data when there is
    // no screen.
    Mv::Platform::DisplayData primaryDisplay() const override;
};

class DesktopDeviceInfo : public Mv::Platform::DeviceInfo
{
    Q_OBJECT
public:
    using DeviceInfo::DeviceInfo;
    QString computerName() const override;
};

class DesktopPackageInfo : public Mv::Platform::PackageInfo
{
    Q_OBJECT
public:
    using PackageInfo::PackageInfo;
    // The version and build number are macros, fixed when the program is compiled.
    Mv::Platform::PackageData package() const override;
};

class DesktopLinkOpener : public Mv::Platform::LinkOpener
{
    Q_OBJECT
public:
    using LinkOpener::LinkOpener;
    // False for an invalid URL; true says only that the desktop took the request, not that a page
    // opened.
    bool openUrl(const QUrl &url) override;
};

class DesktopFolderOpener : public Mv::Platform::FolderOpener
{
    Q_OBJECT
public:
    using FolderOpener::FolderOpener;
    bool openFolder(const QString &path) override;
};

class LinkedSqliteLibrary : public Mv::Platform::SqliteLibrary
{
    Q_OBJECT
public:
    using SqliteLibrary::SqliteLibrary;
    // The version of the SQLite library in use at run time, not that of the header compiled
    // against.
    QString version() const override;
};
