// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"
#include "device_media.h"
#include "routes.h"
#include "table_rows.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace Standin {

using namespace Rows;

namespace {

const QString DeviceMedia = QStringLiteral("device_media");

// Puts the content into the company's object store as a library file; gives its MD5.
QString storeFile(RouteContext &c, qint64 company, const QString &name, const QByteArray &content)
{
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
    return md5;
}

// The device that holds the message: its "device_id", else the WhatsApp device of its account
// (the number of `hid` before "@"); of the company, any company when 0.
const QJsonObject *holderOf(State &state, qint64 company, const QJsonObject &message)
{
    const qint64 named = message.value(QStringLiteral("device_id")).toInteger();
    const QString account = message.value(QStringLiteral("hid")).toString().section(QLatin1Char('@'), 0, 0);
    for (const QJsonObject &device : table(state, QStringLiteral("browsers"))) {
        if (company != 0 && device.value(QStringLiteral("uid")).toInteger() != company)
            continue;
        const qint64 target = device.value(QStringLiteral("target")).toInteger();
        if (named != 0 ? device.value(QStringLiteral("id")).toInteger() == named
                       : (target == 1 || target == 14) && !account.isEmpty()
                             && device.value(QStringLiteral("account")).toString() == account)
            return &device;
    }
    return nullptr;
}

} // namespace

bool keepWsMessage(State &state, qint64 company, QJsonObject message)
{
    const QJsonObject *device = holderOf(state, company, message);
    if (!device || message.value(QStringLiteral("cid")).toString().isEmpty())
        return false;
    const qint64 deviceId = device->value(QStringLiteral("id")).toInteger();
    const qint64 owner = device->value(QStringLiteral("uid")).toInteger();
    QList<QJsonObject> &history = table(state, QStringLiteral("ws_messages"));
    // A message seen again (a push repeated) is kept once.
    const QString id = message.value(QStringLiteral("id")).toString();
    for (const QJsonObject &row : std::as_const(history))
        if (!id.isEmpty() && row.value(QStringLiteral("id")).toString() == id
            && row.value(QStringLiteral("device_id")).toInteger() == deviceId)
            return true;
    message.insert(QStringLiteral("uid"), owner);
    message.insert(QStringLiteral("device_id"), deviceId);
    history.append(message);
    return true;
}

bool uploadDeviceMedia(RouteContext &c, qint64 deviceId, const QString &name)
{
    for (const QJsonObject &row : table(c.state, DeviceMedia)) {
        if (row.value(QStringLiteral("device_id")).toInteger() != deviceId
            || row.value(QStringLiteral("name")).toString() != name)
            continue;
        const QByteArray content = QByteArray::fromBase64(row.value(QStringLiteral("base64")).toString().toLatin1());
        storeFile(c, row.value(QStringLiteral("uid")).toInteger(), name.section(QLatin1Char('/'), -1), content);
        return true;
    }
    return false;
}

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
        message.insert(QStringLiteral("device_id"), deviceId);
        keepWsMessage(c.state, company, message);
        return Reply::ok(c.state.channels->push(300, data));
    });
    // [contact ids]: moves the company's contacts into a category of its own.
    r.api(QStringLiteral("POST"), QStringLiteral("/robot_android_op/contact/group/<category>"), Access::Token,
          [](RouteContext &c) {
              const qint64 category = c.intArg(0);
              if (!find(c, QStringLiteral("contact_groups"), category))
                  return Reply::fail(404, QStringLiteral("no such category"));
              QList<qint64> contacts;
              for (const QJsonValue &v : bodyArray(c))
                  contacts.append(v.toInteger());
              const qint64 company = c.companyId;
              for (QJsonObject &row : table(c.state, QStringLiteral("device_contacts")))
                  if (row.value(QStringLiteral("uid")).toInteger() == company
                      && contacts.contains(row.value(QStringLiteral("id")).toInteger()))
                      row.insert(QStringLiteral("group_id"), category);
              return Reply::ok(QJsonValue::Null, QStringLiteral("Category changed"));
          });
    // {"uid", "name", "base64"}: a stored file of the company's library; answers its MD5.
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/wa/media"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QByteArray content = QByteArray::fromBase64(c.textMember(body, QStringLiteral("base64")).toLatin1());
        return Reply::ok(storeFile(c, c.intMember(body, QStringLiteral("uid")), c.textMember(body, QStringLiteral("name")),
                                   content));
    });
    // {"uid", "device_id", "name", "base64"}: a file only the device holds, under its device name,
    // until the device is asked for it; answers the MD5 it will have.
    r.peer(QStringLiteral("POST"), QStringLiteral("/standin/wa/device_media"), [](RouteContext &c) {
        const QJsonObject body = c.body();
        const QByteArray content = QByteArray::fromBase64(c.textMember(body, QStringLiteral("base64")).toLatin1());
        QJsonObject row{{QStringLiteral("uid"), c.intMember(body, QStringLiteral("uid"))},
                        {QStringLiteral("device_id"), c.intMember(body, QStringLiteral("device_id"))},
                        {QStringLiteral("name"), c.textMember(body, QStringLiteral("name"))},
                        {QStringLiteral("base64"), c.textMember(body, QStringLiteral("base64"))}};
        table(c.state, DeviceMedia).append(row);
        return Reply::ok(QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
    });
}

} // namespace Standin
