// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "request_log.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace Standin {

struct State;

// What a route answers.
struct Reply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    // The back-end's envelope: {"msg": ..., "data": ...}.
    static Reply ok(const QJsonValue &data = QJsonValue::Null, const QString &msg = QStringLiteral("success"));
    static Reply fail(int status, const QString &msg);
    static Reply json(int status, const QJsonValue &body);
    static Reply plain(int status, const QString &text);
};

// A request the route cannot take (a path value or body of the wrong kind): answered 400 with the
// text as the envelope's msg.
class BadRequest : public std::runtime_error
{
public:
    explicit BadRequest(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

struct RouteContext
{
    const LoggedRequest &request;
    QStringList args;     // the placeholder values, decoded, in order
    QString token;        // the Authorization header
    qint64 companyId = 0; // the company signed in with that token, 0 for none
    State &state;

    // Path values: decimal integers (negative ones too) and the flags "true" / "false".
    qint64 intArg(int index) const;
    bool boolArg(int index) const;
    // The body as a JSON object, and typed members of it; each throws BadRequest when missing or
    // of another kind.
    QJsonObject body() const;
    qint64 intMember(const QJsonObject &body, const QString &key) const;
    double realMember(const QJsonObject &body, const QString &key) const;
    QString textMember(const QJsonObject &body, const QString &key) const;
};

enum class Access {
    Public,
    Token
};

using Handler = std::function<Reply(RouteContext &)>;

// The two methods nearly every route group names.
inline const QString Get = QStringLiteral("GET");
inline const QString Post = QStringLiteral("POST");

struct Route
{
    QString method;
    QString pattern; // as given, "<name>" marks a placeholder segment
    QStringList parts;
    Access access = Access::Token;
    Handler handler;

    // The name faults are set under: method, a blank, and the pattern ("GET /country").
    QString key() const { return method + QLatin1Char(' ') + pattern; }
};

// Routes by method and path segments. When several patterns fit a path, the one with a literal
// segment where the others have a placeholder wins (`/facebook_group/tag` before
// `/facebook_group/<id>`); the method is matched among the fitting patterns.
class Router
{
public:
    // A route of the back-end's API, under "/b".
    void api(const QString &method, const QString &pattern, Access access, Handler handler);
    // A route of another peer the stand-in plays, at the root.
    void peer(const QString &method, const QString &pattern, Handler handler);

    struct Match
    {
        const Route *route = nullptr;
        QStringList args;
        bool wrongMethod = false; // the path fits a route of another method only
    };
    Match match(const QString &method, const QStringList &segments) const;
    const QList<Route> &routes() const { return m_routes; }

private:
    void add(Route route, const QString &prefix);
    QList<Route> m_routes;
};

// The parts of a path: split at "/", the leading empty part dropped, a trailing empty one kept
// (an empty id list leaves a trailing "/").
QStringList pathParts(const QString &path);

} // namespace Standin
