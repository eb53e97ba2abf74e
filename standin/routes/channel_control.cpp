// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"
#include "router.h"
#include "routes.h"
#include "state.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Standin {

void addChannelControlRoutes(Router &r)
{
    // Test control of the websockets: push a command ({"cmd", "data"}) or a raw text ({"text"}) to
    // the client channels, a binary frame ({"base64"}), drop them, or order the manager channels.
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/push"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        // A WhatsApp message pushed stays in its chat's history, as the back-end keeps it: a
        // later read of the chat (a Refresh) finds it.
        if (!body.contains(QStringLiteral("text")) && c.intMember(body, QStringLiteral("cmd")) == 300) {
            const QJsonObject message = QJsonDocument::fromJson(body.value(QStringLiteral("data")).toString().toUtf8()).object();
            if (!message.isEmpty())
                keepWsMessage(c.state, message.value(QStringLiteral("uid")).toInteger(), message);
        }
        const int sent = body.contains(QStringLiteral("text"))
                             ? c.state.channels->pushText(c.textMember(body, QStringLiteral("text")))
                             : c.state.channels->push(c.intMember(body, QStringLiteral("cmd")),
                                                      body.value(QStringLiteral("data")).toString());
        return Reply::ok(sent);
    });
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/push_binary"), [](RouteContext &c) {
        const QByteArray frame = QByteArray::fromBase64(c.textMember(c.body(), QStringLiteral("base64")).toLatin1());
        return Reply::ok(c.state.channels->pushBinary(frame));
    });
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/drop"),
           [](RouteContext &c) { return Reply::ok(c.state.channels->dropClients()); });
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/manager/order"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        return Reply::ok(c.state.channels->order(c.intMember(body, QStringLiteral("cmd")),
                                                 body.value(QStringLiteral("data")).toString()));
    });
    r.peer(QStringLiteral("GET"), QStringLiteral("/standin/manager/replies"), [](RouteContext &c) {
        QJsonArray out;
        for (const QJsonObject &reply : c.state.channels->managerReplies())
            out.append(reply);
        return Reply::ok(out);
    });

    // How many tasks of a browser device wait (the demo keeps none unless a table names them).
    r.api(QStringLiteral("GET"), QStringLiteral("/task/browser_dmt/<id>/desc"), Access::Token, [](RouteContext &c) {
        qint64 waiting = 0;
        for (const QJsonObject &task : c.state.tables.value(QStringLiteral("browser_waiting")))
            if (task.value(QStringLiteral("browser_id")).toInteger() == c.intArg(0)
                && task.value(QStringLiteral("uid")).toInteger() == c.companyId)
                ++waiting;
        return Reply::ok(waiting);
    });
}

} // namespace Standin
