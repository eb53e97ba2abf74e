// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>

namespace Standin {
namespace {

// The sign-in answer: the login record of the company, with the session's token and the company's
// image workflows.
QJsonObject loginRecord(State &state, const QJsonObject &company, const QString &token)
{
    QJsonArray workflows;
    for (const QJsonObject &w : std::as_const(state.workflows))
        workflows.append(QJsonObject{{QStringLiteral("id"), w.value(QStringLiteral("id"))},
                                     {QStringLiteral("name"), w.value(QStringLiteral("name"))},
                                     {QStringLiteral("desc"), w.value(QStringLiteral("desc"))}});
    const qint64 now = State::now();
    return {
        {QStringLiteral("id"), company.value(QStringLiteral("id"))},
        {QStringLiteral("phone"), company.value(QStringLiteral("phone"))},
        {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("token"), token},
        {QStringLiteral("expire"), now + 7 * 86400},
        {QStringLiteral("created_at"), company.value(QStringLiteral("create_at"))},
        {QStringLiteral("last_login"), company.value(QStringLiteral("login_last"))},
        {QStringLiteral("static_url"), state.baseUrl + QStringLiteral("/static")},
        {QStringLiteral("is_proxy"), company.value(QStringLiteral("is_proxy"))},
        {QStringLiteral("parent"), company.value(QStringLiteral("parent"))},
        {QStringLiteral("remote"), false},
        {QStringLiteral("douyin"), false},
        {QStringLiteral("open"), QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {QStringLiteral("comfyui"), workflows},
    };
}

QString digestMember(const RouteContext &c, const QJsonObject &body)
{
    const QString digest = c.textMember(body, QStringLiteral("password"));
    if (!isDigest(digest))
        throw BadRequest(QStringLiteral("the password must be sent as its SHA-256 digest"));
    return digest;
}

// Checks and uses up the code sent to the phone.
void takeSmsCode(RouteContext &c, qint64 phone, const QString &code)
{
    if (code.isEmpty() || c.state.smsCodes.value(phone) != code)
        throw BadRequest(QStringLiteral("Wrong verification code"));
    c.state.smsCodes.remove(phone);
}

} // namespace

void addBusSessionRoutes(Router &r)
{
    r.api(QStringLiteral("POST"), QStringLiteral("/login"), Access::Public, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 phone = c.intMember(body, QStringLiteral("phone"));
        const QString digest = digestMember(c, body);
        const Account *account = c.state.accountByPhone(phone);
        if (!account || account->passwordDigest != digest)
            return Reply::fail(400, QStringLiteral("Wrong phone number or password"));
        QJsonObject *company = c.state.company(account->companyId);
        if (!company || company->value(QStringLiteral("statue")).toInteger() != 0)
            return Reply::fail(403, QStringLiteral("This account is not active"));
        const QString token = c.state.openSession(account->companyId);
        const QJsonObject record = loginRecord(c.state, *company, token);
        company->insert(QStringLiteral("login_last"), State::now());
        return Reply::ok(record);
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/sms"), Access::Public, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 phone = c.intMember(body, QStringLiteral("phone"));
        c.textMember(body, QStringLiteral("device"));
        if (c.state.accountByPhone(phone))
            return Reply::fail(400, QStringLiteral("This phone number is already registered"));
        c.state.issueSmsCode(phone);
        return Reply::ok(QJsonValue::Null, QStringLiteral("The verification code was sent"));
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/sms_change"), Access::Public, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 phone = c.intMember(body, QStringLiteral("phone"));
        c.textMember(body, QStringLiteral("device"));
        if (!c.state.accountByPhone(phone))
            return Reply::fail(400, QStringLiteral("No account has this phone number"));
        c.state.issueSmsCode(phone);
        return Reply::ok(QJsonValue::Null, QStringLiteral("The verification code was sent"));
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/reg"), Access::Public, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 phone = c.intMember(body, QStringLiteral("phone"));
        const QString digest = digestMember(c, body);
        if (c.state.accountByPhone(phone))
            return Reply::fail(400, QStringLiteral("This phone number is already registered"));
        takeSmsCode(c, phone, c.textMember(body, QStringLiteral("code")));
        const qint64 id = c.state.nextId();
        c.state.companies.insert(id, QJsonObject{
                                         {QStringLiteral("id"), id},
                                         {QStringLiteral("password"), QString()},
                                         {QStringLiteral("login_last"), 0},
                                         {QStringLiteral("phone"), phone},
                                         {QStringLiteral("statue"), 0},
                                         {QStringLiteral("create_at"), State::now()},
                                         {QStringLiteral("balance"), 0.0},
                                         {QStringLiteral("parent"), 0},
                                         {QStringLiteral("is_proxy"), false},
                                         {QStringLiteral("real_port"), 10},
                                     });
        c.state.accounts << Account{phone, digest, id};
        return Reply::ok(id);
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/pwdReset"), Access::Public, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 phone = c.intMember(body, QStringLiteral("phone"));
        const QString digest = digestMember(c, body);
        Account *account = c.state.accountByPhone(phone);
        if (!account)
            return Reply::fail(400, QStringLiteral("No account has this phone number"));
        takeSmsCode(c, phone, c.textMember(body, QStringLiteral("code")));
        account->passwordDigest = digest;
        return Reply::ok();
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/common/loginout"), Access::Token, [](RouteContext &c) {
        c.state.closeSession(c.token);
        return Reply::ok(QJsonValue::Null, QStringLiteral("Signed out"));
    });
}

} // namespace Standin
