// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "whatsapp_sync.h"

#include "api_box.h"
#include "api_read_later.h"
#include "generated/l10n.h"
#include "model/browser_model.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "whatsapp_api.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <vector>

namespace Sync {
namespace {

// A list of keys under a settings name, with its values in the form the box reads back from its
// file (a list of texts as a list of values: putAllLater keeps in memory what it is given), made
// where the list was built.
struct KeyList
{
    QString name;
    QStringList keys;
    QVariantList items;
};

KeyList keyList(QString name, QStringList keys)
{
    QVariantList items;
    items.reserve(keys.size());
    for (const QString &key : std::as_const(keys))
        items.append(key);
    return {std::move(name), std::move(keys), std::move(items)};
}

// The lists of keys that changed, written together off the window's thread: a sync of every
// device writes hundreds of them, one transaction each were they written in place.
void writeWhenChanged(const QList<KeyList> &lists)
{
    QList<QPair<QString, QVariant>> changed;
    for (const KeyList &list : lists) {
        const Settings::Key<QStringList> stored{list.name, QStringList()};
        if (stored.get() != list.keys)
            changed.append({list.name, list.items});
    }
    if (!changed.isEmpty())
        Settings::box().putAllLater(changed);
}

// The WhatsApp devices (personal and business) of `BrowserIds`, in its order.
QList<qint64> whatsappDevices()
{
    QList<qint64> out;
    for (const qint64 id : Settings::browserIds.get()) {
        const auto device = Boxes::browsers().find(id);
        if (device && PlatformCode::isWhatsApp(device->target))
            out << id;
    }
    return out;
}

// When a device's list was last stored from the back-end, in seconds of the client's clock: a
// mark in the response cache box, so that it goes with the answers it stands for (at sign-in,
// at sign-out, with the store).
QString markOf(const char *list, qint64 deviceId)
{
    return QStringLiteral("synced:%1:%2").arg(QLatin1String(list)).arg(deviceId);
}

qint64 nowSeconds()
{
    return ApiBox::instance().options().clockMs() / 1000;
}

// Whether the list was stored no longer than cacheAge seconds ago: the answer the response cache
// would give for that age, which the store holds already.
QCoro::Task<bool> storedWithin(QString mark, qint64 cacheAge)
{
    if (cacheAge <= 0)
        co_return false;
    try {
        Box &cache = Boxes::responseCache();
        co_await cache.whenOpen();
        const QVariant at = cache.get(mark);
        co_return at.isValid() && nowSeconds() - at.toLongLong() <= cacheAge;
    } catch (const std::exception &) {
        co_return false; // no store: read the list
    }
}

void markStored(const QString &mark)
{
    try {
        Boxes::responseCache().putAllLater({{mark, nowSeconds()}});
    } catch (const std::exception &) {
        // The store closed meanwhile: the next sync reads the list again.
    }
}

// A sync under way, the cache age it asked for, and the client its calls went through: a client
// replaced since took its calls with it, whose answers never come, so that sync is not waited on.
struct Running
{
    std::shared_ptr<QPromise<ApiResult>> promise;
    qint64 cacheAge = 0;
    QPointer<ApiBox> client;
};

QHash<QString, Running> &running()
{
    static QHash<QString, Running> syncs;
    return syncs;
}

// Runs the sync of one device's list unless the store holds a copy no older than cacheAge; a
// caller that comes while one runs with an age it accepts waits for that one instead of reading
// the whole list again (a burst of messages from unknown chats asks once).
template<typename Read>
QCoro::Task<ApiResult> syncOnce(QString mark, qint64 cacheAge, Read read)
{
    ApiBox *client = &ApiBox::instance();
    if (const auto it = running().constFind(mark);
        it != running().cend() && it->cacheAge <= cacheAge && it->client == client) {
        QFuture<ApiResult> result = it->promise->future();
        co_return co_await result;
    }
    auto promise = std::make_shared<QPromise<ApiResult>>();
    promise->start();
    running().insert(mark, Running{promise, cacheAge, client});
    ApiResult result;
    if (co_await storedWithin(mark, cacheAge))
        result = ApiResult{true, QString()};
    else if ((result = co_await read()).ok)
        markStored(mark);
    if (const auto it = running().constFind(mark); it != running().cend() && it->promise == promise)
        running().erase(it);
    promise->addResult(result);
    promise->finish();
    co_return result;
}

// A device's contacts as the store takes them: the records under their keys, and the sorted key
// lists. Made on a worker (an address book of tens of thousands would hold the window), from the
// records alone.
struct ContactsStored
{
    QList<QPair<QString, QVariant>> records;
    QList<KeyList> lists;
};

ContactsStored contactsStored(qint64 deviceId, const QList<ContactModel> &contacts)
{
    QList<QPair<QString, ContactModel>> entries;
    entries.reserve(contacts.size());
    QStringList registered;
    QStringList others;
    const QString prefix = QString::number(deviceId) + QLatin1Char(':');
    for (const ContactModel &c : contacts) {
        QString key = prefix + QString::number(c.number);
        (c.wsReg ? registered : others) << key;
        entries.append({std::move(key), c});
    }
    registered.sort();
    others.sort();
    QStringList all = registered + others;
    ContactsStored out;
    out.records = RecordBox<ContactModel, QString>::values(entries);
    out.lists = {keyList(Topic::hostWsContact(deviceId), std::move(registered)),
                 keyList(Topic::hostNotWsContact(deviceId), std::move(others)),
                 keyList(Topic::hostAllContact(deviceId), std::move(all))};
    return out;
}

QCoro::Task<ApiResult> readContacts(qint64 deviceId, qint64 cTime)
{
    auto contacts = co_await WhatsappApi::apiWsDeviceAllContactByNumber(deviceId, cTime);
    if (!contacts.ok)
        co_return ApiResult{false, contacts.msg};
    // A long-used installation's contacts are read once first asked for.
    if (!Boxes::contacts().isOpen() && !co_await Boxes::contacts().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    ContactsStored stored;
    if (contacts.value.size() <= Api::RowsReadInPlace)
        stored = contactsStored(deviceId, contacts.value);
    else
        stored = co_await QtConcurrent::run(
            [deviceId, list = std::move(contacts.value)] { return contactsStored(deviceId, list); });
    Boxes::contacts().putValuesLater(stored.records);
    writeWhenChanged(stored.lists);
    // The records and lists are freed where they were made: tens of thousands of them.
    QThreadPool::globalInstance()->start([gone = std::move(stored)] { Q_UNUSED(gone); });
    co_return ApiResult{true, contacts.msg};
}

QCoro::Task<ApiResult> readGroups(qint64 deviceId, qint64 cTime)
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
    Boxes::chatGroups().putAllLater(entries);
    keys.sort();
    writeWhenChanged({keyList(Topic::hostWsChatGroup(deviceId), std::move(keys))});
    co_return ApiResult{true, groups.msg};
}

} // namespace

QCoro::Task<ApiResult> syncAllContactByNumber(qint64 deviceId, qint64 cTime)
{
    return syncOnce(markOf("contact", deviceId), cTime, [deviceId, cTime] { return readContacts(deviceId, cTime); });
}

QCoro::Task<ApiResult> syncAllChatGroupByNumber(qint64 deviceId, qint64 cTime)
{
    return syncOnce(markOf("group", deviceId), cTime, [deviceId, cTime] { return readGroups(deviceId, cTime); });
}

QCoro::Task<> syncEach(QList<qint64> devices, std::function<QCoro::Task<ApiResult>(qint64)> syncOne)
{
    struct Queue
    {
        QList<qint64> devices;
        qsizetype next = 0;
    };
    const auto queue = std::make_shared<Queue>(Queue{std::move(devices), 0});
    // One lane: the next device not yet taken, until none is left. Answers the response cache
    // holds come back at once: each lane lets the event loop run between its devices, so that
    // hundreds of devices are not read in one turn of the window's thread.
    const auto lane = [](std::shared_ptr<Queue> queue,
                         std::function<QCoro::Task<ApiResult>(qint64)> syncOne) -> QCoro::Task<> {
        while (queue->next < queue->devices.size()) {
            co_await syncOne(queue->devices.at(queue->next++));
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
    };
    const qsizetype lanes = std::min<qsizetype>(MaxDevicesAtOnce, queue->devices.size());
    std::vector<QCoro::Task<>> running;
    running.reserve(size_t(lanes));
    for (qsizetype i = 0; i < lanes; ++i)
        running.push_back(lane(queue, syncOne));
    for (QCoro::Task<> &one : running)
        co_await std::move(one);
}

QCoro::Task<> syncAllWsContact(qint64 cTime)
{
    return syncEach(whatsappDevices(), [cTime](qint64 id) { return syncAllContactByNumber(id, cTime); });
}

QCoro::Task<> syncAllWsChatGroup(qint64 cTime)
{
    return syncEach(whatsappDevices(), [cTime](qint64 id) { return syncAllChatGroupByNumber(id, cTime); });
}

} // namespace Sync
