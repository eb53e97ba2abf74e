// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class QDBusMessage;
class QWidget;

// What the ad screens ask of the desktop: a workbook to import, a file opened with the system's
// program, a folder shown with one file in it. Tests and screenshot programs put their own in.
namespace AdvFiles {

struct Desktop
{
    std::function<QCoro::Task<QString>(QWidget *parent)> pickWorkbook; // empty: cancelled
    std::function<void(const QString &path)> openFile;
    std::function<void(const QString &path)> showInFolder;
};

const Desktop &desktop();
void setDesktop(Desktop desktop); // an empty member keeps the system's
Desktop systemDesktop();

// The system's "show in folder": the file manager of the desktop opens the file's folder with the
// file selected (the freedesktop file-manager call below); without one, the folder opens.
void showInFileManager(const QString &path);
// The call that asks the desktop's file manager to show the file selected in its folder.
QDBusMessage showItemsCall(const QString &path);

// A file name from the library's record that stays inside the folder it is saved to: no folder
// parts, no "." or "..", no characters a file system refuses; empty when nothing usable is left.
QString safeName(const QString &stored);

} // namespace AdvFiles
