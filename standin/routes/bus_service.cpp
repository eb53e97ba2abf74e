// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>
#include <QXmlStreamWriter>

namespace Standin {
namespace {

QJsonArray all(const QList<QJsonObject> &rows)
{
    QJsonArray out;
    for (const QJsonObject &row : rows)
        out.append(row);
    return out;
}

// The statistics rows from the day start on, as one page.
Reply chart(RouteContext &c, const QList<QJsonObject> &rows)
{
    const qint64 dayStart = c.intArg(0), page = std::max<qint64>(c.intArg(1), 1), size = c.intArg(2);
    if (size < 1)
        throw BadRequest(QStringLiteral("the page size must be at least 1"));
    QList<QJsonObject> matching;
    for (const QJsonObject &row : rows)
        if (row.value(QStringLiteral("at")).toInteger() >= dayStart)
            matching << row;
    return Reply::ok(QJsonObject{{QStringLiteral("list"), all(matching.mid((page - 1) * size, size))},
                                 {QStringLiteral("total"), matching.size()}});
}

// The update feed: an appcast whose one release is the client version the back-end names, with
// the download page as its link.
Reply appcast(const State &state)
{
    const QString page = state.baseUrl + QStringLiteral("/download.html");
    const QString sparkle = QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(sparkle, QStringLiteral("sparkle"));
    xml.writeStartElement(QStringLiteral("rss"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("channel"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Morvane"));
    xml.writeTextElement(QStringLiteral("link"), page);
    xml.writeStartElement(QStringLiteral("item"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Morvane ") + state.clientVersion);
    xml.writeTextElement(QStringLiteral("link"), page);
    xml.writeTextElement(sparkle, QStringLiteral("version"), state.clientVersion);
    xml.writeTextElement(sparkle, QStringLiteral("shortVersionString"), state.clientVersion);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return {200, body, "application/xml; charset=utf-8"};
}

Reply downloadPage(const State &state)
{
    const QString version = state.clientVersion.toHtmlEscaped();
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Morvane %1</title></head>"
                                        "<body><h1>Morvane %1</h1><p>The installer of this release.</p></body></html>")
                             .arg(version);
    return {200, html.toUtf8(), "text/html; charset=utf-8"};
}

} // namespace

void addBusServiceRoutes(Router &r)
{
    r.api(QStringLiteral("GET"), QStringLiteral("/client/version_name"), Access::Public,
          [](RouteContext &c) { return Reply::ok(c.state.clientVersion); });
    // The update host's feed of this edition and the download page it links.
    r.peer(QStringLiteral("GET"), QStringLiteral("/appcast.xml"), [](RouteContext &c) { return appcast(c.state); });
    r.peer(QStringLiteral("GET"), QStringLiteral("/download.html"), [](RouteContext &c) { return downloadPage(c.state); });

    r.api(QStringLiteral("GET"), QStringLiteral("/bus/workflows"), Access::Token, [](RouteContext &c) {
        QJsonArray items;
        for (const QJsonObject &w : std::as_const(c.state.workflows))
            items.append(QJsonObject{{QStringLiteral("id"), w.value(QStringLiteral("id"))},
                                     {QStringLiteral("name"), w.value(QStringLiteral("name"))},
                                     {QStringLiteral("desc"), w.value(QStringLiteral("desc"))}});
        return Reply::ok(items);
    });
    r.api(QStringLiteral("GET"), QStringLiteral("/bus/workflow/<id>"), Access::Token, [](RouteContext &c) {
        const qint64 id = c.intArg(0);
        for (const QJsonObject &w : std::as_const(c.state.workflows))
            if (w.value(QStringLiteral("id")).toInteger() == id)
                return Reply::ok(w);
        return Reply::fail(404, QStringLiteral("no such workflow"));
    });

    r.api(QStringLiteral("GET"), QStringLiteral("/common/tiktok/account_chart/<day>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return chart(c, c.state.tiktokAccounts); });
    r.api(QStringLiteral("GET"), QStringLiteral("/common/tiktok/video_chart/<day>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return chart(c, c.state.tiktokVideos); });

    r.api(QStringLiteral("GET"), QStringLiteral("/bus/advins/list"), Access::Token,
          [](RouteContext &c) { return Reply::ok(all(c.state.advins)); });

    // The IP-geolocation service, which the client reaches directly or through a device's proxy.
    // It answers its own object, not the back-end's envelope.
    r.peer(QStringLiteral("GET"), QStringLiteral("/ipgeo"), [](RouteContext &c) {
        if (c.request.query.queryItemValue(QStringLiteral("apiKey")).isEmpty())
            return Reply::json(401, QJsonObject{{QStringLiteral("message"), QStringLiteral("an API key is required")}});
        return Reply::json(200, c.state.geo);
    });
}

} // namespace Standin
