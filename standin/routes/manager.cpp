// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>

namespace Standin {

void addManagerRoutes(Router &r)
{
    // The account's device-manager computers. A computer becomes one when it first asks; it is
    // online while its manager channel is connected.
    r.api(QStringLiteral("GET"), QStringLiteral("/manager/<phone>/<digest>/<device>/all"), Access::Public,
          [](RouteContext &c) {
              const Account *account = c.state.accountByPhone(c.intArg(0));
              if (!account || account->passwordDigest != c.args.value(1))
                  return Reply::fail(401, QStringLiteral("Please sign in again"));
              c.state.managerOf(account->companyId, c.args.value(2));
              const QList<QJsonObject> &managers = c.state.tables[QStringLiteral("managers")];
              QJsonArray out;
              for (QJsonObject m : std::as_const(managers)) {
                  if (m.value(QStringLiteral("uid")).toInteger() != account->companyId)
                      continue;
                  m.insert(QStringLiteral("is_online"),
                           c.state.managersOnline.contains(m.value(QStringLiteral("uuid")).toString()));
                  out.append(m);
              }
              return Reply::ok(out);
          });
}

} // namespace Standin
