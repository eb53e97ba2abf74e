// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"
#include "routes.h"
#include "table_rows.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Standin {
namespace {

using namespace Rows;

const QString WaContacts = QStringLiteral("wa_contacts");
const QString WaMessages = QStringLiteral("wa_messages");

QJsonObject contactFrom(RouteContext &c)
{
    QJsonObject body = c.body();
    for (const char *key : {"wa_id", "wa_phone_id", "group_id", "number"})
        c.intMember(body, QLatin1String(key));
    c.textMember(body, QStringLiteral("name"));
    return body;
}

} // namespace

void deliverWaSend(RouteContext &c, qint64 accountId, const QJsonObject &send)
{
    // The sender number of the account whose digits the send names.
    qint64 phoneId = 0;
    for (const QJsonObject &number : owned(c, QStringLiteral("wa_numbers"), QStringLiteral("wa_id"), accountId))
        if (QString::number(number.value(QStringLiteral("number")).toInteger()) == send.value(QStringLiteral("from")).toString())
            phoneId = number.value(QStringLiteral("id")).toInteger();
    const QString content =
        QString::fromUtf8(QJsonDocument(send.value(QStringLiteral("body")).toObject()).toJson(QJsonDocument::Compact));
    for (const QJsonValue &to : send.value(QStringLiteral("to")).toArray()) {
        const QString digits = to.toString();
        const QJsonObject *contact = nullptr;
        for (const QJsonObject &row : table(c.state, WaContacts))
            if (row.value(QStringLiteral("uid")).toInteger() == c.companyId
                && row.value(QStringLiteral("wa_phone_id")).toInteger() == phoneId
                && QString::number(row.value(QStringLiteral("number")).toInteger()) == digits)
                contact = &row;
        // A number that is no contact of the sender number is delivered by the batch task later.
        if (!contact || phoneId == 0)
            continue;
        const qint64 contactId = contact->value(QStringLiteral("id")).toInteger();
        const qint64 now = State::now();
        const qint64 id = insert(c, WaMessages,
                                 {{QStringLiteral("wa_id"), accountId},
                                  {QStringLiteral("phone_id"), phoneId},
                                  {QStringLiteral("contact_id"), contactId},
                                  {QStringLiteral("message_id"), QString()},
                                  {QStringLiteral("message_type"), send.value(QStringLiteral("body")).toObject().value(QStringLiteral("type"))},
                                  {QStringLiteral("inout"), false},
                                  {QStringLiteral("message_status"), QStringLiteral("sent")},
                                  {QStringLiteral("country_code"), QString()},
                                  {QStringLiteral("error_message"), QString()},
                                  {QStringLiteral("content"), content},
                                  {QStringLiteral("statue_content"), QString()},
                                  {QStringLiteral("loss_content"), QString()},
                                  {QStringLiteral("update_at"), now},
                                  {QStringLiteral("send_at"), now},
                                  {QStringLiteral("create_at"), now}});
        find(c, WaMessages, id)->insert(QStringLiteral("message_id"), QStringLiteral("wamid.%1").arg(id));
        if (c.state.channels)
            c.state.channels->push(345, QStringLiteral("%1|%2").arg(phoneId).arg(contactId));
    }
}

void addWaBusinessChatRoutes(Router &r)
{
    r.api(Post, QStringLiteral("/bus/wa_contact/add"), Access::Token, [](RouteContext &c) {
        QJsonObject contact = contactFrom(c);
        contact.remove(QStringLiteral("id"));
        contact.insert(QStringLiteral("avatar"), false);
        contact.insert(QStringLiteral("create_at"), State::now());
        contact.insert(QStringLiteral("update_at"), State::now());
        insert(c, WaContacts, contact);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_contact/change"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = contactFrom(c);
        QJsonObject *contact = find(c, WaContacts, c.intMember(body, QStringLiteral("id")));
        if (!contact)
            return Reply::fail(404, QStringLiteral("no such contact"));
        for (const char *key : {"group_id", "name", "number"})
            contact->insert(QLatin1String(key), body.value(QLatin1String(key)));
        contact->insert(QStringLiteral("update_at"), State::now());
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/wa_contact/del"), Access::Token, [](RouteContext &c) {
        QList<qint64> gone;
        for (const QJsonValue &v : c.body().value(QStringLiteral("ids")).toArray())
            gone << v.toInteger();
        remove(c, WaContacts, gone);
        return Reply::ok();
    });
}

} // namespace Standin
