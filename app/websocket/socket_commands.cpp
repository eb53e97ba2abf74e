// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "socket_commands.h"

#include "device_watting.h"
#include "waiting_queue.h"
#include "ws_chat.h"

#include "api/help_api.h"
#include "api/website_count.h"
#include "model/cs_msg_model.h"
#include "model/topic.h"
#include "model/website_model.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SocketCommands {
namespace {

const Settings::Key<qint64> visitorShown{QStringLiteral("browser_website_visitor_sel"), 0};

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

void putFront(const Settings::Key<QList<qint64>> &key, qint64 id)
{
    QList<qint64> ids = key.get();
    if (ids.contains(id))
        return;
    ids.prepend(id);
    key.set(ids);
}

// The seat of the signed-in user on a site: the first seat listed for the site held by the user.
std::optional<WebsiteUserModel> ownSeat(qint64 siteId)
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        return std::nullopt;
    for (qint64 seatId : Settings::websiteUser(siteId).get()) {
        const auto seat = DBUtil::instance->websiteUser->record<WebsiteUserModel>(QString::number(seatId));
        if (seat && seat->uid == user->id)
            return seat;
    }
    return std::nullopt;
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
    if (!entries.isEmpty())
        Settings::box().putAll(entries);
}

void browserWaiting(const QString &data)
{
    const auto id = idOf(data);
    if (!id)
        return dropped(335, QStringLiteral("not a device id"));
    DeviceWatting::browserWattingSync(*id, 3);
}

void visitorChanged(const QString &data)
{
    if (data.isEmpty())
        return dropped(342, QStringLiteral("no data"));
    const auto object = objectOf(data);
    if (!object || !object->contains(QStringLiteral("id")))
        return dropped(342, QStringLiteral("not a visitor"));
    const auto visitor = Record::fromJson<WebsiteVisitorModel>(*object);
    DBUtil::instance->websiteVisitor->putRecord(QString::number(visitor.id), visitor);
    putFront(Settings::websiteVisitor(visitor.webId), visitor.id);
    // Served by another agent's seat: no longer waiting here.
    const auto seat = ownSeat(visitor.webId);
    if (seat && visitor.userId != 0 && visitor.userId != seat->id)
        WaitingQueue::pop(QStringLiteral("website,%1").arg(visitor.id));
    Sync::countWebsite(visitor.webId);
}

void visitorMessage(const QString &data)
{
    if (data.isEmpty())
        return dropped(343, QStringLiteral("no data"));
    const auto object = objectOf(data);
    if (!object || !object->contains(QStringLiteral("id")))
        return dropped(343, QStringLiteral("not a visitor message"));
    const auto message = Record::fromJson<WebsiteVisitorMessageModel>(*object);
    DBUtil::instance->websiteVisitorMessage->putRecord(QString::number(message.id), message);
    putFront(Settings::websiteVisitorMessage(message.visitorId), message.id);
    const auto visitor =
        DBUtil::instance->websiteVisitor->record<WebsiteVisitorModel>(QString::number(message.visitorId));
    if (message.inout && visitor) {
        const auto seat = visitor->userId != 0 ? ownSeat(message.webId) : std::nullopt;
        const bool mine = seat && seat->id == visitor->userId && visitorShown.get() != visitor->id;
        if (visitor->userId == 0 || mine)
            WaitingQueue::push(QStringLiteral("website,%1").arg(visitor->id));
    }
    Sync::countWebsite(message.webId);
}

} // namespace

const QList<Command> &table()
{
    static const QList<Command> rows = {
        {314, "help list changed", helpsChanged},         {315, "translations", translated},
        {335, "browser waiting count", browserWaiting},   {342, "website visitor", visitorChanged},
        {343, "website visitor message", visitorMessage},
        {300, "whatsapp message", [](const QString &data) { WsChat::dealWsMsg(data); }},
    };
    return rows;
}

bool dispatchText(const QString &text)
{
    const auto object = objectOf(text);
    if (!object || !object->value(QStringLiteral("cmd")).isDouble()) {
        logger().warning(QStringLiteral("channel frame dropped: not a message (%1 characters)").arg(text.size()));
        return false;
    }
    const auto message = Record::fromJson<CsMsgModel>(*object);
    for (const Command &row : table())
        if (row.cmd == message.cmd) {
            try {
                row.run(message.data);
            } catch (const std::exception &error) {
                logger().warning(QStringLiteral("channel command %1 (%2) failed: %3")
                                     .arg(row.cmd)
                                     .arg(QLatin1String(row.what), QString::fromUtf8(error.what())));
            }
            break;
        }
    return true;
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
