// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

namespace Standin {

using namespace Rows;

void addStoreProductRoutes(Router &r)
{
    // The Marketplace publish tasks of a browser account that have not finished.
    r.api(QStringLiteral("GET"), QStringLiteral("/bus/fb_account_product/published/list/<device>"), Access::Token,
          [](RouteContext &c) {
              if (!browser(c, c.intArg(0)))
                  return Reply::fail(404, QStringLiteral("no such device"));
              QList<QJsonObject> rows;
              for (const QJsonObject &task :
                   owned(c, QStringLiteral("queue_tasks"), QStringLiteral("device_id"), c.intArg(0)))
                  if (task.value(QStringLiteral("task_cmd")).toString() == QLatin1String("DEZE_FACEBOOK_STORE_PUBLISH")
                      && task.value(QStringLiteral("target")).toInteger() == 2)
                      rows << task;
              return Reply::ok(array(rows));
          });
}

} // namespace Standin
