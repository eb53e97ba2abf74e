// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "whatsapp_sync.h"

#include "whatsapp_api.h"

#include "model/browser_model.h"
#include "model/topic.h"
#include "util/store/db_util.h"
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
    if (!DBUtil::instance)
        return out;
    for (const qint64 id : Settings::browserIds.get()) {
        const auto device = DBUtil::instance->browser->record<BrowserModel>(QString::number(id));
        if (device && (device->target == 1 || device->target == 14))
            out << id;
    }
    return out;
}

} // namespace

QCoro::Task<ApiResult> syncAllContactByNumber(qint64 deviceId, qint64 cTime)
{
    const auto contacts = co_await WhatsappApi::apiWsDeviceAllContactByNumber(deviceId, cTime);
    // The boxes may have closed while the answer came (the program ends).
    if (!contacts.ok || !DBUtil::instance)
        co_return ApiResult{false, contacts.msg};
    QList<QPair<QString, QVariant>> entries;
    entries.reserve(contacts.value.size());
    QStringList registered;
    QStringList others;
    const QString prefix = QString::number(deviceId) + QLatin1Char(':');
    for (const ContactModel &c : contacts.value) {
        QString key = prefix + QString::number(c.number);
        (c.wsReg ? registered : others) << key;
        entries.append({std::move(key), QVariant::fromValue(c)});
    }
    if (!entries.isEmpty())
        DBUtil::instance->contact->putAll(entries);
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
    if (!groups.ok || !DBUtil::instance)
        co_return ApiResult{false, groups.msg};
    QList<QPair<QString, QVariant>> entries;
    QStringList keys;
    const QString prefix = QString::number(deviceId) + QStringLiteral(":g_");
    for (const ChatGroupModel &g : groups.value) {
        QString key = prefix + QString::number(g.id);
        keys << key;
        entries.append({std::move(key), QVariant::fromValue(g)});
    }
    if (!entries.isEmpty())
        DBUtil::instance->chatGroup->putAll(entries);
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
