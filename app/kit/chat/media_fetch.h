// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>

// Brings a message's media file into the download cache on demand.
namespace ChatMedia {

struct Fetched
{
    QString path;  // the local file; empty on failure
    QString error; // why, for the log
};

// The file under key (a digest of the back-end's resource store, or an address) for the folder,
// through the shared download cache (Tools::autoLoadFile): the remembered copy when there is one
// and force is off, else a download. An address is fetched only from the back-end's own hosts
// (messages come from outside and may name any address); file names are made safe by the cache.
// seconds: for a digest, how old a remembered download address may be and the least time between
// two tries of the same digest.
QCoro::Task<Fetched> fetch(QString folder, QString key, qint64 seconds = 600, bool force = false);
// The cached copy, or "" (no request).
QString cached(const QString &folder, const QString &key);

// Reads a picture file off the window's thread; `read` gives a null image for a file that does not
// read. A null pixmap for no path.
using PictureReader = QImage (*)(const QString &path);
QCoro::Task<QPixmap> readPicture(QString path, PictureReader read);
// The picture at the address: the copy this computer keeps, else a download (a kept copy that
// cannot be read is downloaded anew, after the pause between two tries). None when `owner` went
// while it waited; a null pixmap when no picture could be had.
QCoro::Task<std::optional<QPixmap>> keptOrFetchedPicture(QPointer<QObject> owner, QString folder, QString address,
                                                         PictureReader read);

} // namespace ChatMedia
