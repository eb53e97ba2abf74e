// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>

namespace Standin {
namespace {

QJsonArray countriesWithIds(const State &state, const QList<qint64> &ids)
{
    QJsonArray out;
    for (const QJsonObject &country : state.countries)
        if (ids.contains(country.value(QStringLiteral("id")).toInteger()))
            out.append(country);
    return out;
}

} // namespace

void addCountryPhoneRoutes(Router &r)
{
    // The launch screen asks for the countries before anybody signs in.
    r.api(QStringLiteral("GET"), QStringLiteral("/country"), Access::Public, [](RouteContext &c) {
        QJsonArray all;
        for (const QJsonObject &country : std::as_const(c.state.countries))
            all.append(country);
        return Reply::ok(all);
    });
    r.api(QStringLiteral("GET"), QStringLiteral("/phone/country/proxy/all"), Access::Token,
          [](RouteContext &c) { return Reply::ok(countriesWithIds(c.state, c.state.proxyCountryIds)); });
    r.api(QStringLiteral("GET"), QStringLiteral("/phone/sms/countrys"), Access::Token,
          [](RouteContext &c) { return Reply::ok(countriesWithIds(c.state, c.state.smsCountryIds)); });
    // Ids may hold null; those name no country.
    r.api(QStringLiteral("POST"), QStringLiteral("/phone/countrys"), Access::Token, [](RouteContext &c) {
        const QJsonValue ids = c.body().value(QStringLiteral("ids"));
        if (!ids.isArray())
            throw BadRequest(QStringLiteral("\"ids\" must be an array"));
        QList<qint64> wanted;
        for (const QJsonValue &id : ids.toArray()) {
            if (id.isDouble())
                wanted << id.toInteger();
            else if (!id.isNull())
                throw BadRequest(QStringLiteral("\"ids\" must hold integers or null"));
        }
        return Reply::ok(countriesWithIds(c.state, wanted));
    });
}

} // namespace Standin
