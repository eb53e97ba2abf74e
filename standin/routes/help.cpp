// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>

namespace Standin {

void addHelpRoutes(Router &r)
{
    // The articles in the language the client asks for, English when there are none in it.
    r.api(QStringLiteral("GET"), QStringLiteral("/public/helps/<app>"), Access::Public, [](RouteContext &c) {
        if (c.args.value(0) != QLatin1String("morvane"))
            return Reply::fail(404, QStringLiteral("no such application"));
        const QString asked = QString::fromUtf8(c.request.header("Accept-Language")).section(QLatin1Char('-'), 0, 0);
        const auto inLanguage = [&c](const QString &lang) {
            QJsonArray out;
            for (const QJsonObject &help : std::as_const(c.state.helps))
                if (help.value(QStringLiteral("lang")).toString() == lang)
                    out.append(help);
            return out;
        };
        QJsonArray list = inLanguage(asked);
        if (list.isEmpty())
            list = inLanguage(QStringLiteral("en"));
        return Reply::ok(list);
    });
}

} // namespace Standin
