// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"
#include "table_rows.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace Standin {
namespace {

QJsonObject balanceRecord(State &state, qint64 companyId, int io, int cate, const QString &attach, double money,
                          int statue)
{
    return {
        {QStringLiteral("id"), state.nextId()},
        {QStringLiteral("uid"), companyId},
        {QStringLiteral("io"), io},
        {QStringLiteral("cate"), cate},
        {QStringLiteral("attach"), attach},
        {QStringLiteral("money"), money},
        {QStringLiteral("money_sure"), statue == 2 ? money : 0.0},
        {QStringLiteral("pre_balance"), 0.0},
        {QStringLiteral("balance"), 0.0},
        {QStringLiteral("statue"), statue},
        {QStringLiteral("create_at"), State::now()},
        {QStringLiteral("source"), 0},
    };
}

// Moves the company's balance by amount and notes it in the record.
void book(State &state, QJsonObject &record, double amount)
{
    QJsonObject *company = state.company(record.value(QStringLiteral("uid")).toInteger());
    if (!company)
        return;
    const double before = company->value(QStringLiteral("balance")).toDouble();
    company->insert(QStringLiteral("balance"), before + amount);
    record.insert(QStringLiteral("pre_balance"), before);
    record.insert(QStringLiteral("balance"), before + amount);
}

QJsonObject *charge(RouteContext &c, qint64 id)
{
    for (QJsonObject &b : c.state.balance)
        if (b.value(QStringLiteral("id")).toInteger() == id && b.value(QStringLiteral("uid")).toInteger() == c.companyId
            && b.value(QStringLiteral("cate")).toInteger() == 0)
            return &b;
    return nullptr;
}

QJsonObject *subCompany(RouteContext &c, qint64 id)
{
    QJsonObject *sub = c.state.company(id);
    return sub && sub->value(QStringLiteral("parent")).toInteger() == c.companyId ? sub : nullptr;
}

} // namespace

