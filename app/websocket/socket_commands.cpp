// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "socket_commands.h"

#include "api/android_sync.h"
#include "api/api_result.h"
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
#include "util/log/secret_mask.h"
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

// The ids a command's data was read as; none, and the command dropped, when the data is not of
// the form `form` (quoted in the log).
template<typename Ids>
std::optional<Ids> idsOrDropped(qint64 cmd, std::optional<Ids> ids, const char *form)
{
    if (!ids)
        dropped(cmd, QStringLiteral("not \"%1\"").arg(QLatin1String(form)));
    return ids;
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

// What a back-end call ended with, as a command's failure: nothing when it succeeded.
Failure failureOf(bool ok, const QString &msg)
{
    if (ok)
        return std::nullopt;
    return msg.isEmpty() ? QStringLiteral("no message") : msg;
}

Failure failureOf(const ApiResult &result)
{
    return failureOf(result.ok, result.msg);
}

template<typename T>
Failure failureOf(const ApiValue<T> &result)
{
    return failureOf(result.ok, result.msg);
}

// A command whose data is one id (`what` names it in the log): dropped when the data is not one,
// else the back-end call on it, whose failure is the command's.
template<typename Call>
QCoro::Task<Failure> callOnId(qint64 cmd, QString data, const char *what, Call call)
{
    const auto id = idOrDropped(cmd, data, what);
    if (!id)
        co_return std::nullopt;
    co_return failureOf(co_await call(*id));
}

// The message's own handling logs why it drops one.
QCoro::Task<Failure> whatsappMessage(QString data)
{
    co_await WsChat::dealWsMsg(std::move(data));
    co_return std::nullopt;
}

QCoro::Task<Failure> phoneChanged(QString data)
{
    return callOnId(301, std::move(data), "phone", [](qint64 id) { return AndroidSync::androidChange(id, 0); });
}

// The settings' own call logs why it read nothing.
QCoro::Task<Failure> whatsappConfigChanged(QString data)
{
    const QString number = data.trimmed();
    if (number.isEmpty()) {
        dropped(303, QStringLiteral("no account number"));
        co_return std::nullopt;
    }
    co_await Sync::refreshConfig(number, 5, false);
    co_return std::nullopt;
}

QCoro::Task<Failure> phonesChanged(QString)
{
    co_return failureOf(co_await AndroidSync::syncAllAndroidDevice(12));
}

QCoro::Task<Failure> phoneWaiting(QString data)
{
    return callOnId(336, std::move(data), "phone", [](qint64 id) { return AndroidSync::androidWattingSync(id, 3); });
}

QCoro::Task<Failure> conversationsChanged(QString data)
{
    return callOnId(338, std::move(data), "device", [](qint64 id) { return BrowserApi::apiBrowserIMUsers(id, 1); });
}

// Reloads the device's conversations first when the stored list does not hold the conversation.
QCoro::Task<Failure> knowConversation(qint64 device, qint64 conversation)
{
    if (ImLists::holding(device, conversation) != 0)
        co_return std::nullopt;
    co_return failureOf(co_await BrowserApi::apiBrowserIMUsers(device, 3));
}

QCoro::Task<Failure> directMessages(QString data)
{
    const auto ids = idsOrDropped(339, idsOf(data, QLatin1Char(','), 2), "device,conversation");
    if (!ids)
        co_return std::nullopt;
    const Failure known = co_await knowConversation(ids->at(0), ids->at(1));
    const Failure records = failureOf(co_await BrowserApi::apiBrowserIMRecords(ids->at(1), 1));
    co_return known ? known : records;
}

QCoro::Task<Failure> directMessageWaiting(QString data)
{
    const auto ids = idsOrDropped(340, idsOf(data, QLatin1Char(','), 2), "device,conversation");
    if (!ids)
        co_return std::nullopt;
    const Failure known = co_await knowConversation(ids->at(0), ids->at(1));
    WaitingQueue::pushWattingChat(QStringLiteral("im,%1,%2").arg(ids->at(0)).arg(ids->at(1)));
    co_return known;
}

// Two ids joined by "|", each read as a whole number (0 when not one); nothing for fewer parts.
std::optional<QPair<qint64, qint64>> pairOf(const QString &data)
{
    const QStringList parts = data.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return std::nullopt;
    return QPair<qint64, qint64>(idOf(parts.at(0)).value_or(0), idOf(parts.at(1)).value_or(0));
}

QCoro::Task<Failure> waChatChanged(QString data)
{
    const auto ids = idsOrDropped(345, pairOf(data), "number|contact");
    if (!ids)
        co_return std::nullopt;
    co_return failureOf(co_await Sync::refreshWaChatHistory(ids->second, false, 2));
}

QCoro::Task<Failure> waContactsChanged(QString data)
{
    co_return failureOf(co_await Sync::syncAllWaContactByNumber(idOf(data).value_or(0), 2));
}

QCoro::Task<Failure> waMessage(QString data)
{
    const auto ids = idsOrDropped(347, pairOf(data), "number|contact");
    if (!ids)
        co_return std::nullopt;
    const auto [number, contact] = *ids;
    // A long-used installation's contacts are read once first asked for; messages that come
    // meanwhile wait for them in the order they came.
    if (!Boxes::waContacts().isOpen() && !co_await Boxes::waContacts().whenOpen())
        co_return QStringLiteral("the contacts cannot be read");
    const Failure contacts = Boxes::waContacts().contains(contact)
                                 ? Failure()
                                 : failureOf(co_await Sync::syncAllWaContactByNumber(number, 0));
    // The chat is queued as waiting while its history loads.
    QCoro::Task<ApiResult> history = Sync::refreshWaChatHistory(contact, false, 2);
    const bool open = Settings::menu.get() == 0 && Settings::imPlatform.get() == QLatin1String("waapi")
                      && waCurrentChat.get() == contact;
    if (!open)
        WaitingQueue::pushWattingChat(QStringLiteral("waapi,") + data);
    const Failure loaded = failureOf(co_await std::move(history));
    co_return contacts ? contacts : loaded;
}

QCoro::Task<Failure> helpsChanged(QString)
{
    co_return failureOf(co_await HelpApi::apiHelps(0));
}

QCoro::Task<Failure> translated(QString data)
{
    const auto answer = objectOf(data);
    const QString to = answer ? answer->value(QStringLiteral("to")).toString() : QString();
    if (!answer || to.isEmpty() || !answer->value(QStringLiteral("trans_result")).isArray()) {
        dropped(315, QStringLiteral("not a translation answer"));
        co_return std::nullopt;
    }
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
    co_return std::nullopt;
}

// The count's own call logs why it read nothing.
QCoro::Task<Failure> browserWaiting(QString data)
{
    if (const auto id = idOrDropped(335, data, "device"))
        co_await DeviceWatting::browserWattingSync(*id, 3);
    co_return std::nullopt;
}

QCoro::Task<Failure> visitorChanged(QString data)
{
    const auto visitor = recordOrDropped<WebsiteVisitorModel>(342, data, "visitor");
    if (!visitor)
        co_return std::nullopt;
    Boxes::websiteVisitors().put(visitor->id, *visitor);
    putFront(Settings::websiteVisitor(visitor->webId), visitor->id);
    // Served by another agent's seat: no longer waiting here.
    const auto seat = ownSeat(visitor->webId);
    if (seat && visitor->userId != 0 && visitor->userId != seat->id)
        WaitingQueue::popWattingChat(QStringLiteral("website,%1").arg(visitor->id));
    Sync::countWebsite(visitor->webId);
    co_return std::nullopt;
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

QCoro::Task<Failure> visitorMessage(QString data)
{
    const auto message = recordOrDropped<WebsiteVisitorMessageModel>(343, data, "visitor message");
    if (!message)
        co_return std::nullopt;
    // A long-used installation's messages are read once first asked for; messages that come
    // meanwhile wait for them in the order they came.
    if (!Boxes::websiteVisitorMessages().isOpen() && !co_await Boxes::websiteVisitorMessages().whenOpen())
        co_return QStringLiteral("the messages cannot be read");
    storeVisitorMessage(*message);
    co_return std::nullopt;
}

// A command's work, also what it does after its frame: the failure it ends with, or what it
// throws (also before its first wait: the task holds it, the frame's own catch never sees it), is
// logged as the frame's failures are.
QCoro::Task<> runOn(const Command &row, QCoro::Task<Failure> work)
{
    return runLogged(QStringLiteral("channel command %1 (%2)").arg(row.cmd).arg(QLatin1String(row.what)),
                     std::move(work));
}

} // namespace

void logFailed(const QString &what, const QString &why)
{
    // A back-end's or a library's text may quote an address, which may carry the session token.
    logger().warning(QStringLiteral("%1 failed: %2").arg(what, SecretMask::apply(why)));
}

QCoro::Task<> runLogged(QString what, QCoro::Task<Failure> work)
{
    try {
        if (const Failure failure = co_await std::move(work))
            logFailed(what, *failure);
    } catch (const std::exception &error) {
        logFailed(what, QString::fromUtf8(error.what()));
    } catch (...) {
        logFailed(what, QStringLiteral("unknown error"));
    }
}

const QList<Command> &table()
{
    static const QList<Command> rows = {
        {300, "whatsapp message", whatsappMessage},
        {301, "phone changed", phoneChanged},
        {303, "whatsapp config changed", whatsappConfigChanged},
        {314, "help list changed", helpsChanged},
        {315, "translations", translated},
        {325, "phone list changed", phonesChanged},
        {335, "browser waiting count", browserWaiting},
        {336, "phone waiting count", phoneWaiting},
        {338, "direct-message conversations", conversationsChanged},
        {339, "direct messages", directMessages},
        {340, "direct message waiting", directMessageWaiting},
        {342, "website visitor", visitorChanged},
        {343, "website visitor message", visitorMessage},
        {345, "business api chat", waChatChanged},
        {346, "business api contacts", waContactsChanged},
        {347, "business api message", waMessage},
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
                runOn(row, row.run(message.data));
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
