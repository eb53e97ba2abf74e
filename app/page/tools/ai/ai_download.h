// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QNetworkReply;

// Saving the files the AI servers make into a folder the operator chose.
namespace AiDownload {

// A file name a server gave, safe to join to a folder: its last segment after any "/" or "\",
// none when that is empty, "." or "..".
std::optional<QString> safeName(const QString &name);
// The name of an address's file: the text before the first "?", after the last "/".
QString nameOfAddress(const QString &address);

// A name this application makes for a file a server made: "<stem>_<number>.<extension>", the
// extension the server's name ends with when it is one of the media kinds the tools make, else
// "bin". Nothing of the server's name but a known extension reaches the folder.
QString outputName(const QString &stem, int number, const QString &serverName);
// The name a server's file is kept under: the server's own name, cut to its last segment, unless
// that is unusable or hidden (a leading "." could stand for a program's settings in the folder);
// then the name outputName makes.
QString keptName(const QString &serverName, const QString &stem, int number);

// The largest file a download keeps.
inline constexpr qint64 MaxDownloadBytes = 512LL * 1024 * 1024;

// Downloads the address (a plain GET, no headers) to the name in the folder, replacing a file of
// that name; the bytes go to a temporary file first, so a failed transfer leaves no half file,
// nor does one larger than MaxDownloadBytes, which is given up. An error text, or none on success.
QCoro::Task<std::optional<QString>> save(QString address, QString folder, QString name);

// The largest picture a result's preview holds in memory.
inline constexpr qint64 MaxPreviewBytes = 32LL * 1024 * 1024;

// Starts fetching a result's picture for its preview, on one network for all previews; the reply
// is given up (it finishes with an error) as soon as the picture shows to be larger than
// MaxPreviewBytes. The caller frees the reply.
QNetworkReply *getPreview(const QString &address);

} // namespace AiDownload
