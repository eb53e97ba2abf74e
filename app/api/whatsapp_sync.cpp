// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "whatsapp_sync.h"

#include "whatsapp_api.h"

#include "model/browser_model.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

namespace Sync {
namespace {

void writeWhenChanged(const QString &name, const QStringList &keys)
{
    const Settings::Key<QStringList> list{name, QStringList()};
    if (list.get() != keys)
        list.set(keys);
}

// The WhatsApp devices (personal and business) of `BrowserIds`, in its order.
QList<qint64> whatsappDevices()
{
    QList<qint64> out;
    for (const qint64 id : Settings::browserIds.get()) {
        const auto device = Boxes::browsers().find(id);
        if (device && (device->target == 1 || device->target == 14))
            out << id;
    }
    return out;
}

} // namespace

QCoro::Task<ApiResult> syncAllContactByNumber(qint64 deviceId, qint64 cTime)
{
    const auto contacts = co_await WhatsappApi::apiWsDeviceAllContactByNumber(deviceId, cTime);
    if (!contacts.ok)
        co_return ApiResult{false, contacts.msg};
    QList<QPair<QString, ContactModel>> entries;
    entries.reserve(contacts.value.size());
    QStringList registered;
    QStringList others;
    const QString prefix = QString::number(deviceId) + QLatin1Char(':');
    for (const ContactModel &c : contacts.value) {
        QString key = prefix + QString::number(c.number);
        (c.wsReg ? registered : others) << key;
        entries.append({std::move(key), c});
    }
    Boxes::contacts().putAll(entries);
    registered.sort();
    others.sort();
    writeWhenChanged(Topic::hostWsContact(deviceId), registered);
    writeWhenChanged(Topic::hostNotWsContact(deviceId), others);
    writeWhenChanged(Topic::hostAllContact(deviceId), registered + others);
    co_return ApiResult{true, contacts.msg};
}

QCoro::Task<ApiResult> syncAllChatGroupByNumber(qint64 deviceId, qint64 cTime)
{
    const auto groups = co_await WhatsappApi::apiWsChatGroupByNumber(deviceId, cTime);
    if (!groups.ok)
        co_return ApiResult{false, groups.msg};
    QList<QPair<QString, ChatGroupModel>> entries;
    QStringList keys;
    const QString prefix = QString::number(deviceId) + QStringLiteral(":g_");
    for (const ChatGroupModel &g : groups.value) {
        QString key = prefix + QString::number(g.id);
        keys << key;
        entries.append({std::move(key), g});
    }
    Boxes::chatGroups().putAll(entries);
    keys.sort();
    writeWhenChanged(Topic::hostWsChatGroup(deviceId), keys);
    co_return ApiResult{true, groups.msg};
}

QCoro::Task<> syncAllWsContact(qint64 cTime)
{
    for (const qint64 id : whatsappDevices())
        co_await syncAllContactByNumber(id, cTime);
}

QCoro::Task<> syncAllWsChatGroup(qint64 cTime)
{
    for (const qint64 id : whatsappDevices())
        co_await syncAllChatGroupByNumber(id, cTime);
}

} // namespace Sync
