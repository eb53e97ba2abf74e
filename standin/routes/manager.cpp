// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"

#include "router.h"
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
    // The devices a computer reports as hosted: noted, and each of the account's named devices
    // takes that computer as its manager.
    r.api(QStringLiteral("POST"), QStringLiteral("/robot_browser_op/manager_update"), Access::Token,
          [](RouteContext &c) {
              const QJsonObject body = c.body();
              const qint64 manager = c.intMember(body, QStringLiteral("manager_id"));
              c.state.tables[QStringLiteral("manager_updates")].append(body);
              for (const QJsonValue id : body.value(QStringLiteral("ids")).toArray())
                  for (QJsonObject &row : c.state.tables[QStringLiteral("browsers")])
                      if (row.value(QStringLiteral("id")).toInteger() == id.toInteger()
                          && row.value(QStringLiteral("uid")).toInteger() == c.companyId)
                          row.insert(QStringLiteral("manager_id"), manager);
              return Reply::ok();
          });
}

} // namespace Standin
