// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonDocument>

namespace Standin {
namespace {

using namespace Rows;


qint64 commaId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw BadRequest(QStringLiteral("\"%1\" is not an id").arg(text));
    return id;
}

} // namespace

void addWhatsappRoutes(Router &r)
{
    r.api(Get, QStringLiteral("/whatsapp/group/members/<group>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("group_members"), QStringLiteral("gid"), c.intArg(0))));
    });
    r.api(Get, QStringLiteral("/whatsapp/chat_group/<browser>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("chat_groups"), QStringLiteral("browser_id"), c.intArg(0))));
    });
    r.api(Get, QStringLiteral("/whatsapp/device_contacts/<browser>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("device_contacts"), QStringLiteral("browser_id"), c.intArg(0))));
    });
    // A contact category for the listed contacts (of every phone and browser device of the company).
    r.api(Post, QStringLiteral("/robot_android_op/contact/group/<category>"), Access::Token, [](RouteContext &c) {
        const qint64 category = c.intArg(0);
        for (const QJsonValue &id : bodyArray(c)) {
            if (!id.isDouble())
                throw BadRequest(QStringLiteral("contact ids are integers"));
            for (const QString &table : {QStringLiteral("device_contacts"), QStringLiteral("phone_contacts")})
                if (QJsonObject *row = find(c, table, id.toInteger()))
                    row->insert(QStringLiteral("group_id"), category);
        }
        return Reply::ok();
    });
    // Contacts of browser devices removed for good.
    r.api(Post, QStringLiteral("/robot_browser_op/contact/del"), Access::Token, [](RouteContext &c) {
        const QList<qint64> gone = ids(c);
        if (remove(c, QStringLiteral("device_contacts"), gone) != gone.size())
            return Reply::fail(404, QStringLiteral("no such contact"));
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/whatsapp/config/<number>"), Access::Token, [](RouteContext &c) {
        for (const QJsonObject &config : owned(c, QStringLiteral("ws_configs")))
            if (QString::number(config.value(QStringLiteral("number")).toInteger()) == c.args.value(0))
                return Reply::ok(config);
        return Reply::fail(404, QStringLiteral("no such account"));
    });
    // The chat is named by its WhatsApp address, "@" and all.
    r.api(Get, QStringLiteral("/whatsapp/chat_record/<browser>/<chat>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows = owned(c, QStringLiteral("ws_messages"), QStringLiteral("device_id"), c.intArg(0));
        rows.removeIf(
            [&c](const QJsonObject &m) { return m.value(QStringLiteral("cid")).toString() != c.args.value(1); });
        return Reply::ok(array(rows));
    });
    r.api(Get, QStringLiteral("/bus/wa_api/message/list/<contact>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("wa_messages"), QStringLiteral("contact_id"), c.intArg(0))));
    });
    r.api(Get, QStringLiteral("/whatsapp/message_template/list/<page>/<size>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("message_templates")), c.intArg(0), c.intArg(1)));
    });
    // "0" stands for no id at all.
    r.api(Get, QStringLiteral("/whatsapp/message_template/list_query/<ids>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows;
        for (const QString &part : c.args.value(0).split(QLatin1Char(',')))
            if (const qint64 id = commaId(part))
                if (QJsonObject *row = find(c, QStringLiteral("message_templates"), id))
                    rows << *row;
        return Reply::ok(array(rows));
    });
    r.api(Post, QStringLiteral("/whatsapp/message_template/add"), Access::Token, [](RouteContext &c) {
        QJsonObject row = c.body();
        c.textMember(row, QStringLiteral("title"));
        row.insert(QStringLiteral("create_at"), State::now());
        insert(c, QStringLiteral("message_templates"), row);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/whatsapp/message_template/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *row = find(c, QStringLiteral("message_templates"), c.intMember(body, QStringLiteral("id")));
        if (!row)
            return Reply::fail(404, QStringLiteral("no such template"));
        row->insert(QStringLiteral("title"), c.textMember(body, QStringLiteral("title")));
        row->insert(QStringLiteral("content"), c.textMember(body, QStringLiteral("content")));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/whatsapp/message_template/delete"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("message_templates"), ids(c));
        return Reply::ok();
    });

    // A chat command sent over HTTP is kept, and its record is the answer.
    r.api(Post, QStringLiteral("/common/send"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 cmd = c.intMember(body, QStringLiteral("cmd"));
        const QString data = c.textMember(body, QStringLiteral("data"));
        insert(c, QStringLiteral("sent_messages"), body);
        // A WhatsApp message sent stays in its chat's history beside the customer's.
        if (cmd == 300)
            if (const QJsonObject message = QJsonDocument::fromJson(data.toUtf8()).object(); !message.isEmpty())
                keepWsMessage(c.state, c.companyId, message);
        return Reply::ok(table(c.state, QStringLiteral("sent_messages")).last());
    });
    // A stand-in translation: the target language's code before the text.
    r.api(Post, QStringLiteral("/common/translate"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QJsonArray queries = body.value(QStringLiteral("querys")).toArray();
        const QString target = c.textMember(body, QStringLiteral("target"));
        if (queries.isEmpty() || !queries.first().isString())
            throw BadRequest(QStringLiteral("\"querys\" must hold a text"));
        QJsonArray results;
        for (const QJsonValue &query : queries)
            results.append(
                QJsonObject{{QStringLiteral("dst"), QStringLiteral("[%1] %2").arg(target, query.toString())}});
        return Reply::ok(QJsonObject{{QStringLiteral("trans_result"), results}});
    });
}

} // namespace Standin
