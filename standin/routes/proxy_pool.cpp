// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonDocument>

namespace Standin {
namespace {

using namespace Rows;

const QString Proxies = QStringLiteral("proxies");
const QString Groups = QStringLiteral("proxy_groups");

// A proxy as the client sends it: a kind of the table and one core entry as JSON object text.
QJsonObject proxyRow(RouteContext &c, const QJsonObject &body)
{
    const qint64 ptype = c.intMember(body, QStringLiteral("ptype"));
    if (ptype < 0 || ptype > 14)
        throw BadRequest(QStringLiteral("ptype must be 0 to 14"));
    const QString content = c.textMember(body, QStringLiteral("content"));
    if (!QJsonDocument::fromJson(content.toUtf8()).isObject())
        throw BadRequest(QStringLiteral("content must be a JSON object"));
    return {{QStringLiteral("name"), c.textMember(body, QStringLiteral("name"))},
            {QStringLiteral("ptype"), ptype},
            {QStringLiteral("content"), content},
            {QStringLiteral("group"), body.value(QStringLiteral("group")).toInteger()}};
}

} // namespace

void addProxyPoolRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/proxy/list/<page>/<rows>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(owned(c, Proxies), c.intArg(0), c.intArg(1))); });
    r.api(Post, QStringLiteral("/proxy/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = proxyRow(c, c.body());
        row.insert(QStringLiteral("create_at"), State::now());
        insert(c, Proxies, row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/proxy/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, Proxies, c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such proxy"));
        const QJsonObject changed = proxyRow(c, body);
        for (auto it = changed.begin(); it != changed.end(); ++it)
            row->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/proxy/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Proxies, ids(c));
        return Reply::ok();
    });

    r.api(Get, QStringLiteral("/proxy_group/list/<page>/<num>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(owned(c, Groups), c.intArg(0), c.intArg(1))); });
    r.api(Post, QStringLiteral("/proxy_group/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        insert(c, Groups,
               {{QStringLiteral("name"), c.textMember(body, QStringLiteral("name"))},
                {QStringLiteral("create_at"), State::now()}});
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/proxy_group/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, Groups, c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such group"));
        row->insert(QStringLiteral("name"), c.textMember(body, QStringLiteral("name")));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/proxy_group/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Groups, ids(c));
        return Reply::ok();
    });
}

} // namespace Standin
