// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_sync.h"

#include "api/whatsapp_api.h"
#include "model/topic.h"
#include "util/store/db_util.h"
#include "websocket/ws_chat.h"

namespace WsHostSync {

namespace {

constexpr qint64 WeekSeconds = 604800;

void writeIfChanged(const QString &name, const QStringList &keys)
{
    const Settings::Key<QStringList> list{name, QStringList()};
    if (list.get() != keys)
        list.set(keys);
}

} // namespace

QCoro::Task<> changeHost(qint64 device)
{
    WsChat::currentHostWsId.set(device);
    co_await syncContacts(device, WeekSeconds);
    co_await syncGroups(device, WeekSeconds);
}

QCoro::Task<ApiResult> syncContacts(qint64 device, qint64 cacheAge)
{
    const auto contacts = co_await WhatsappApi::apiWsDeviceAllContactByNumber(device, cacheAge);
    if (!contacts.ok || !DBUtil::instance)
        co_return ApiResult{false, contacts.msg};
    QList<QPair<QString, QVariant>> entries;
    QStringList registered;
    QStringList others;
    for (const ContactModel &c : contacts.value) {
        const QString key = QStringLiteral("%1:%2").arg(device).arg(c.number);
        entries.append({key, QVariant::fromValue(c)});
        (c.wsReg ? registered : others) << key;
    }
    DBUtil::instance->contact->putAll(entries);
    registered.sort();
    others.sort();
    writeIfChanged(Topic::hostWsContact(device), registered);
    writeIfChanged(Topic::hostNotWsContact(device), others);
    writeIfChanged(Topic::hostAllContact(device), registered + others);
    co_return ApiResult{true, contacts.msg};
}

QCoro::Task<ApiResult> syncGroups(qint64 device, qint64 cacheAge)
{
    const auto groups = co_await WhatsappApi::apiWsChatGroupByNumber(device, cacheAge);
    if (!groups.ok || !DBUtil::instance)
        co_return ApiResult{false, groups.msg};
    QList<QPair<QString, QVariant>> entries;
    QStringList keys;
    for (const ChatGroupModel &g : groups.value) {
        const QString key = QStringLiteral("%1:g_%2").arg(device).arg(g.id);
        entries.append({key, QVariant::fromValue(g)});
        keys << key;
    }
    DBUtil::instance->chatGroup->putAll(entries);
    keys.sort();
    writeIfChanged(Topic::hostWsChatGroup(device), keys);
    co_return ApiResult{true, groups.msg};
}

QCoro::Task<ApiResult> refreshConfig(QString number, qint64 cacheAge, bool preferStored)
{
    if (number.isEmpty() || !DBUtil::instance)
        co_return ApiResult{false, {}};
    if (preferStored && DBUtil::instance->wsConfig->contains(number))
        co_return ApiResult{true, {}};
    const auto config = co_await WhatsappApi::apiWsConfig(number, cacheAge);
    if (!config.ok || !config.value || !DBUtil::instance)
        co_return ApiResult{false, config.msg};
    DBUtil::instance->wsConfig->putRecord(number, *config.value);
    co_return ApiResult{true, config.msg};
}

} // namespace WsHostSync
