// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"
#include "routes.h"
#include "table_rows.h"

#include <QJsonDocument>

#include <algorithm>

namespace Standin {
namespace {

using namespace Rows;

const QString Sites = QStringLiteral("websites");
const QString Seats = QStringLiteral("website_users");
const QString Replies = QStringLiteral("website_replays");
const QString Visitors = QStringLiteral("website_visitors");
const QString Messages = QStringLiteral("website_visitor_messages");

Reply noSite()
{
    return Reply::fail(404, QStringLiteral("no such website"));
}

Reply noVisitor()
{
    return Reply::fail(404, QStringLiteral("no such visitor"));
}

// Seats carry the account that holds them as `uid`, so they belong to the company through their
// site.
QList<QJsonObject *> seatsOf(RouteContext &c, qint64 site)
{
    QList<QJsonObject *> out;
    if (!find(c, Sites, site))
        return out;
    for (QJsonObject &seat : table(c.state, Seats))
        if (seat.value(QStringLiteral("web_id")).toInteger() == site)
            out << &seat;
    return out;
}

void addSeat(RouteContext &c, QJsonObject seat, qint64 holder)
{
    QList<QJsonObject> &rows = table(c.state, Seats);
    qint64 id = 0;
    for (const QJsonObject &row : std::as_const(rows))
        id = std::max(id, row.value(QStringLiteral("id")).toInteger());
    seat.insert(QStringLiteral("id"), ++id);
    seat.insert(QStringLiteral("uid"), holder ? holder : 900000 + id);
    rows << seat;
}

void copyTexts(RouteContext &c, const QJsonObject &from, QJsonObject &to, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        to.insert(QLatin1String(key), c.textMember(from, QLatin1String(key)));
}

// The back-end tells the client channels of a visitor's new state (command 342).
void pushVisitor(RouteContext &c, const QJsonObject &visitor)
{
    if (c.state.channels)
        c.state.channels->push(342, QString::fromUtf8(QJsonDocument(visitor).toJson(QJsonDocument::Compact)));
}

} // namespace

void addWebsiteRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/common/website/list"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Sites))); });
    // A new site gets its public code and a first seat for the company's own account.
    r.api(Post, QStringLiteral("/common/website/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject site{{QStringLiteral("admin_id"), c.companyId}, {QStringLiteral("at"), State::now()}};
        copyTexts(c, body, site, {"website", "title", "whatsapp", "email"});
        const qint64 id = insert(c, Sites, site);
        find(c, Sites, id)->insert(QStringLiteral("code"), 700000 + id);
        QJsonObject seat{
            {QStringLiteral("web_id"), id}, {QStringLiteral("at"), State::now()}, {QStringLiteral("phone"), 0}};
        copyTexts(c, body, seat, {"nick", "avatar", "bio"});
        addSeat(c, seat, c.companyId);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *site = find(c, Sites, c.intMember(body, QStringLiteral("web_id")));
        if (!site)
            return noSite();
        copyTexts(c, body, *site, {"website", "title", "whatsapp", "email"});
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/del/<site>"), Access::Token,
          [](RouteContext &c) { return remove(c, Sites, {c.intArg(0)}) ? Reply::ok() : noSite(); });

    r.api(Get, QStringLiteral("/common/website/user/list/<site>"), Access::Token, [](RouteContext &c) {
        QJsonArray seats;
        for (const QJsonObject *seat : seatsOf(c, c.intArg(0)))
            seats.append(*seat);
        return Reply::ok(seats);
    });
    r.api(Post, QStringLiteral("/common/website/user/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 site = c.intMember(body, QStringLiteral("web_id"));
        if (!find(c, Sites, site))
            return noSite();
        QJsonObject seat{{QStringLiteral("web_id"), site},
                         {QStringLiteral("phone"), c.intMember(body, QStringLiteral("phone"))},
                         {QStringLiteral("at"), State::now()}};
        copyTexts(c, body, seat, {"nick", "avatar", "bio"});
        const Account *holder = c.state.accountByPhone(seat.value(QStringLiteral("phone")).toInteger());
        addSeat(c, seat, holder ? holder->companyId : 0);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/user/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 id = c.intMember(body, QStringLiteral("id"));
        for (QJsonObject *seat : seatsOf(c, c.intMember(body, QStringLiteral("web_id"))))
            if (seat->value(QStringLiteral("id")).toInteger() == id) {
                copyTexts(c, body, *seat, {"nick", "avatar", "bio"});
                return Reply::ok();
            }
        return Reply::fail(404, QStringLiteral("no such seat"));
    });
    // A seat is removed by the account that holds it (its uid), within the site.
    r.api(Post, QStringLiteral("/common/website/user/del/<site>/<uid>"), Access::Token, [](RouteContext &c) {
        if (!find(c, Sites, c.intArg(0)))
            return noSite();
        const qsizetype removed = table(c.state, Seats).removeIf([&c](const QJsonObject &seat) {
            return seat.value(QStringLiteral("web_id")).toInteger() == c.intArg(0)
                   && seat.value(QStringLiteral("uid")).toInteger() == c.intArg(1);
        });
        return removed ? Reply::ok() : Reply::fail(404, QStringLiteral("no such seat"));
    });

    r.api(Get, QStringLiteral("/common/website/replay/list/<site>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, Replies, QStringLiteral("website_id"), c.intArg(0))));
    });
    r.api(Post, QStringLiteral("/bus/website/replay/add"), Access::Token, [](RouteContext &c) {
        QJsonObject reply = c.body();
        if (!find(c, Sites, c.intMember(reply, QStringLiteral("website_id"))))
            return noSite();
        c.textMember(reply, QStringLiteral("keyword"));
        c.textMember(reply, QStringLiteral("replay"));
        reply.insert(QStringLiteral("at"), State::now());
        insert(c, Replies, reply);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/replay/del/<id>"), Access::Token, [](RouteContext &c) {
        return remove(c, Replies, {c.intArg(0)}) ? Reply::ok() : Reply::fail(404, QStringLiteral("no such reply"));
    });

    r.api(Get, QStringLiteral("/common/website/visitor/list/<site>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Visitors, QStringLiteral("web_id"), c.intArg(0)))); });
    // Newest first.
    r.api(Get, QStringLiteral("/common/website/visitor/message/list/<visitor>"), Access::Token, [](RouteContext &c) {
        // A message's uid is the seat that wrote it: it belongs to the company through its visitor.
        if (!find(c, Visitors, c.intArg(0)))
            return noVisitor();
        QJsonArray rows;
        for (const QJsonObject &m : std::as_const(table(c.state, Messages)))
            if (m.value(QStringLiteral("visitor_id")).toInteger() == c.intArg(0))
                rows.prepend(m);
        return Reply::ok(rows);
    });
    // Taking a visitor puts the company's first seat on the visitor's site on it.
    r.api(Post, QStringLiteral("/common/website/connect/<visitor>"), Access::Token, [](RouteContext &c) {
        QJsonObject *visitor = find(c, Visitors, c.intArg(0));
        if (!visitor)
            return noVisitor();
        const QList<QJsonObject *> seats = seatsOf(c, visitor->value(QStringLiteral("web_id")).toInteger());
        if (seats.isEmpty())
            return Reply::fail(400, QStringLiteral("This website has no seat"));
        visitor->insert(QStringLiteral("user_id"), seats.first()->value(QStringLiteral("id")));
        pushVisitor(c, *visitor);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/disconnect/<visitor>"), Access::Token, [](RouteContext &c) {
        QJsonObject *visitor = find(c, Visitors, c.intArg(0));
        if (!visitor)
            return noVisitor();
        visitor->insert(QStringLiteral("user_id"), 0);
        pushVisitor(c, *visitor);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/website/visitor/tag/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *visitor = find(c, Visitors, c.intMember(body, QStringLiteral("visitor_id")));
        if (!visitor)
            return noVisitor();
        visitor->insert(QStringLiteral("tag"), c.textMember(body, QStringLiteral("tag")));
        pushVisitor(c, *visitor);
        return Reply::ok();
    });
}

} // namespace Standin
