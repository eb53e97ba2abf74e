// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_store.h"

#include "generated/l10n.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace WebsiteVisitorExt {

std::optional<WebsiteUserModel> getServiceUser(const WebsiteVisitorModel &visitor)
{
    return Boxes::websiteSeats().find(visitor.userId);
}

// A visitor's userId names a seat, not an account, so the seat is looked up first and its uid is
// compared with the signed-in user's id. With nobody signed in, or while the seat's record is not
// stored, the answer is false, and the adapter's send then refuses to write.
bool isMeConnect(const WebsiteVisitorModel &visitor)
{
    const std::optional<LoginModel> me = Settings::user.find();
    const std::optional<WebsiteUserModel> seat = getServiceUser(visitor);
    return me && seat && seat->uid == me->id;
}

} // namespace WebsiteVisitorExt

namespace WebsiteVisitorMessageExt {

QString getAvatar(const WebsiteVisitorMessageModel &message)
{
    // The seat id is tested before the direction: a message that carries one never falls through
    // to the visitor, even when the seat's record is absent and the result is empty.
    if (message.uid != 0) {
        const auto seat = Boxes::websiteSeats().find(message.uid);
        return seat ? seat->avatar : QString();
    }
    if (message.inout) {
        const auto visitor = Boxes::websiteVisitors().find(message.visitorId);
        return visitor ? visitor->fingerprint : QString();
    }
    return {};
}

} // namespace WebsiteVisitorMessageExt

namespace WebsiteInbox {

Content splitContent(const QString &message)
{
    const QStringList pieces = message.split(QStringLiteral("||"));
    // value() gives an empty string for a piece that is not there: "img||k1" becomes kind "img"
    // with payload "k1", while "hello" becomes kind "hello" with an empty payload, which preview
    // shows as unreadable.
    return {pieces.value(0), pieces.value(1)};
}

CsMsgModel sendFrame(const WebsiteVisitorModel &visitor, const QString &content, qint64 frameId)
{
    CsMsgModel frame;
    frame.id = frameId;
    frame.cmd = 344;
    // The keys go in the order the back-end reads them: web_id, visitor_id, message.
    const QString text =
        QString::fromUtf8(QJsonDocument(QJsonArray{content}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    // The text is already a quoted and escaped JSON string, its array brackets cut off, so %3
    // stands without quotes. It is filled in last because a later arg() would also replace a "%1"
    // typed in the message.
    frame.data = QStringLiteral("{\"web_id\":%1,\"visitor_id\":%2,\"message\":%3}")
                     .arg(visitor.webId)
                     .arg(visitor.id)
                     .arg(text);
    return frame;
}

QString preview(qint64 visitorId)
{
    // Nothing while a long-used installation's messages are still being read: the cards are drawn
    // again once they are in.
    if (!Boxes::websiteVisitorMessages().isOpen())
        return {};
    // Only the first id is wanted: the list is not read whole (a long chat repaints this often).
    std::optional<qint64> first;
    const QVariant stored = Settings::box().get(Topic::websiteVisitorMessage(visitorId));
    // The ids are stored newest first, so the loop stops at the first entry that converts to an
    // id.
    if (stored.typeId() == QMetaType::QVariantList)
        for (const QVariant &item : stored.toList())
            if ((first = Settings::Stored<qint64>::from(item)))
                break;
    const std::optional<WebsiteVisitorMessageModel> newest =
        first ? Boxes::websiteVisitorMessages().find(*first) : std::nullopt;
    // Only that one id is tried: if its record is not stored, the line reads as no message, even
    // when older ones are.
    if (!newest)
        return S::noMsg();
    const Content content = splitContent(newest->message);
    // A record of no kind this reads is no picture: it is previewed as what it is.
    const QString shown = content.kind == QLatin1String("text")  ? content.payload
                          : content.kind == QLatin1String("img") ? (newest->inout ? S::sendImg() : S::sendToImg())
                                                                 : S::msgUnreadable();
    return newest->inout ? shown : S::me() + QStringLiteral(": ") + shown;
}

qint64 chosenSite()
{
    // 0 stands for no choice, also while the settings are not open yet.
    return Settings::isOpen() ? siteSel.get() : 0;
}

qint64 chosenVisitor()
{
    return Settings::isOpen() ? visitorSel.get() : 0;
}

void chooseSite(qint64 siteId)
{
    siteSel.set(siteId);
}

void chooseVisitor(qint64 visitorId)
{
    visitorSel.set(visitorId);
}

QList<WebsiteVisitorModel> visitors(qint64 siteId, bool mine)
{
    QList<WebsiteVisitorModel> rows;
    if (!Settings::isOpen())
        return rows;
    std::optional<qint64> myId;
    if (const auto me = Settings::user.find())
        myId = me->id;
    for (qint64 id : Settings::websiteVisitor(siteId).get()) {
        const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(id);
        if (!visitor)
            continue;
        if (mine) {
            const auto seat = WebsiteVisitorExt::getServiceUser(*visitor);
            // Without a signed-in user, no visitor counts as mine and the list stays empty.
            if (!myId || !seat || seat->uid != *myId)
                continue;
        }
        rows << *visitor;
    }
    // Visitors with equal times keep their stored order: times 50, 70, 50 for ids 1, 2, 3 give 2,
    // 1, 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WebsiteVisitorModel &a, const WebsiteVisitorModel &b) { return a.last > b.last; });
    return rows;
}

} // namespace WebsiteInbox
