// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"

#include "table_rows.h"

namespace Standin {
namespace {

using namespace Rows;

// Copies the listed members of a body into a row, each as given.
void take(RouteContext &c, const QJsonObject &body, QJsonObject &row, std::initializer_list<const char *> texts,
          std::initializer_list<const char *> numbers)
{
    for (const char *key : texts)
        row.insert(QLatin1String(key), c.textMember(body, QLatin1String(key)));
    for (const char *key : numbers)
        row.insert(QLatin1String(key), c.intMember(body, QLatin1String(key)));
}

} // namespace

void addWsCardRoutes(Router &r)
{
    // Business cards: the whole card is posted; the back-end sets the owner and the time.
    r.api(Post, QStringLiteral("/bus/ws_card/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject row;
        take(c, body, row, {"org", "nickname"}, {"number"});
        row.insert(QStringLiteral("create_at"), State::now());
        insert(c, QStringLiteral("ws_cards"), row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/ws_card/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, QStringLiteral("ws_cards"), c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such card"));
        take(c, body, *row, {"org", "nickname"}, {"number"});
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/ws_card/delete"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("ws_cards"), ids(c));
        return Reply::ok();
    });

    // Click-to-chat links.
    r.api(Get, QStringLiteral("/wa_link/list/<page>/<num>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("wa_links")), c.intArg(0), c.intArg(1)));
    });
    r.api(Post, QStringLiteral("/wa_link/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject row;
        take(c, body, row, {"greet"}, {"number", "country_code"});
        row.insert(QStringLiteral("count"), 0);
        row.insert(QStringLiteral("at"), State::now());
        insert(c, QStringLiteral("wa_links"), row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, QStringLiteral("wa_links"), c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such link"));
        take(c, body, *row, {"greet"}, {"number", "country_code", "count"});
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/delete"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("wa_links"), ids(c));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/wa_link/reset_count"), Access::Token, [](RouteContext &c) {
        for (QJsonObject &row : table(c.state, QStringLiteral("wa_links")))
            if (row.value(QStringLiteral("uid")).toInteger() == c.companyId)
                row.insert(QStringLiteral("count"), 0);
        return Reply::ok();
    });
}

} // namespace Standin
