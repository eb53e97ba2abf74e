// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

// Brings a message's media file into the download cache on demand.
namespace ChatMedia {

struct Fetched
{
    QString path;  // the local file; empty on failure
    QString error; // why, for the view
};

// The file under key (the store's MD5 digest, or an address of a back-end host) for the chat
// folder: the cached copy when there is one, else its download address from the back-end, fetched
// only from the back-end's own hosts, saved under "<files>/<folder>/<key>.<ext>" with safe names.
// storeAge: how old (seconds) a remembered answer of the store may be; 0 asks it again.
QCoro::Task<Fetched> fetch(QString folder, QString key, QString extension = {}, qint64 storeAge = 600);
// The cached copy, or "" (no request).
QString cached(const QString &folder, const QString &key);

} // namespace ChatMedia
