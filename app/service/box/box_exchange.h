// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <optional>

// One plain HTTP exchange with a cloud-phone box (or a container's own interface behind it).
namespace BoxExchange {

using Query = QList<QPair<QString, QString>>;

// "http://<host>:<port>/<segment>/<segment>...?<query>", each segment and query value
// percent-encoded so that no value can add a segment or a parameter.
QUrl url(const QString &host, quint16 port, const QStringList &segments, const Query &query = {});

struct Answer
{
    bool ok = false; // a 2xx answer whose body is a JSON object
    QJsonObject body;
    QByteArray raw; // the body as it came (downloads)
    QString error;  // the failure text shown to the operator
};

// The largest answer read from a box (a screenshot, a settings file); a larger one ends the
// exchange as soon as its size shows, as the back-end client does. Tests set a smaller one.
inline constexpr qint64 DefaultMaxAnswerBytes = 32 * 1024 * 1024;
qint64 maxAnswerBytes();
void setMaxAnswerBytes(qint64 bytes);

// GET, or POST with a JSON body (an empty POST when body is an empty optional and post is set).
QCoro::Task<Answer> send(QUrl url, bool post, std::optional<QJsonObject> body, std::chrono::milliseconds timeout,
                         bool expectJson = true);

} // namespace BoxExchange
