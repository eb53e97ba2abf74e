// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Standin {

Reply Reply::ok(const QJsonValue &data, const QString &msg)
{
    return json(200, QJsonObject{{QStringLiteral("msg"), msg}, {QStringLiteral("data"), data}});
}

Reply Reply::fail(int status, const QString &msg)
{
    // data is present as null, so a failure has the same two members as a success.
    return json(status, QJsonObject{{QStringLiteral("msg"), msg}, {QStringLiteral("data"), QJsonValue::Null}});
}

Reply Reply::json(int status, const QJsonValue &body)
{
    QByteArray bytes;
    // A QJsonDocument holds only an object or an array at its top. Any other value is wrapped in a
    // one-element array and the brackets are cut off again: 5 becomes [5], then 5.
    if (body.isObject())
        bytes = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        bytes = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    return {status, bytes, "application/json"};
}

Reply Reply::plain(int status, const QString &text)
{
    return {status, text.toUtf8(), "text/plain; charset=utf-8"};
}

// An index past the end yields an empty text, which fails the conversion and throws like any other
// non-number.
qint64 RouteContext::intArg(int index) const
{
    bool ok = false;
    const qint64 value = args.value(index).toLongLong(&ok);
    if (!ok)
        throw BadRequest(QStringLiteral("path value \"%1\" is not an integer").arg(args.value(index)));
    return value;
}

// Only the exact lower-case words pass; "True" or "1" throws.
bool RouteContext::boolArg(int index) const
{
    const QString value = args.value(index);
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    throw BadRequest(QStringLiteral("path value \"%1\" is not true or false").arg(value));
}

// An empty body fails to parse and an array is no object, so both throw.
QJsonObject RouteContext::body() const
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw BadRequest(QStringLiteral("the body is not a JSON object"));
    return doc.object();
}

qint64 RouteContext::intMember(const QJsonObject &body, const QString &key) const
{
    const QJsonValue value = body.value(key);
    // JSON has one number type, so a whole value is recognised by surviving the cast: 3.0 passes,
    // 3.5 does not. A missing key is not a number and throws as well.
    if (!value.isDouble() || value.toDouble() != qint64(value.toDouble()))
        throw BadRequest(QStringLiteral("\"%1\" must be an integer").arg(key));
    return value.toInteger();
}

double RouteContext::realMember(const QJsonObject &body, const QString &key) const
{
    const QJsonValue value = body.value(key);
    if (!value.isDouble())
        throw BadRequest(QStringLiteral("\"%1\" must be a number").arg(key));
    return value.toDouble();
}

QString RouteContext::textMember(const QJsonObject &body, const QString &key) const
{
    const QJsonValue value = body.value(key);
    // A missing key or null throws, but an empty text passes.
    if (!value.isString())
        throw BadRequest(QStringLiteral("\"%1\" must be a text").arg(key));
    return value.toString();
}

// Only the empty part before the leading slash goes: "/b/x" gives b and x, while "/b/x/" keeps an
// empty third part and so differs in length.
QStringList pathParts(const QString &path)
{
    QStringList parts = path.split(QLatin1Char('/'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    return parts;
}

// The empty parts are filled in by add, from the prefix and the pattern together.
void Router::api(const QString &method, const QString &pattern, Access access, Handler handler)
{
    add({method, pattern, {}, access, std::move(handler)}, QStringLiteral("/b"));
}

void Router::peer(const QString &method, const QString &pattern, Handler handler)
{
    add({method, pattern, {}, Access::Public, std::move(handler)}, QString());
}

void Router::add(Route route, const QString &prefix)
{
    route.parts = pathParts(prefix + route.pattern);
    m_routes.append(std::move(route));
}

// Finds the route with the most literal pattern, whatever the order of registration. Shapes
// compare from the left with a literal above a placeholder: for /b/sub/list, the pattern
// /b/sub/<id> beats /b/<kind>/list because they first differ at the second part.
Router::Match Router::match(const QString &method, const QStringList &segments) const
{
    Match best;
    QList<bool> bestShape;
    bool anyPath = false;
    for (const Route &route : m_routes) {
        if (route.parts.size() != segments.size())
            continue;
        QList<bool> shape; // true where the pattern has a literal
        QStringList args;
        bool fits = true;
        for (qsizetype i = 0; i < segments.size() && fits; ++i) {
            const QString &part = route.parts.at(i);
            const bool placeholder = part.startsWith(QLatin1Char('<')) && part.endsWith(QLatin1Char('>'));
            // A placeholder takes any segment, even an empty one, and args keep the order of the
            // placeholders.
            if (placeholder)
                args << segments.at(i);
            else
                fits = part == segments.at(i);
            shape << !placeholder;
        }
        if (!fits)
            continue;
        // Noted before the method is checked, so that a known path with the wrong method can be
        // told from an unknown path.
        anyPath = true;
        if (route.method != method)
            continue;
        // Strictly greater, so of two equal shapes the one registered first wins.
        if (!best.route || shape > bestShape) {
            // The result points into m_routes, so adding a route afterwards may leave it dangling.
            best = {&route, args, false};
            bestShape = shape;
        }
    }
    if (!best.route && anyPath)
        best.wrongMethod = true;
    return best;
}

} // namespace Standin
