// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_website.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_path.h"
#include "api_read.h"
#include "api_read_later.h"
#include "generated/l10n.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "website_count.h"

#include <QCoro/QCoroFuture>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace BusApi {
namespace {

// Puts the records into their box under their ids in one write, then their ids, in the answer's
// order, under the settings key. Nothing is removed from the box: the id list says what is current.
template<typename T>
void store(const RecordBox<T> &table, const Settings::Key<QList<qint64>> &idsKey, const QList<T> &records)
{
    QList<QPair<qint64, T>> entries;
    QList<qint64> ids;
    for (const T &record : records) {
        entries.append({record.id, record});
        ids.append(record.id);
    }
    table.putAllLater(entries); // thousands of visitors: the file gets them off the window's thread
    idsKey.set(ids);
}

// The recount runs on its own, after the call has returned.
void recountLater(qint64 siteId)
{
    QTimer::singleShot(0, [siteId] { Sync::countWebsite(siteId); });
}

// How a seat shows itself to the visitors.
struct SeatProfile
{
    QString nick;
    QString avatar;
    QString bio;
    MV_FIELD_GROUP(SeatProfile, MV_FIELD(nick, "nick", -1), MV_FIELD(avatar, "avatar", -1), MV_FIELD(bio, "bio", -1))
};

// The site's contact details.
struct SiteContact
{
    QString title;
    QString whatsapp;
    QString email;
    MV_FIELD_GROUP(SiteContact, MV_FIELD(title, "title", -1), MV_FIELD(whatsapp, "whatsapp", -1),
                   MV_FIELD(email, "email", -1))
};

struct SiteRequest : SeatProfile, SiteContact
{
    QString website;
    MV_RECORD(SiteRequest, 0, MV_FIELD(website, "website", -1), SeatProfile::groupFields(), SiteContact::groupFields())
};

struct SiteChangeRequest : SiteContact
{
    qint64 webId = 0;
    QString website;
    MV_RECORD(SiteChangeRequest, 0, MV_FIELD(webId, "web_id", -1), MV_FIELD(website, "website", -1),
              SiteContact::groupFields())
};

struct SeatAddRequest : SeatProfile
{
    qint64 webId = 0;
    qint64 phone = 0;
    MV_RECORD(SeatAddRequest, 0, MV_FIELD(webId, "web_id", -1), MV_FIELD(phone, "phone", -1), SeatProfile::groupFields())
};

struct SeatChangeRequest : SeatProfile
{
    qint64 webId = 0;
    qint64 id = 0;
    MV_RECORD(SeatChangeRequest, 0, MV_FIELD(webId, "web_id", -1), MV_FIELD(id, "id", -1), SeatProfile::groupFields())
};

struct VisitorTagRequest
{
    qint64 visitorId = 0;
    QString tag;
    MV_RECORD(VisitorTagRequest, 0, MV_FIELD(visitorId, "visitor_id", -1), MV_FIELD(tag, "tag", -1))
};

} // namespace

QCoro::Task<ApiValue<QList<WebsiteModel>>> apiWebsiteList(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/common/website/list"), cTime);
    const auto sites = Api::readValue(reply, Api::records<WebsiteModel>);
    if (!sites.ok)
        co_return sites;
    store(Boxes::websites(), Settings::site, sites.value);
    for (const WebsiteModel &site : sites.value)
        recountLater(site.id);
    // The seat lists are fetched one after the other; one that fails leaves the site list as it is.
    for (const WebsiteModel &site : sites.value)
        co_await apiWebsiteUserList(site.id, cTime);
    co_return sites;
}

QCoro::Task<ApiValue<QList<WebsiteUserModel>>> apiWebsiteUserList(qint64 siteId, qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/common/website/user/list", siteId), cTime);
    const auto seats = Api::readValue(reply, Api::records<WebsiteUserModel>);
    if (seats.ok)
        store(Boxes::websiteSeats(), Settings::websiteUser(siteId), seats.value);
    co_return seats;
}

QCoro::Task<ApiResult> apiWebsiteCreate(QString website, QString nick, QString avatar, QString bio, QString title,
                                        QString whatsapp, QString email)
{
    const SiteRequest request{{nick, avatar, bio}, {title, whatsapp, email}, website};
    return Api::postPlain(QStringLiteral("/common/website/add"), Record::toJsonText(request));
}

QCoro::Task<ApiResult> apiWebsiteChange(qint64 siteId, QString website, QString title, QString whatsapp, QString email)
{
    const SiteChangeRequest request{{title, whatsapp, email}, siteId, website};
    return Api::postPlain(QStringLiteral("/common/website/change"), Record::toJsonText(request));
}

