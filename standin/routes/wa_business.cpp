// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonDocument>

namespace Standin {
namespace {

using namespace Rows;

const QString Accounts = QStringLiteral("wa_accounts");
const QString Numbers = QStringLiteral("wa_numbers");
const QString Templates = QStringLiteral("wa_templates");

Reply noAccount()
{
    return Reply::fail(404, QStringLiteral("no such account"));
}

QJsonObject accountFrom(RouteContext &c)
{
    const QJsonObject body = c.body();
    for (const char *key : {"origin_id", "name", "apikey", "apipwd"})
        c.textMember(body, QLatin1String(key));
    return body;
}

} // namespace

void addWaBusinessRoutes(Router &r)
{
    // A sender number's contacts, by category (-1: all), latest change first as the back-end pages them.
    r.api(Get, QStringLiteral("/bus/wa_contact/list/<number>/<gid>/<page>/<num>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows = owned(c, QStringLiteral("wa_contacts"), QStringLiteral("wa_phone_id"), c.intArg(0));
        if (c.intArg(1) != -1)
            rows.removeIf([&](const QJsonObject &row) { return row.value(QStringLiteral("group_id")).toInteger() != c.intArg(1); });
        return Reply::ok(page(rows, c.intArg(2), c.intArg(3)));
    });
    // [contact ids]: moves the company's Business API contacts into a category of its own.
    r.api(Post, QStringLiteral("/bus/wa_contact/group/<category>"), Access::Token, [](RouteContext &c) {
        const qint64 category = c.intArg(0);
        if (!find(c, QStringLiteral("contact_groups"), category))
            return Reply::fail(404, QStringLiteral("no such category"));
        QList<qint64> ids;
        for (const QJsonValue &v : bodyArray(c))
            ids.append(v.toInteger());
        for (QJsonObject &row : table(c.state, QStringLiteral("wa_contacts")))
            if (row.value(QStringLiteral("uid")).toInteger() == c.companyId
                && ids.contains(row.value(QStringLiteral("id")).toInteger()))
                row.insert(QStringLiteral("group_id"), category);
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/bus/wa_api/account/list"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Accounts))); });
    r.api(Post, QStringLiteral("/bus/wa_api/account/add"), Access::Token, [](RouteContext &c) {
        QJsonObject account = accountFrom(c);
        account.insert(QStringLiteral("at"), State::now());
        insert(c, Accounts, account);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_api/account/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = accountFrom(c);
        QJsonObject *account = find(c, Accounts, c.intMember(body, QStringLiteral("id")));
        if (!account)
            return noAccount();
        for (const char *key : {"origin_id", "name", "apikey", "apipwd"})
            account->insert(QLatin1String(key), body.value(QLatin1String(key)));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_api/account/del/<id>"), Access::Token,
          [](RouteContext &c) { return remove(c, Accounts, {c.intArg(0)}) ? Reply::ok() : noAccount(); });
    r.api(Get, QStringLiteral("/bus/wa_api/number/list/<account>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Numbers, QStringLiteral("wa_id"), c.intArg(0)))); });
    r.api(Post, QStringLiteral("/bus/wa_api/number/add"), Access::Token, [](RouteContext &c) {
        QJsonObject number = c.body();
        if (!find(c, Accounts, c.intMember(number, QStringLiteral("wa_id"))))
            return noAccount();
        c.intMember(number, QStringLiteral("number"));
        number.insert(QStringLiteral("at"), State::now());
        insert(c, Numbers, number);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_api/number/del/<id>"), Access::Token, [](RouteContext &c) {
        return remove(c, Numbers, {c.intArg(0)}) ? Reply::ok() : Reply::fail(404, QStringLiteral("no such number"));
    });
    r.api(Get, QStringLiteral("/bus/wa_api/template/list/<account>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Templates, QStringLiteral("wa_id"), c.intArg(0)))); });
    r.api(Get, QStringLiteral("/bus/wa_api/template/list_all"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, Templates))); });
    // A new template waits for the provider's review.
    r.api(Post, QStringLiteral("/bus/wa_api/template/add/<account>"), Access::Token, [](RouteContext &c) {
        if (!find(c, Accounts, c.intArg(0)))
            return noAccount();
        const QJsonObject body = c.body();
        if (!body.value(QStringLiteral("components")).isArray())
            throw BadRequest(QStringLiteral("\"components\" must be a list"));
        const qint64 id = insert(
            c, Templates,
            {{QStringLiteral("wa_id"), c.intArg(0)},
             {QStringLiteral("name"), c.textMember(body, QStringLiteral("name"))},
             {QStringLiteral("lang"), c.textMember(body, QStringLiteral("language"))},
             {QStringLiteral("status"), QStringLiteral("PENDING")},
             {QStringLiteral("category"), c.textMember(body, QStringLiteral("category"))},
             {QStringLiteral("components"),
              QString::fromUtf8(
                  QJsonDocument(body.value(QStringLiteral("components")).toArray()).toJson(QJsonDocument::Compact))},
             {QStringLiteral("at"), State::now()}});
        find(c, Templates, id)->insert(QStringLiteral("tid"), QStringLiteral("tpl-%1").arg(id));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_api/template/sync/<account>"), Access::Token, [](RouteContext &c) {
        if (!find(c, Accounts, c.intArg(0)))
            return noAccount();
        for (QJsonObject &t : table(c.state, Templates))
            if (t.value(QStringLiteral("uid")).toInteger() == c.companyId
                && t.value(QStringLiteral("wa_id")).toInteger() == c.intArg(0)
                && t.value(QStringLiteral("status")).toString() == QLatin1String("PENDING"))
                t.insert(QStringLiteral("status"), QStringLiteral("APPROVED"));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_api/template/del/<id>"), Access::Token, [](RouteContext &c) {
        return remove(c, Templates, {c.intArg(0)}) ? Reply::ok() : Reply::fail(404, QStringLiteral("no such template"));
    });
    // Every send is kept as it came.
    r.api(Post, QStringLiteral("/bus/wa_api/send/<account>"), Access::Token, [](RouteContext &c) {
        if (!find(c, Accounts, c.intArg(0)))
            return noAccount();
        const QJsonObject body = c.body();
        c.textMember(body, QStringLiteral("from"));
        if (!body.value(QStringLiteral("to")).isArray() || !body.value(QStringLiteral("body")).isObject())
            throw BadRequest(QStringLiteral("a send needs \"to\" and \"body\""));
        QJsonObject sent = body;
        sent.insert(QStringLiteral("wa_id"), c.intArg(0));
        insert(c, QStringLiteral("wa_sends"), sent);
        deliverWaSend(c, c.intArg(0), body);
        return Reply::ok();
    });
}

} // namespace Standin
