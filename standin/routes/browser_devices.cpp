// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"
#include "device_media.h"
#include "routes.h"
#include "table_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace Standin {
namespace {

using namespace Rows;

const QString Browsers = QStringLiteral("browsers");

// A device's new or changed members; the id and owner stay the stand-in's.
QJsonObject deviceFields(RouteContext &c)
{
    QJsonObject body = c.body();
    body.remove(QStringLiteral("uid"));
    return body;
}

} // namespace

void addBrowserDeviceRoutes(Router &r)
{
    // The company's device labels (the label pickers read them too).
    r.api(Get, QStringLiteral("/label/list/<page>/<size>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("labels")), c.intArg(0), c.intArg(1)));
    });
    r.api(Get, QStringLiteral("/robot_browser_op/list/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return Reply::ok(page(owned(c, Browsers), c.intArg(0), c.intArg(1))); });
    r.api(Get, QStringLiteral("/robot_browser_op/info/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        return device ? Reply::ok(*device) : noSuchDevice();
    });
    r.api(Get, QStringLiteral("/robot_browser_op/query_list/<ids>"), Access::Token, [](RouteContext &c) {
        QJsonArray out;
        for (const QString &id : c.args.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (QJsonObject *device = browser(c, id.toLongLong()))
                out.append(*device);
        return Reply::ok(out);
    });
    r.api(Post, QStringLiteral("/robot_browser_op/send_task_to_robot"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        if (!browser(c, c.intMember(body, QStringLiteral("device_id"))))
            return noSuchDevice();
        table(c.state, QStringLiteral("browser_commands")).append(body);
        if (c.intMember(body, QStringLiteral("cmd")) == 231) // upload a chat file the device holds
            uploadDeviceMedia(c, c.intMember(body, QStringLiteral("device_id")), c.textMember(body, QStringLiteral("data")));
        return Reply::ok(QString());
    });
    r.api(Post, QStringLiteral("/robot_browser_op/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = deviceFields(c);
        row.remove(QStringLiteral("id"));
        return Reply::ok(insert(c, Browsers, row));
    });
    r.api(Post, QStringLiteral("/robot_browser_op/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject fields = deviceFields(c);
        QJsonObject *device = browser(c, c.intMember(fields, QStringLiteral("id")));
        if (!device)
            return noSuchDevice();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            device->insert(it.key(), it.value());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/robot_browser_op/delete"), Access::Token, [](RouteContext &c) {
        remove(c, Browsers, ids(c));
        return Reply::ok();
    });
    for (const char *word : {"device_clean", "device_clean_im"}) {
        r.api(Post, QStringLiteral("/robot_browser_op/%1/<id>").arg(QLatin1String(word)), Access::Token,
              [](RouteContext &c) { return browser(c, c.intArg(0)) ? Reply::ok() : noSuchDevice(); });
    }
    r.api(Get, QStringLiteral("/robot_browser_op/cookie_info/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        return device ? Reply::ok(device->value(QStringLiteral("cookie")).toString()) : noSuchDevice();
    });
    // A device hosted elsewhere: the stand-in notes the order and answers at once.
    for (const char *word : {"start", "stop"}) {
        const QString key = QLatin1String(word);
        r.api(Post, QStringLiteral("/robot_browser_op/%1/<uuid>").arg(key), Access::Token, [key](RouteContext &c) {
            QJsonObject *device = byUuid(c, Browsers, c.args.value(0));
            if (!device)
                return noSuchDevice();
            device->insert(QStringLiteral("is_online"), key == QLatin1String("start"));
            return Reply::ok();
        });
    }
    // The helper stand-in's report of a profile's browser running or gone ({"uuid", "online"}), as
    // the robot tells the back-end; a screen sees it once it reads the device again.
    r.peer(Post, QStringLiteral("/standin/browser/online"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QString uuid = body.value(QStringLiteral("uuid")).toString();
        for (QJsonObject &row : table(c.state, Browsers))
            if (!uuid.isEmpty() && row.value(QStringLiteral("uuid")).toString() == uuid) {
                row.insert(QStringLiteral("is_online"), body.value(QStringLiteral("online")).toBool());
                if (body.value(QStringLiteral("online")).toBool())
                    row.insert(QStringLiteral("connect_at"), State::now());
                return Reply::ok();
            }
        return noSuchDevice();
    });
    r.api(Post, QStringLiteral("/robot_browser_op/disonline/<id>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        device->insert(QStringLiteral("is_online"), false);
        return Reply::ok();
    });
    // A direct message for a device's robot: noted with its platform in "im_sent".
    r.api(Post, QStringLiteral("/robot_browser_op/im_send/<platform>"), Access::Token, [](RouteContext &c) {
        // Any platform named in plain lower-case letters: the robot reads the platform from the path.
        static const QRegularExpression platformName(QStringLiteral("^[a-z]{1,32}$"));
        const QString platform = c.args.value(0);
        if (!platformName.match(platform).hasMatch())
            return Reply::fail(404, QStringLiteral("no such platform"));
        QJsonObject body = c.body();
        if (!browser(c, c.intMember(body, QStringLiteral("device_id"))))
            return noSuchDevice();
        body.insert(QStringLiteral("platform"), platform);
        table(c.state, QStringLiteral("im_sent")).append(body);
        // As the back-end does, the message joins its conversation waiting for the device's robot
        // (statue 0), and the client channel says the conversation's messages changed (339).
        const qint64 deviceId = body.value(QStringLiteral("device_id")).toInteger();
        const QString partner = body.value(QStringLiteral("user_id")).toString();
        for (const QJsonObject &conversation : table(c.state, QStringLiteral("im_users"))) {
            if (conversation.value(QStringLiteral("device_id")).toInteger() != deviceId
                || conversation.value(QStringLiteral("user")).toString() != partner)
                continue;
            const qint64 conversationId = conversation.value(QStringLiteral("id")).toInteger();
            const bool picture = !body.value(QStringLiteral("url")).toString().isEmpty();
            const QJsonObject content{{QStringLiteral("ctype"), picture ? 1 : 0},
                                      {QStringLiteral("content"), picture ? body.value(QStringLiteral("url")).toString()
                                                                          : body.value(QStringLiteral("text")).toString()}};
            table(c.state, QStringLiteral("im_records"))
                .append(QJsonObject{{QStringLiteral("id"), c.state.nextId()},
                                    {QStringLiteral("uid"), c.companyId},
                                    {QStringLiteral("user_id"), conversationId},
                                    {QStringLiteral("is_in"), false},
                                    {QStringLiteral("content"),
                                     QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact))},
                                    {QStringLiteral("sid"), 0},
                                    {QStringLiteral("statue"), 0},
                                    {QStringLiteral("reson"), QString()},
                                    {QStringLiteral("extra"), QString()},
                                    {QStringLiteral("create_at"), State::now()}});
            if (c.state.channels)
                c.state.channels->push(339, QStringLiteral("%1,%2").arg(deviceId).arg(conversationId));
            break;
        }
        return Reply::ok();
    });
    // The devices whose profiles live on one manager computer of the company: each named device
    // takes that computer as its host.
    r.api(Post, QStringLiteral("/robot_browser_op/manager_update"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 managerId = c.intMember(body, QStringLiteral("manager_id"));
        const QList<QJsonObject> &managers = c.state.tables[QStringLiteral("managers")];
        const bool known = std::any_of(managers.cbegin(), managers.cend(), [&](const QJsonObject &m) {
            return m.value(QStringLiteral("id")).toInteger() == managerId
                   && m.value(QStringLiteral("uid")).toInteger() == c.companyId;
        });
        if (!known)
            return Reply::fail(404, QStringLiteral("no such manager"));
        c.state.tables[QStringLiteral("manager_updates")].append(body);
        for (const QJsonValue &id : body.value(QStringLiteral("ids")).toArray())
            if (QJsonObject *device = browser(c, id.toInteger()))
                device->insert(QStringLiteral("manager_id"), managerId);
        return Reply::ok();
    });
    // Direct messages: a device's conversations, and a conversation's messages oldest first.
    r.api(Get, QStringLiteral("/robot_browser_op/im_talk_user/<id>"), Access::Token, [](RouteContext &c) {
        if (!browser(c, c.intArg(0)))
            return noSuchDevice();
        QList<QJsonObject> users = owned(c, QStringLiteral("im_users"), QStringLiteral("device_id"), c.intArg(0));
        // A picture the stand-in serves itself is named by its path; the back-end answers with
        // its whole address.
        for (QJsonObject &user : users)
            if (const QString avatar = user.value(QStringLiteral("avatar")).toString(); avatar.startsWith(QLatin1Char('/')))
                user.insert(QStringLiteral("avatar"), c.state.baseUrl + avatar);
        return Reply::ok(array(users));
    });
    r.api(Get, QStringLiteral("/robot_browser_op/im_talk_record/<id>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("im_records"), QStringLiteral("user_id"), c.intArg(0))));
    });
    r.api(Post, QStringLiteral("/bus/browser/location"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *device = browser(c, c.intMember(body, QStringLiteral("device_id")));
        if (!device)
            return noSuchDevice();
        device->insert(QStringLiteral("location"), c.textMember(body, QStringLiteral("location")));
        return Reply::ok();
    });
}

} // namespace Standin
