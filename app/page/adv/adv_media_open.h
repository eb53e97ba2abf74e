// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/file_model.h"

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// "Open" on a row of ad material that names a library file by its digest: a copy on this
// computer is shown in its folder; a local file of another computer has its path copied with a
// notice; a cloud file is downloaded into the given folder and shown there.
namespace AdvMediaOpen {

enum class Outcome {
    LookupFailed,   // the look-up by digest failed (its message shown)
    NoFile,         // the library has no file of that digest
    ShownLocal,     // the local copy's folder was opened
    LocalMissing,   // a local file not on this computer: its path is on the clipboard
    UrlFailed,      // no address for the cloud file (its message shown)
    BadName,        // the stored name leaves no safe file name
    Downloaded,     // saved into the folder and shown there
    DownloadFailed, // the transfer failed; nothing is left at the target
};

QCoro::Task<Outcome> open(QWidget *screen, QString md5, QString folder);
QCoro::Task<Outcome> download(QWidget *screen, FileModel file, QString folder);

// Where a download of that name goes: inside the folder, or empty when the name would leave it.
QString targetIn(const QString &folder, const QString &storedName);

} // namespace AdvMediaOpen
