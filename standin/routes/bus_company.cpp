// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Standin {
namespace {

QString arrayText(const QJsonObject &record)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact));
}

// Changes members of the signed-in company.
Reply changeCompany(RouteContext &c, const QJsonObject &members)
{
    QJsonObject *company = c.state.company(c.companyId);
    if (!company)
        return Reply::fail(404, QStringLiteral("no such company"));
    for (auto it = members.begin(); it != members.end(); ++it)
        company->insert(it.key(), it.value());
    return Reply::ok();
}

// The configurations are kept as JSON texts holding an array, as the back-end keeps them.
void addConfigRoutes(Router &r, const QString &path, QHash<qint64, QString> State::*store, QJsonObject State::*fallback)
{
    r.api(QStringLiteral("GET"), path, Access::Token, [store, fallback](RouteContext &c) {
        const QString text = (c.state.*store).value(c.companyId, arrayText(c.state.*fallback));
        return Reply::ok(text);
    });
    r.api(QStringLiteral("POST"), path + QStringLiteral("/update"), Access::Token, [store](RouteContext &c) {
        const QJsonObject body = c.body();
        (c.state.*store).insert(c.companyId, arrayText(body));
        return Reply::ok(body);
    });
}

} // namespace

void addBusCompanyRoutes(Router &r)
{
    r.api(QStringLiteral("GET"), QStringLiteral("/common/company_info"), Access::Token, [](RouteContext &c) {
        const QJsonObject *company = c.state.company(c.companyId);
        return company ? Reply::ok(*company) : Reply::fail(404, QStringLiteral("no such company"));
    });

    r.api(QStringLiteral("GET"), QStringLiteral("/common/parent/info"), Access::Token, [](RouteContext &c) {
        const QJsonObject *company = c.state.company(c.companyId);
        const QJsonObject *parent = company ? c.state.company(company->value(QStringLiteral("parent")).toInteger())
                                            : nullptr;
        return parent ? Reply::ok(*parent) : Reply::fail(404, QStringLiteral("This company has no parent company"));
    });

    addConfigRoutes(r, QStringLiteral("/common/config"), &State::companyConfig, &State::defaultCompanyConfig);
    addConfigRoutes(r, QStringLiteral("/common/bconfig"), &State::busConfig, &State::defaultBusConfig);

    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/browser/during"), Access::Token, [](RouteContext &c) {
        return changeCompany(c, {{QStringLiteral("during"), c.intMember(c.body(), QStringLiteral("during"))}});
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/browser/port"), Access::Token, [](RouteContext &c) {
        const qint64 port = c.intMember(c.body(), QStringLiteral("port"));
        if (port < 1)
            throw BadRequest(QStringLiteral("the browser count must be at least 1"));
        return changeCompany(c, {{QStringLiteral("real_port"), port}});
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/notice/<on>"), Access::Token, [](RouteContext &c) {
        return changeCompany(c, {{QStringLiteral("notice"), c.boolArg(0)}});
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/email"), Access::Token, [](RouteContext &c) {
        return changeCompany(c, {{QStringLiteral("email"), c.textMember(c.body(), QStringLiteral("email"))}});
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/tran"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        return changeCompany(c, {{QStringLiteral("tr_api"), c.textMember(body, QStringLiteral("tkey"))},
                                 {QStringLiteral("tr_sec"), c.textMember(body, QStringLiteral("tsec"))}});
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/bus/company/ai"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        return changeCompany(c, {{QStringLiteral("ai_key"), c.textMember(body, QStringLiteral("tkey"))},
                                 {QStringLiteral("ai_sec"), c.textMember(body, QStringLiteral("tsec"))},
                                 {QStringLiteral("ai_id"), c.textMember(body, QStringLiteral("tid"))},
                                 {QStringLiteral("gpt"), c.textMember(body, QStringLiteral("gpt"))}});
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/common/merchant/self/pwd"), Access::Token, [](RouteContext &c) {
        const QString digest = c.textMember(c.body(), QStringLiteral("password"));
        if (!isDigest(digest))
            throw BadRequest(QStringLiteral("the password must be sent as its SHA-256 digest"));
        for (Account &a : c.state.accounts)
            if (a.companyId == c.companyId)
                a.passwordDigest = digest;
        return Reply::ok();
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/common/merchant/delete"), Access::Token, [](RouteContext &c) {
        c.state.removeCompany(c.companyId);
        return Reply::ok();
    });
}

} // namespace Standin
