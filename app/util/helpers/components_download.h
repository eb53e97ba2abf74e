// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>

class QNetworkAccessManager;

namespace Components {

struct DownloadResult
{
    bool ok = false;
    QString error; // the network's error text, addresses masked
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

} // namespace Components
