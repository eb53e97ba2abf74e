// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QDateTime>

namespace Standin {
namespace {

using namespace Rows;

const QString Links = QStringLiteral("wa_links");
const QString Cards = QStringLiteral("ws_cards");

// The members a shunt-link entry keeps, each checked for its kind.
QJsonObject linkRow(RouteContext &c, const QJsonObject &body)
{
    QJsonObject row;
    for (const char *key : {"count", "number", "country_code"})
        row.insert(QLatin1String(key), c.intMember(body, QLatin1String(key)));
    row.insert(QStringLiteral("greet"), c.textMember(body, QStringLiteral("greet")));
    return row;
}

QJsonObject cardRow(RouteContext &c, const QJsonObject &body)
{
    QJsonObject row;
    row.insert(QStringLiteral("org"), c.textMember(body, QStringLiteral("org")));
    row.insert(QStringLiteral("nickname"), c.textMember(body, QStringLiteral("nickname")));
    row.insert(QStringLiteral("number"), c.intMember(body, QStringLiteral("number")));
    return row;
}

} // namespace

void addWaLinkRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/wa_link/list/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(owned(c, Links), c.intArg(0), c.intArg(1))); });
    r.api(Post, QStringLiteral("/wa_link/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = linkRow(c, c.body());
        row.insert(QStringLiteral("at"), QDateTime::currentSecsSinceEpoch());
        insert(c, Links, row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, Links, c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such entry"));
        const QJsonObject changed = linkRow(c, body);
        for (auto it = changed.begin(); it != changed.end(); ++it)
            row->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Links, ids(c));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/reset_count"), Access::Token, [](RouteContext &c) {
        for (QJsonObject &row : table(c.state, Links))
            if (row.value(QStringLiteral("uid")).toInteger() == c.companyId)
                row.insert(QStringLiteral("count"), 0);
        return Reply::ok();
    });

    r.api(Post, QStringLiteral("/bus/ws_card/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = cardRow(c, c.body());
        row.insert(QStringLiteral("create_at"), QDateTime::currentSecsSinceEpoch());
        insert(c, Cards, row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/ws_card/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, Cards, c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such card"));
        const QJsonObject changed = cardRow(c, body);
        for (auto it = changed.begin(); it != changed.end(); ++it)
            row->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/ws_card/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Cards, ids(c));
        return Reply::ok();
    });
}

} // namespace Standin
