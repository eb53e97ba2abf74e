// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

namespace Standin {

// One request as the stand-in received it, kept so tests can check what the client sent.
struct LoggedRequest
{
    QString method;       // "GET", "POST", ...
    QString path;         // as sent, still percent-encoded ("/b/common/sub/list/1/50")
    QStringList segments; // the path's segments, each decoded
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int status = 0; // what the stand-in answered (0 while unanswered or when upgraded)

    bool hasHeader(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

// The path as the stand-in's console shows it: the channel paths carry the session token (client
// channel) or the phone number and password digest (manager channel), so everything after their
// prefix is masked. Headers are never shown.
inline QString shownPath(const LoggedRequest &request)
{
    for (const QLatin1String prefix : {QLatin1String("/b/chat/merchant/"), QLatin1String("/b/manager/")})
        if (request.path.startsWith(prefix))
            return prefix + QStringLiteral("***");
    return request.path;
}

} // namespace Standin
