// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "socket_commands.h"

#include "api/android_sync.h"
#include "api/browser_im.h"
#include "api/help_api.h"
#include "api/wa_contact_api.h"
#include "api/website_count.h"
#include "device_watting.h"
#include "model/cs_msg_model.h"
#include "model/topic.h"
#include "model/website_model.h"
#include "sync.h"
#include "util/box/box_write_group.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "waiting_queue.h"
#include "ws_chat.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SocketCommands {
namespace {

const Settings::Key<qint64> visitorShown{QStringLiteral("browser_website_visitor_sel"), 0};
const Settings::Key<qint64> waCurrentChat{QStringLiteral("waCurrentChat"), 0};

std::optional<QJsonObject> objectOf(const QString &data)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A whole number in decimal; nothing for other text.
std::optional<qint64> idOf(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

void dropped(qint64 cmd, const QString &why)
{
    logger().warning(QStringLiteral("channel command %1 dropped: %2").arg(cmd).arg(why));
}

// The id a command's data is; none, and the command dropped, when the data is not one (`what`
// names the id in the log).
std::optional<qint64> idOrDropped(qint64 cmd, const QString &data, const char *what)
{
    const auto id = idOf(data);
    if (!id)
        dropped(cmd, QStringLiteral("not a %1 id").arg(QLatin1String(what)));
    return id;
}

// The record a command's data is, an object with an id; none, and the command dropped, when the
// data is empty or not such an object (`what` names the record in the log). Members of the wrong
// kind throw, as the record reader does.
template<typename T>
std::optional<T> recordOrDropped(qint64 cmd, const QString &data, const char *what)
{
    if (data.isEmpty()) {
        dropped(cmd, QStringLiteral("no data"));
        return std::nullopt;
    }
    const auto object = objectOf(data);
    if (!object || !object->contains(QStringLiteral("id"))) {
        dropped(cmd, QStringLiteral("not a %1").arg(QLatin1String(what)));
        return std::nullopt;
    }
    return Record::fromJson<T>(*object);
}

// A burst of frames for one visitor grows its list in place: no frame reads or writes it whole.
void putFront(const Settings::Key<QList<qint64>> &key, qint64 id)
{
    Settings::box().putIdFirst(key.name(), id);
}

// The seat of the signed-in user on a site: the first seat listed for the site held by the user.
std::optional<WebsiteUserModel> ownSeat(qint64 siteId)
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        return std::nullopt;
    for (qint64 seatId : Settings::websiteUser(siteId).get()) {
        const auto seat = Boxes::websiteSeats().find(seatId);
        if (seat && seat->uid == user->id)
            return seat;
    }
    return std::nullopt;
}

// Ids joined by the separator: exactly `count` whole numbers, else nothing.
std::optional<QList<qint64>> idsOf(const QString &data, QChar separator, int count)
{
    const QStringList parts = data.split(separator);
    if (parts.size() != count)
        return std::nullopt;
    QList<qint64> ids;
    for (const QString &part : parts) {
        const auto id = idOf(part);
        if (!id)
            return std::nullopt;
        ids << *id;
    }
    return ids;
}

void phoneChanged(const QString &data)
{
    if (const auto id = idOrDropped(301, data, "phone"))
        AndroidSync::androidChange(*id, 0);
}

void whatsappConfigChanged(const QString &data)
{
    const QString number = data.trimmed();
    if (number.isEmpty())
        return dropped(303, QStringLiteral("no account number"));
    Sync::refreshConfig(number, 5, false);
}

void phonesChanged(const QString &)
{
    AndroidSync::syncAllAndroidDevice(12);
}

void phoneWaiting(const QString &data)
{
    if (const auto id = idOrDropped(336, data, "phone"))
        AndroidSync::androidWattingSync(*id, 3);
}

void conversationsChanged(const QString &data)
{
    if (const auto id = idOrDropped(338, data, "device"))
        BrowserApi::apiBrowserIMUsers(*id, 1);
}

// Reloads the device's conversations first when the stored list does not hold the conversation.
QCoro::Task<> knowConversation(qint64 device, qint64 conversation)
{
    if (ImLists::holding(device, conversation) == 0)
        co_await BrowserApi::apiBrowserIMUsers(device, 3);
}

QCoro::Task<> directMessages(QString data)
{
    const auto ids = idsOf(data, QLatin1Char(','), 2);
    if (!ids)
        co_return dropped(339, QStringLiteral("not \"device,conversation\""));
    co_await knowConversation(ids->at(0), ids->at(1));
    co_await BrowserApi::apiBrowserIMRecords(ids->at(1), 1);
}

QCoro::Task<> directMessageWaiting(QString data)
{
    const auto ids = idsOf(data, QLatin1Char(','), 2);
    if (!ids)
        co_return dropped(340, QStringLiteral("not \"device,conversation\""));
    co_await knowConversation(ids->at(0), ids->at(1));
    WaitingQueue::pushWattingChat(QStringLiteral("im,%1,%2").arg(ids->at(0)).arg(ids->at(1)));
}

// Two ids joined by "|", each read as a whole number (0 when not one); nothing for fewer parts.
std::optional<QPair<qint64, qint64>> pairOf(const QString &data)
{
    const QStringList parts = data.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return std::nullopt;
    return QPair<qint64, qint64>(idOf(parts.at(0)).value_or(0), idOf(parts.at(1)).value_or(0));
}

void waChatChanged(const QString &data)
{
    const auto ids = pairOf(data);
    if (!ids)
        return dropped(345, QStringLiteral("not \"number|contact\""));
    Sync::refreshWaChatHistory(ids->second, false, 2);
}

void waContactsChanged(const QString &data)
{
    Sync::syncAllWaContactByNumber(idOf(data).value_or(0), 2);
}

QCoro::Task<> waMessage(QString data)
{
    const auto ids = pairOf(data);
    if (!ids)
        co_return dropped(347, QStringLiteral("not \"number|contact\""));
    const auto [number, contact] = *ids;
    // A long-used installation's contacts are read once first asked for; messages that come
    // meanwhile wait for them in the order they came.
    if (!Boxes::waContacts().isOpen() && !co_await Boxes::waContacts().whenOpen())
        co_return dropped(347, QStringLiteral("the contacts cannot be read"));
    if (!Boxes::waContacts().contains(contact))
        co_await Sync::syncAllWaContactByNumber(number, 0);
    Sync::refreshWaChatHistory(contact, false, 2);
    const bool open = Settings::menu.get() == 0 && Settings::imPlatform.get() == QLatin1String("waapi")
                      && waCurrentChat.get() == contact;
    if (!open)
        WaitingQueue::pushWattingChat(QStringLiteral("waapi,") + data);
}

void helpsChanged(const QString &)
{
    HelpApi::apiHelps(0);
}

void translated(const QString &data)
{
    const auto answer = objectOf(data);
    const QString to = answer ? answer->value(QStringLiteral("to")).toString() : QString();
    if (!answer || to.isEmpty() || !answer->value(QStringLiteral("trans_result")).isArray())
        return dropped(315, QStringLiteral("not a translation answer"));
    QList<QPair<QString, QVariant>> entries;
    for (const QJsonValue &item : answer->value(QStringLiteral("trans_result")).toArray()) {
        const QJsonObject pair = item.toObject();
        const QString src = pair.value(QStringLiteral("src")).toString();
        QString dst = pair.value(QStringLiteral("dst")).toString();
        if (src.isEmpty())
            continue;
        dst.replace(QStringLiteral("<->"), QStringLiteral("\n"));
        entries.append({Topic::msgTrId(src, to), dst});
    }
    // A chat's whole history comes back in frames of a hundred: their file write is the store
    // writers', not the window's.
    if (!entries.isEmpty())
        Settings::box().putAllLater(entries);
}

void browserWaiting(const QString &data)
{
    if (const auto id = idOrDropped(335, data, "device"))
        DeviceWatting::browserWattingSync(*id, 3);
}

void visitorChanged(const QString &data)
{
    const auto visitor = recordOrDropped<WebsiteVisitorModel>(342, data, "visitor");
    if (!visitor)
        return;
    Boxes::websiteVisitors().put(visitor->id, *visitor);
    putFront(Settings::websiteVisitor(visitor->webId), visitor->id);
    // Served by another agent's seat: no longer waiting here.
    const auto seat = ownSeat(visitor->webId);
    if (seat && visitor->userId != 0 && visitor->userId != seat->id)
        WaitingQueue::popWattingChat(QStringLiteral("website,%1").arg(visitor->id));
    Sync::countWebsite(visitor->webId);
}

// A visitor's message stored, its chat queued as waiting when it is this seat's to answer.
void storeVisitorMessage(const WebsiteVisitorMessageModel &message)
{
    Boxes::websiteVisitorMessages().put(message.id, message);
    putFront(Settings::websiteVisitorMessage(message.visitorId), message.id);
    const auto visitor = Boxes::websiteVisitors().find(message.visitorId);
    if (message.inout && visitor) {
        // The seat serving the visitor is the signed-in user's (any of the user's seats there).
        const auto seat = visitor->userId != 0 ? Boxes::websiteSeats().find(visitor->userId) : std::nullopt;
        const std::optional<LoginModel> user = seat ? Settings::user.find() : std::nullopt;
        const bool mine = user && seat->uid == user->id && visitorShown.get() != visitor->id;
        if (visitor->userId == 0 || mine)
            WaitingQueue::pushWattingChat(QStringLiteral("website,%1").arg(visitor->id));
    }
    Sync::countWebsite(message.webId);
}

void visitorMessage(const QString &data)
{
    const auto message = recordOrDropped<WebsiteVisitorMessageModel>(343, data, "visitor message");
    if (!message)
        return;
    if (Boxes::websiteVisitorMessages().isOpen())
        return storeVisitorMessage(*message);
    // A long-used installation's messages are read once first asked for; messages that come
    // meanwhile wait for them in the order they came.
    [](WebsiteVisitorMessageModel message) -> QCoro::Task<> {
        if (!co_await Boxes::websiteVisitorMessages().whenOpen())
            co_return dropped(343, QStringLiteral("the messages cannot be read"));
        try {
            storeVisitorMessage(message);
        } catch (const std::exception &error) {
            dropped(343, QString::fromUtf8(error.what()));
        }
    }(*message);
}

void failed(qint64 cmd, const char *what, const std::exception &error)
{
    logger().warning(QStringLiteral("channel command %1 (%2) failed: %3")
                         .arg(cmd)
                         .arg(QLatin1String(what), QString::fromUtf8(error.what())));
}

// A command whose work runs on after its frame: what fails there, also before its first wait
// (the task holds it, the frame's own catch never sees it), is logged as the frame's failures are.
QCoro::Task<> runOn(qint64 cmd, const char *what, QCoro::Task<> work)
{
    try {
        co_await std::move(work);
    } catch (const std::exception &error) {
        failed(cmd, what, error);
    }
}

} // namespace

