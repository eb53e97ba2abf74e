// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <plugins.h>

class Database;

// The foundation start and the folders it finds. Everything here is set once by Tools::init and
// read everywhere after it.
namespace Tools {

QString appDocDir();
Mv::Platform::PackageData packageInfo();

// Each builds its folder in the edition folder, creates it when missing and returns the path.
QString dbPath();
QString mediaPath();
QString cachePath();
QString serverPath();
QString webPath();

Database &database();

// Creates the folder with all missing parents; a failure is logged and the path is still returned.
QString ensureFolder(const QString &path);

// Folders, stale response cache, daily log, audio player, shell log subscription, database.
// Throws when the log or the database cannot be set up.
QCoro::Task<> init(const Mv::Platform::PluginRegistry &registry);

// Sets the documents folder without the full start (tests, tools).
void setAppDocDir(const QString &folder);

} // namespace Tools
