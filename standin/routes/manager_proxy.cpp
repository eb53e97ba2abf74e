// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "router.h"
#include "routes.h"
#include "state.h"

namespace Standin {

void addManagerProxyRoutes(Router &r)
{
    // The proxy core's configuration for this computer. The manager paths sign in by phone and
    // password digest instead of a session token.
    r.api(QStringLiteral("GET"),
          QStringLiteral("/manager/<phone>/<digest>/<device>/proxy_config/<proxy>/<pre>/<mixed>/<ctrl>"),
          Access::Public, [](RouteContext &c) {
              const Account *account = c.state.accountByPhone(c.intArg(0));
              if (!account || account->passwordDigest != c.args.value(1))
                  return Reply::fail(401, QStringLiteral("Please sign in again"));
              const qint64 mixed = c.intArg(5);
              const qint64 control = c.intArg(6);
              if (mixed < 1 || mixed > 65535 || control < 1 || control > 65535)
                  return Reply::fail(400, QStringLiteral("ports must be 1 to 65535"));
              const QString yaml = QStringLiteral("# proxy %1, pre-proxies %2\n"
                                                  "mixed-port: %3\n"
                                                  "external-controller: 127.0.0.1:%4\n"
                                                  "allow-lan: false\n"
                                                  "mode: rule\n")
                                       .arg(c.args.value(3), c.args.value(4))
                                       .arg(mixed)
                                       .arg(control);
              return Reply::ok(yaml);
          });
}

} // namespace Standin
