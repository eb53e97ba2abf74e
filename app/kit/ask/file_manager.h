// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QDBusMessage;

// The desktop's file manager, asked to show a file where it lies.
namespace FileManager {

// The file's folder opened with the file selected (the freedesktop file-manager call below);
// where no file manager answers the call, the folder alone opens. The call is not waited for.
void showFile(const QString &path);
// The call that asks the desktop's file manager to show the file selected in its folder.
QDBusMessage showItemsCall(const QString &path);

} // namespace FileManager
