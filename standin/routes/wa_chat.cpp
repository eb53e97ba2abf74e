// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"

#include "channel_hub.h"
#include "table_rows.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace Standin {

using namespace Rows;

// The demo's WhatsApp chats from the customer's side: a message written to a device's account
// lands in its history and reaches the open client channels as command 300, and a picture or file
// of a chat is put into the object store so that the chat can show it.
void addWaChatRoutes(Router &r)
{
    // {"device_id", then the message's own keys}: the message as the back-end pushes it.
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/wa/incoming"), [](RouteContext &c) {
        QJsonObject message = c.body();
        const qint64 deviceId = c.intMember(message, QStringLiteral("device_id"));
        qint64 company = 0;
        for (const QJsonObject &device : table(c.state, QStringLiteral("browsers")))
            if (device.value(QStringLiteral("id")).toInteger() == deviceId)
                company = device.value(QStringLiteral("uid")).toInteger();
        if (company == 0)
            return Reply::fail(404, QStringLiteral("no such device"));
        message.remove(QStringLiteral("device_id"));
        if (!message.contains(QStringLiteral("time")))
            message.insert(QStringLiteral("time"), State::now());
        if (!message.contains(QStringLiteral("id")))
            message.insert(QStringLiteral("id"), QStringLiteral("SI%1").arg(c.state.nextId()));
        const QString data = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
        QJsonObject row = message;
        row.insert(QStringLiteral("uid"), company);
        row.insert(QStringLiteral("device_id"), deviceId);
        table(c.state, QStringLiteral("ws_messages")).append(row);
        return Reply::ok(c.state.channels->push(300, data));
    });
    // {"uid", "name", "base64"}: a stored file of the company's library; answers its MD5.
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/wa/media"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 company = c.intMember(body, QStringLiteral("uid"));
        const QString name = c.textMember(body, QStringLiteral("name"));
        const QByteArray content = QByteArray::fromBase64(c.textMember(body, QStringLiteral("base64")).toLatin1());
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
        const QString key = QStringLiteral("%1/%2/%3").arg(company).arg(md5, name);
        c.state.store.objects.insert(key, content);
        c.state.store.files.append(QJsonObject{
            {QStringLiteral("uid"), company},
            {QStringLiteral("create_at"), State::now()},
            {QStringLiteral("update_at"), State::now()},
            {QStringLiteral("did"), 0},
            {QStringLiteral("dtype"), 0},
            {QStringLiteral("tag"), 0},
            {QStringLiteral("ext"), name.section(QLatin1Char('.'), -1)},
            {QStringLiteral("ftype"), 1},
            {QStringLiteral("id"), c.state.nextId()},
            {QStringLiteral("md5"), md5},
            {QStringLiteral("name"), name},
            {QStringLiteral("path"), key},
            {QStringLiteral("size"), content.size()},
            {QStringLiteral("public"), false},
        });
        return Reply::ok(md5);
    });
}

} // namespace Standin
