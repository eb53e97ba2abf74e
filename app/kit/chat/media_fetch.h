// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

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

} // namespace ChatMedia
