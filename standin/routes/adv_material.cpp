// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

namespace Standin {
namespace {

using namespace Rows;

// One kind of ad material: its path prefix and the table that holds its rows.
struct Kind
{
    const char *prefix;
    const char *table;
    bool ownList; // false: the own list is served with the selector lists
    bool proxyList;
};

const Kind Kinds[] = {
    {"/adv_text", "adv_texts", true, true},     {"/adv_media", "adv_media", true, true},
    {"/adv_ins", "adv_ins", true, false},       {"/adv_target", "adv_targets", true, true},
    {"/adv_ws", "adv_ws", true, true},          {"/adv_label", "adv_labels", false, true},
};

// The account itself or one of its sub-companies: whose rows an agent may read and change.
bool mayReview(RouteContext &c, qint64 owner)
{
    if (owner == c.companyId)
        return true;
    const QJsonObject *company = c.state.company(owner);
    return company && company->value(QStringLiteral("parent")).toInteger() == c.companyId;
}

QList<QJsonObject> rowsOf(RouteContext &c, const QString &table, qint64 owner)
{
    QList<QJsonObject> out;
    for (const QJsonObject &row : std::as_const(Rows::table(c.state, table)))
        if (row.value(QStringLiteral("uid")).toInteger() == owner)
            out << row;
    return out;
}

Reply notYours()
{
    return Reply::fail(403, QStringLiteral("This account is not one of your sub-accounts"));
}

void addKind(Router &r, const Kind &kind)
{
    const QString prefix = QString::fromLatin1(kind.prefix);
    const QString table = QString::fromLatin1(kind.table);
    if (kind.ownList)
        r.api(Get, prefix + QStringLiteral("/list/<page>/<num>"), Access::Token,
              [table](RouteContext &c) { return Reply::ok(page(owned(c, table), c.intArg(0), c.intArg(1))); });
    if (kind.proxyList)
        r.api(Get, prefix + QStringLiteral("/list/<uid>/<page>/<num>"), Access::Token, [table](RouteContext &c) {
            if (!mayReview(c, c.intArg(0)))
                return notYours();
            return Reply::ok(page(rowsOf(c, table, c.intArg(0)), c.intArg(1), c.intArg(2)));
        });
    r.api(Post, prefix + QStringLiteral("/add"), Access::Token, [table](RouteContext &c) {
        QJsonObject row = c.body();
        row.insert(QStringLiteral("create_at"), State::now());
        insert(c, table, row);
        return Reply::ok();
    });
    r.api(Post, prefix + QStringLiteral("/mod"), Access::Token, [table](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, table, body.value(QStringLiteral("id")).toInteger());
        if (!row)
            return Reply::fail(404, QStringLiteral("No such record"));
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.key() != QLatin1String("id") && it.key() != QLatin1String("uid") && it.key() != QLatin1String("create_at"))
                row->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, prefix + QStringLiteral("/delete"), Access::Token, [table](RouteContext &c) {
        remove(c, table, ids(c));
        return Reply::ok();
    });
}

const QString Chart = QStringLiteral("adv_chart");

} // namespace

void addAdvRoutes(Router &r)
{
    for (const Kind &kind : Kinds)
        addKind(r, kind);

    // The statistics: the own rows of a date range, a sub-account's rows by page, and an agent's
    // adds and deletes for its sub-accounts.
    r.api(Get, QStringLiteral("/adv_chart/list/<start>/<end>/<page>/<num>"), Access::Token, [](RouteContext &c) {
        const qint64 start = c.intArg(0);
        const qint64 end = c.intArg(1); // the last second of the range
        QList<QJsonObject> rows = owned(c, Chart);
        rows.removeIf([&](const QJsonObject &row) {
            const qint64 day = row.value(QStringLiteral("day")).toInteger();
            return day < start || day > end;
        });
        return Reply::ok(page(rows, c.intArg(2), c.intArg(3)));
    });
    r.api(Get, QStringLiteral("/adv_chart/list/<uid>/<page>/<num>"), Access::Token, [](RouteContext &c) {
        if (!mayReview(c, c.intArg(0)))
            return notYours();
        return Reply::ok(page(rowsOf(c, Chart, c.intArg(0)), c.intArg(1), c.intArg(2)));
    });
    r.api(Post, QStringLiteral("/adv_chart/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = c.body();
        if (!row.value(QStringLiteral("name")).isString())
            throw BadRequest(QStringLiteral("the row needs a name"));
        const qint64 owner = row.value(QStringLiteral("uid")).toInteger();
        if (!mayReview(c, owner))
            return notYours();
        QList<QJsonObject> &rows = table(c.state, Chart);
        qint64 id = 0;
        for (const QJsonObject &r : std::as_const(rows))
            id = std::max(id, r.value(QStringLiteral("id")).toInteger());
        row.insert(QStringLiteral("id"), id + 1);
        row.insert(QStringLiteral("create_at"), State::now());
        rows << row;
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/adv_chart/delete"), Access::Token, [](RouteContext &c) {
        const QList<qint64> gone = ids(c);
        table(c.state, Chart).removeIf([&](const QJsonObject &row) {
            return gone.contains(row.value(QStringLiteral("id")).toInteger())
                   && mayReview(c, row.value(QStringLiteral("uid")).toInteger());
        });
        return Reply::ok();
    });
}

} // namespace Standin
