// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The download cache of chat files and avatars below the file-server folder: "<server>/files/"
// followed by the caller's folder for files fetched by address, "<server>/files/" itself for files
// of the back-end's resource store fetched by digest. Names from outside (an address's last
// segment, a digest) become single safe file names inside their folder.
namespace Tools {

// The local copy of source, fetched when missing; nothing when it cannot be had (never an error
// towards the caller, failures are logged).
// - source starting with "http": saved as "<files>/<folder>/<last path segment>" ("opus" appended
//   when the segment ends with "."); an existing copy is reused. Addresses of this computer or of
//   the local network are refused unless they belong to a configured service host: a host name
//   by the addresses it resolves to, and every hop of a redirect likewise.
// - any other source is the digest of a file of the resource store: a record naming an existing
//   local file answers that file, untouched even with force; else the store's address is fetched
//   to "<files>/<digest>.<extension>", at most once per retry interval (seconds) per digest.
// An address whose download failed is not asked again within the retry interval (seconds)
// unless forced. With force the copy is fetched again; the old copy stays until the new one has fully arrived,
// so a refused or failed forced fetch keeps it. Videos get a PNG still beside them. Concurrent
// calls for the same local file share one download.
QCoro::Task<std::optional<QString>> autoLoadFile(QString folder, QString source, qint64 seconds, bool force = false);

// Deletes the cached avatar of address (its copy in the folder "avatar"), when present; the next
// forced autoLoadFile into "avatar" fetches it again.
void deleteLoadFile(const QString &address);

} // namespace Tools
