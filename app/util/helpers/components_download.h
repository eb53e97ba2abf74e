// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace Components {

struct DownloadResult
{
    bool ok = false;
    QString error;                // the network's error text, addresses masked
    std::optional<qint64> length; // the body's length the server announced, when it did
};

// Streams the address into path through a partial file beside it, which is renamed to path only
// when every announced byte arrived; a failed or cut-off transfer leaves nothing at path.
// progress gets the bytes received and the total (-1 when the server gave no length).
QCoro::Task<DownloadResult> download(QNetworkAccessManager &network, const QString &url, const QString &path,
                                     std::function<void(qint64, qint64)> progress = {});

// Whether a redirect may be followed to the address.
using HopCheck = std::function<QCoro::Task<bool>(QUrl)>;
// The same, following a redirect only where allowHop agrees; a refused one fails the download.
QCoro::Task<DownloadResult> download(QNetworkAccessManager &network, const QString &url, const QString &path,
                                     std::function<void(qint64, qint64)> progress, HopCheck allowHop);

// The body's length that the last hop of a reply announced, from the reply's final status and its
// Content-Length header as the reply holds it; `redirectLengths` are the values the redirects
// before it announced. After a redirect the reply may keep the redirect's own values and add the
// last hop's after them ("0, 4"): the last value is the last hop's. A lone value that a redirect
// announced too may be the redirect's alone, the last hop having announced none: nothing, as for
// a redirect or a length that is no number.
std::optional<qint64> announcedLength(int status, const QByteArray &contentLength,
                                      const QSet<QByteArray> &redirectLengths);

} // namespace Components