const QList<Command> &table()
{
    static const QList<Command> rows = {
        {300, "whatsapp message", [](const QString &data) { runOn(300, "whatsapp message", WsChat::dealWsMsg(data)); }},
        {301, "phone changed", phoneChanged},
        {303, "whatsapp config changed", whatsappConfigChanged},
        {314, "help list changed", helpsChanged},
        {315, "translations", translated},
        {325, "phone list changed", phonesChanged},
        {335, "browser waiting count", browserWaiting},
        {336, "phone waiting count", phoneWaiting},
        {338, "direct-message conversations", conversationsChanged},
        {339, "direct messages", [](const QString &data) { runOn(339, "direct messages", directMessages(data)); }},
        {340, "direct message waiting",
         [](const QString &data) { runOn(340, "direct message waiting", directMessageWaiting(data)); }},
        {342, "website visitor", visitorChanged},
        {343, "website visitor message", visitorMessage},
        {345, "business api chat", waChatChanged},
        {346, "business api contacts", waContactsChanged},
        {347, "business api message", [](const QString &data) { runOn(347, "business api message", waMessage(data)); }},
    };
    return rows;
}

bool dispatchText(const QString &text)
{
    // Everything a frame from the network holds is read inside here: a frame that cannot be read,
    // or a command that fails on its data, is logged (without the frame's content) and dropped.
    try {
        const auto object = objectOf(text);
        // A message's data is text (often JSON inside a string); a number, an object or a list
        // there is another shape, not a command's data read some other way.
        const QJsonValue data = object ? object->value(QStringLiteral("data")) : QJsonValue();
        if (!object || !object->value(QStringLiteral("cmd")).isDouble()
            || !(data.isString() || data.isNull() || data.isUndefined())) {
            logger().warning(QStringLiteral("channel frame dropped: not a message (%1 characters)").arg(text.size()));
            return false;
        }
        const auto message = Record::fromJson<CsMsgModel>(*object);
        // Frames come in bursts: what they write reaches the files together.
        const BoxWriteGroup::Collect collect;
        for (const Command &row : table())
            if (row.cmd == message.cmd) {
                try {
                    row.run(message.data);
                } catch (const std::exception &error) {
                    failed(row.cmd, row.what, error);
                }
                break;
            }
        return true;
    } catch (const std::exception &error) {
        logger().warning(QStringLiteral("channel frame dropped (%1 characters): %2")
                             .arg(text.size())
                             .arg(QString::fromUtf8(error.what())));
    } catch (...) {
        logger().warning(QStringLiteral("channel frame dropped (%1 characters)").arg(text.size()));
    }
    return false;
}

bool dispatchBinary(const QByteArray &frame)
{
    if (frame.size() < FrameTrailer + 1) {
        logger().warning(QStringLiteral("screen frame dropped: %1 bytes").arg(frame.size()));
        return false;
    }
    const QByteArray trailer = frame.right(FrameTrailer);
    const char kind = trailer.at(0);
    const QByteArray digits = trailer.mid(1);
    bool ok = std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c >= '0' && c <= '9'; });
    const qint64 id = ok ? digits.toLongLong(&ok) : 0;
    if (!ok || (kind != 'b' && kind != 'a') || id > std::numeric_limits<int>::max()) {
        logger().warning(QStringLiteral("screen frame dropped: unreadable trailer"));
        return false;
    }
    const QByteArray image = frame.left(frame.size() - FrameTrailer);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const BoxWriteGroup::Collect collect;
    if (kind == 'b') {
        Config::browser().insert(int(id), image);
        Settings::box().put(Topic::browserFrame(id), now);
    } else {
        Config::android().insert(int(id), image);
        Settings::box().put(Topic::androidFrame(id), now);
    }
    return true;
}

} // namespace SocketCommands