void addBusBalanceRoutes(Router &r)
{
    r.api(QStringLiteral("GET"), QStringLiteral("/bus/balance/<io>/<cate>/<statue>/<start>/<end>/<page>/<size>"),
          Access::Token, [](RouteContext &c) {
              const qint64 io = c.intArg(0), cate = c.intArg(1), statue = c.intArg(2);
              const qint64 start = c.intArg(3), end = c.intArg(4);
              QList<QJsonObject> rows;
              double sum = 0;
              for (const QJsonObject &b : std::as_const(c.state.balance)) {
                  const auto is = [&b](const char *key, qint64 want) {
                      return want == -1 || b.value(QLatin1String(key)).toInteger() == want;
                  };
                  const qint64 at = b.value(QStringLiteral("create_at")).toInteger();
                  if (b.value(QStringLiteral("uid")).toInteger() != c.companyId || !is("io", io) || !is("cate", cate)
                      || !is("statue", statue) || (start && at < start) || (end && at > end))
                      continue;
                  rows.prepend(b); // newest first
                  sum += b.value(QStringLiteral("money_sure")).toDouble();
              }
              QJsonObject answer = Rows::page(rows, c.intArg(5), c.intArg(6));
              answer.insert(QStringLiteral("sum"), sum);
              return Reply::ok(answer);
          });

    r.api(QStringLiteral("POST"), QStringLiteral("/bus/pay_usdt"), Access::Token, [](RouteContext &c) {
        const double money = c.realMember(c.body(), QStringLiteral("money"));
        if (!(money > 0))
            throw BadRequest(QStringLiteral("the amount must be more than 0"));
        QJsonObject record = balanceRecord(c.state, c.companyId, 0, 0, QStringLiteral("USDT"), money, 0);
        const qint64 id = record.value(QStringLiteral("id")).toInteger();
        c.state.balance << record;
        return Reply::ok(QStringLiteral("%1|%2/pay/%1").arg(id).arg(c.state.baseUrl));
    });

    // Each look at a recharge moves it on: submitted, processing, then paid.
    r.api(QStringLiteral("GET"), QStringLiteral("/bus/charge_detail/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *record = charge(c, c.intArg(0));
        if (!record)
            return Reply::fail(404, QStringLiteral("no such recharge"));
        const qint64 statue = record->value(QStringLiteral("statue")).toInteger();
        if (statue < 2) {
            record->insert(QStringLiteral("statue"), statue + 1);
            if (statue + 1 == 2) {
                const double money = record->value(QStringLiteral("money")).toDouble();
                record->insert(QStringLiteral("money_sure"), money);
                book(c.state, *record, money);
            }
        }
        return Reply::ok(*record);
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/bus/charge_cancel/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *record = charge(c, c.intArg(0));
        if (!record)
            return Reply::fail(404, QStringLiteral("no such recharge"));
        if (record->value(QStringLiteral("statue")).toInteger() >= 2)
            return Reply::fail(400, QStringLiteral("This recharge is already finished"));
        record->insert(QStringLiteral("statue"), 3);
        return Reply::ok(*record);
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/common/sub/charge"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const double money = c.realMember(body, QStringLiteral("money"));
        const QString attach = c.textMember(body, QStringLiteral("attach"));
        QJsonObject *sub = subCompany(c, c.intMember(body, QStringLiteral("company_id")));
        QJsonObject *own = c.state.company(c.companyId);
        if (!sub || !own)
            return Reply::fail(404, QStringLiteral("no such sub-company"));
        if (!(money > 0))
            throw BadRequest(QStringLiteral("the amount must be more than 0"));
        if (own->value(QStringLiteral("balance")).toDouble() < money)
            return Reply::fail(400, QStringLiteral("Insufficient balance"));
        QJsonObject out = balanceRecord(c.state, c.companyId, 1, 2, attach, money, 2);
        book(c.state, out, -money);
        QJsonObject in = balanceRecord(c.state, sub->value(QStringLiteral("id")).toInteger(), 0, 1, attach, money, 2);
        book(c.state, in, money);
        c.state.balance << out << in;
        return Reply::ok();
    });

    r.api(QStringLiteral("GET"), QStringLiteral("/common/sub/list/<page>/<size>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows;
        for (const QJsonObject &company : std::as_const(c.state.companies))
            if (company.value(QStringLiteral("parent")).toInteger() == c.companyId)
                rows << company;
        return Reply::ok(Rows::page(rows, c.intArg(0), c.intArg(1)));
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/common/sub/reg"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QJsonObject *own = c.state.company(c.companyId);
        if (!own || !own->value(QStringLiteral("is_proxy")).toBool())
            return Reply::fail(403, QStringLiteral("This company may not create sub-companies"));
        const QString phoneText = c.textMember(body, QStringLiteral("cp_phone"));
        static const QRegularExpression digits(QStringLiteral("^[0-9]{5,15}$"));
        if (!digits.match(phoneText).hasMatch())
            throw BadRequest(QStringLiteral("the company phone must be 5 to 15 digits"));
        const QString digest = c.textMember(body, QStringLiteral("ad_password"));
        if (!isDigest(digest))
            throw BadRequest(QStringLiteral("the password must be sent as its SHA-256 digest"));
        c.textMember(body, QStringLiteral("cp_name"));
        c.textMember(body, QStringLiteral("ad_name"));
        const qint64 phone = phoneText.toLongLong();
        if (c.state.accountByPhone(phone))
            return Reply::fail(400, QStringLiteral("This phone number is already registered"));
        const qint64 id = c.state.nextId();
        c.state.companies.insert(id,
                                 QJsonObject{
                                     {QStringLiteral("id"), id},
                                     {QStringLiteral("password"), QString()},
                                     {QStringLiteral("login_last"), 0},
                                     {QStringLiteral("phone"), phone},
                                     {QStringLiteral("statue"), 0},
                                     {QStringLiteral("create_at"), State::now()},
                                     {QStringLiteral("balance"), 0.0},
                                     {QStringLiteral("parent"), c.companyId},
                                     {QStringLiteral("is_proxy"), body.value(QStringLiteral("cp_is_proxy")).toBool()},
                                     {QStringLiteral("real_port"), 10},
                                     {QStringLiteral("email"), body.value(QStringLiteral("cp_email")).toString()},
                                 });
        c.state.accounts << Account{phone, digest, id};
        return Reply::ok();
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/common/sub/delete/<id>"), Access::Token, [](RouteContext &c) {
        const QJsonObject *sub = subCompany(c, c.intArg(0));
        if (!sub)
            return Reply::fail(404, QStringLiteral("no such sub-company"));
        c.state.removeCompany(c.intArg(0));
        return Reply::ok();
    });
}

} // namespace Standin