QCoro::Task<ApiResult> apiWebsiteDel(qint64 siteId)
{
    return Api::postPlain(Api::path("/common/website/del", siteId));
}

QCoro::Task<ApiResult> apiWebsiteUserAddPost(qint64 siteId, qint64 phone, QString nick, QString avatar, QString bio)
{
    const SeatAddRequest request{{nick, avatar, bio}, siteId, phone};
    return Api::postPlain(QStringLiteral("/common/website/user/add"), Record::toJsonText(request));
}

QCoro::Task<ApiResult> apiWebsiteUserChangePost(qint64 siteId, qint64 seatId, QString nick, QString avatar, QString bio)
{
    const SeatChangeRequest request{{nick, avatar, bio}, siteId, seatId};
    return Api::postPlain(QStringLiteral("/common/website/user/change"), Record::toJsonText(request));
}

QCoro::Task<ApiResult> apiWebsiteUserDel(qint64 siteId, qint64 seatUid)
{
    return Api::postPlain(Api::path("/common/website/user/del", siteId, seatUid));
}

QCoro::Task<ApiResult> apiWebsiteReplayAdd(WebsiteReplayModel reply)
{
    return Api::postPlain(QStringLiteral("/bus/website/replay/add"), Record::toJsonText(reply));
}

QCoro::Task<ApiResult> apiWebsiteReplayDel(qint64 replyId)
{
    return Api::postPlain(Api::path("/common/website/replay/del", replyId));
}

QCoro::Task<ApiValue<QList<WebsiteVisitorModel>>> apiWebsiteVisitorList(qint64 siteId, qint64 sec)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/common/website/visitor/list", siteId), sec);
    // A site's visitors may be tens of thousands: a long list becomes records on a worker.
    auto visitors = co_await Api::readListLater<WebsiteVisitorModel>(reply);
    if (visitors.ok && visitors.value.size() > Api::RowsReadInPlace) {
        // The box's values, the ids and the counts made on a worker: thousands of records would
        // be copied and read again on the window's thread.
        struct Made
        {
            QList<QPair<QString, QVariant>> values;
            QList<qint64> ids;
            WebsiteCountModel count;
        };
        Made made = co_await QtConcurrent::run([rows = visitors.value] {
            Made m;
            QList<QPair<qint64, WebsiteVisitorModel>> entries;
            entries.reserve(rows.size());
            m.ids.reserve(rows.size());
            for (const WebsiteVisitorModel &row : rows) {
                entries.append({row.id, row});
                m.ids.append(row.id);
            }
            m.values = RecordBox<WebsiteVisitorModel>::values(entries);
            m.count = Sync::countOf(m.ids, rows);
            return m;
        });
        Boxes::websiteVisitors().putValuesLater(made.values);
        Settings::websiteVisitor(siteId).set(made.ids);
        Sync::putCount(siteId, made.count);
    } else if (visitors.ok) {
        store(Boxes::websiteVisitors(), Settings::websiteVisitor(siteId), visitors.value);
        recountLater(siteId);
    }
    co_return visitors;
}

QCoro::Task<ApiResult> apiWebsiteVisitorMessageList(qint64 visitorId)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/common/website/visitor/message/list", visitorId), 2);
    if (reply.ok() && reply.answer().fromCache())
        co_return ApiResult{true, QString()}; // stored when it was fetched
    const auto messages = Api::readValue(reply, Api::records<WebsiteVisitorMessageModel>);
    // A long-used installation's messages are read once first asked for.
    if (messages.ok && !Boxes::websiteVisitorMessages().isOpen() && !co_await Boxes::websiteVisitorMessages().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    if (messages.ok)
        store(Boxes::websiteVisitorMessages(), Settings::websiteVisitorMessage(visitorId), messages.value);
    co_return ApiResult{messages.ok, messages.msg};
}

QCoro::Task<ApiResult> apiWebsiteVisitorConnect(qint64 visitorId)
{
    return Api::postPlain(Api::path("/common/website/connect", visitorId));
}

QCoro::Task<ApiResult> apiWebsiteVisitorDisconnect(qint64 visitorId)
{
    return Api::postPlain(Api::path("/common/website/disconnect", visitorId));
}

QCoro::Task<ApiResult> apiWebsiteVisitorTagChange(qint64 visitorId, QString tag)
{
    return Api::postPlain(QStringLiteral("/common/website/visitor/tag/change"),
                          Record::toJsonText(VisitorTagRequest{visitorId, tag}));
}

} // namespace BusApi
