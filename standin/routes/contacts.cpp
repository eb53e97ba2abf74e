// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QDateTime>

namespace Standin {
namespace {

using namespace Rows;

const QString PhoneContacts = QStringLiteral("phone_contacts");
const QString BrowserContacts = QStringLiteral("device_contacts");

// -1 lets every value pass.
bool passes(const QJsonObject &row, const QString &key, qint64 wanted)
{
    if (wanted == -1)
        return true;
    const QJsonValue value = row.value(key);
    const qint64 held = value.isBool() ? qint64(value.toBool()) : value.toInteger();
    return held == wanted;
}

QJsonObject stamped(QJsonObject row)
{
    row.remove(QStringLiteral("id"));
    if (row.value(QStringLiteral("create_at")).toInteger() == 0)
        row.insert(QStringLiteral("create_at"), QDateTime::currentSecsSinceEpoch());
    return row;
}

QJsonObject contactRow(RouteContext &c, const QJsonValue &value)
{
    if (!value.isObject())
        throw BadRequest(QStringLiteral("a contact is an object"));
    const QJsonObject row = value.toObject();
    c.textMember(row, QStringLiteral("name"));
    c.intMember(row, QStringLiteral("number"));
    return stamped(row);
}

// A list of contacts added at once; gives how many were added.
Reply addContacts(RouteContext &c, const QString &table)
{
    qint64 added = 0;
    for (const QJsonValue &value : bodyArray(c)) {
        insert(c, table, contactRow(c, value));
        ++added;
    }
    return Reply::ok(added);
}

// The named list's add, change and delete, as the label and file-tag screens use them.
void addNamedChanges(Router &r, const QString &base, const QString &table)
{
    r.api(Post, base + QStringLiteral("/add"), Access::Token, [table](RouteContext &c) {
        QJsonObject row = c.body();
        c.textMember(row, QStringLiteral("name"));
        insert(c, table, stamped(row));
        return Reply::ok();
    });
    r.api(Post, base + QStringLiteral("/mod"), Access::Token, [table](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, table, c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such entry"));
        row->insert(QStringLiteral("name"), c.textMember(body, QStringLiteral("name")));
        return Reply::ok();
    });
    r.api(Post, base + QStringLiteral("/delete"), Access::Token, [table](RouteContext &c) {
        remove(c, table, ids(c));
        return Reply::ok();
    });
}

} // namespace

void addContactRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/robot_android_op/contact/list/<phone>/<state>/<wa>/<source>/<cat>/<page>/<num>"),
          Access::Token, [](RouteContext &c) {
              QList<QJsonObject> rows = owned(c, PhoneContacts, QStringLiteral("android_id"), c.intArg(0));
              rows.removeIf([&c](const QJsonObject &row) {
                  return !passes(row, QStringLiteral("statue"), c.intArg(1))
                         || !passes(row, QStringLiteral("ws_reg"), c.intArg(2))
                         || !passes(row, QStringLiteral("source"), c.intArg(3))
                         || !passes(row, QStringLiteral("group_id"), c.intArg(4));
              });
              return Reply::ok(page(rows, c.intArg(5), c.intArg(6)));
          });
    // A contact with a phone goes to that phone's address book; one without to a browser device.
    r.api(Post, QStringLiteral("/robot_android_op/contact/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject row = contactRow(c, c.body());
        const bool phone = row.value(QStringLiteral("android_id")).toInteger() != 0;
        insert(c, phone ? PhoneContacts : BrowserContacts, row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_android_op/contact/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = contactRow(c, c.body());
        QJsonObject *row = find(c, PhoneContacts, c.intMember(c.body(), QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such contact"));
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.key() != QLatin1String("create_at") && it.key() != QLatin1String("uid"))
                row->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_android_op/contact/del"), Access::Token, [](RouteContext &c) {
        remove(c, PhoneContacts, ids(c));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_android_op/contact/adds"), Access::Token,
          [](RouteContext &c) { return addContacts(c, PhoneContacts); });
    r.api(Get, QStringLiteral("/robot_browser_op/contact/list/<browser>/<cat>/<page>/<num>"), Access::Token,
          [](RouteContext &c) {
              QList<QJsonObject> rows = owned(c, BrowserContacts, QStringLiteral("browser_id"), c.intArg(0));
              rows.removeIf(
                  [&c](const QJsonObject &row) { return !passes(row, QStringLiteral("group_id"), c.intArg(1)); });
              return Reply::ok(page(rows, c.intArg(2), c.intArg(3)));
          });
    r.api(Post, QStringLiteral("/robot_browser_op/contact/adds"), Access::Token,
          [](RouteContext &c) { return addContacts(c, BrowserContacts); });

    r.api(Post, QStringLiteral("/robot_android_op/contact_group/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = c.body();
        c.textMember(row, QStringLiteral("name"));
        c.textMember(row, QStringLiteral("color"));
        insert(c, QStringLiteral("contact_groups"), stamped(row));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_android_op/contact_group/del"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("contact_groups"), ids(c));
        return Reply::ok();
    });

    addNamedChanges(r, QStringLiteral("/label"), QStringLiteral("labels"));
    addNamedChanges(r, QStringLiteral("/ftag"), QStringLiteral("ftags"));
    addNamedChanges(r, QStringLiteral("/adv_label"), QStringLiteral("adv_labels"));
}

} // namespace Standin
