// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QUrl>

namespace Standin {
namespace {

using namespace Rows;


// The extensions of a list ("png,jpg"), lower-case; empty for "all".
QStringList extensions(const QString &segment)
{
    const QString text = QUrl::fromPercentEncoding(segment.toUtf8()).trimmed().toLower();
    if (text == QLatin1String("all"))
        return {};
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void addNamedList(Router &r, const QString &path, const QString &table)
{
    r.api(Get, path + QStringLiteral("/<page>/<num>"), Access::Token,
          [table](RouteContext &c) { return Reply::ok(page(owned(c, table), c.intArg(0), c.intArg(1))); });
}

} // namespace

void addSelectorListRoutes(Router &r)
{
    addNamedList(r, QStringLiteral("/adv_label/list"), QStringLiteral("adv_labels"));
    addNamedList(r, QStringLiteral("/ftag/list"), QStringLiteral("ftags"));
    addNamedList(r, QStringLiteral("/bus/ws_card/list"), QStringLiteral("ws_cards"));
    r.api(Get, QStringLiteral("/robot_android_op/contact_group/list/1/<num>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("contact_groups")), 1, c.intArg(0)));
    });
    // The resource library by storage (1: in the cloud only), file tag (-1: all) and extensions.
    r.api(Get, QStringLiteral("/resource/list_exts3/<storage>/<tag>/<kind>/<page>/<num>/<exts>"), Access::Token,
          [](RouteContext &c) {
              const qint64 storage = c.intArg(0);
              const qint64 tag = c.intArg(1);
              const QStringList exts = extensions(c.args.value(5));
              QList<QJsonObject> rows;
              for (const QJsonObject &file : std::as_const(c.state.store.files)) {
                  if (file.value(QStringLiteral("uid")).toInteger() != c.companyId)
                      continue;
                  if (storage == 1 && file.value(QStringLiteral("local")).toBool())
                      continue;
                  if (tag != -1 && file.value(QStringLiteral("tag")).toInteger() != tag)
                      continue;
                  if (!exts.isEmpty() && !exts.contains(file.value(QStringLiteral("ext")).toString().toLower()))
                      continue;
                  rows << file;
              }
              return Reply::ok(page(rows, c.intArg(3), c.intArg(4)));
          });
}

} // namespace Standin
