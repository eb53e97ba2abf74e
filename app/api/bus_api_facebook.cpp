// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_facebook.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "api_read_later.h"
#include "model/record.h"
#include "model/record_json_text.h"
#include "util/store/settings.h"

#include <QSet>

namespace BusApi {
namespace {

// Pages are asked for one after another, 1 to 2999, until one comes back empty.
constexpr qint64 LastCollectionPage = 2999;
constexpr qint64 CollectionPageSize = 1000;

// One page of a collection: its rows, those of the company's own devices, and the log lines of
// rows left out. A page of many rows is read on a worker.
template<typename T>
struct CollectionPage
{
    ApiValue<QList<T>> rows;
    qsizetype read = 0;
    QStringList leftOut;
};

template<typename T>
CollectionPage<T> readCollectionPage(const QJsonValue &data, const QSet<qint64> &devices)
{
    CollectionPage<T> page;
    try {
        QList<T> all = Api::readRecords<T>(data, &page.leftOut);
        page.read = all.size();
        all.removeIf([&devices](const T &row) { return !devices.contains(row.deviceId); });
        page.rows = {true, {}, std::move(all)};
    } catch (const std::exception &e) {
        page.rows = {false, Api::unreadable(e), {}};
    }
    return page;
}

// Reads a whole collection and keeps the rows of the company's own browser devices. The rows of
// pages already read are dropped when a later page fails: a part of a collection would look whole.
// Pages answered from the response cache come back at once: each page's rows are read on a
// worker, so that thirty pages are not read in one turn of the window's thread.
template<typename T>
QCoro::Task<ApiValue<QList<T>>> wholeCollection(const char *path, qint64 cTime)
{
    const QList<qint64> known = Settings::browserIds.get();
    const QSet<qint64> devices(known.cbegin(), known.cend());
    QList<T> gathered;
    for (qint64 page = 1; page <= LastCollectionPage; ++page) {
        const Api::Reply reply = co_await ApiBox::instance().get(Api::path(path, page, CollectionPageSize), cTime);
        if (!reply.ok())
            co_return ApiValue<QList<T>>{false, DerrExt::errMessage(reply.failure()), {}};
        const QJsonValue data = reply.answer().resp.data;
        CollectionPage<T> read;
        if (data.toArray().size() <= Api::RowsReadInPlace)
            read = readCollectionPage<T>(data, devices);
        else
            read = co_await QtConcurrent::run([data, devices] { return readCollectionPage<T>(data, devices); });
        for (const QString &line : std::as_const(read.leftOut))
            logger().warning(line);
        if (!read.rows.ok)
            co_return ApiValue<QList<T>>{false, read.rows.msg, {}};
        if (read.read == 0)
            break;
        gathered.append(std::move(read.rows.value));
    }
    co_return ApiValue<QList<T>>{true, QStringLiteral("succ"), gathered};
}

struct TagRequest
{
    QString tag;
    QList<qint64> ids;
    MV_RECORD(TagRequest, 0, MV_FIELD(tag, "tag", -1), MV_FIELD(ids, "ids", -1))
};

QCoro::Task<ApiResult> tagChange(const char *path, QList<qint64> ids, QString tag)
{
    return Api::postPlain(QString::fromLatin1(path), Record::toJsonText(TagRequest{tag, ids}));
}

QCoro::Task<ApiResult> deleteIds(const char *path, QList<qint64> ids)
{
    return Api::postPlain(QString::fromLatin1(path), Api::idsBody(ids));
}

} // namespace

QCoro::Task<ApiValue<QList<FacebookGroupModel>>> apiFacebookAllGroup(qint64 cTime)
{
    return wholeCollection<FacebookGroupModel>("/robot_browser_op/facebook_group_all_page", cTime);
}

QCoro::Task<ApiValue<QList<FacebookGroupChatModel>>> apiFacebookAllGroupChat(qint64 cTime)
{
    return wholeCollection<FacebookGroupChatModel>("/robot_browser_op/facebook_group_chat_all_page", cTime);
}

QCoro::Task<ApiValue<QList<FacebookPageModel>>> apiFacebookAllPage(qint64 cTime)
{
    return wholeCollection<FacebookPageModel>("/robot_browser_op/facebook_page_all_page", cTime);
}

QCoro::Task<ApiValue<QList<FacebookFriendModel>>> apiFacebookAllFriend(qint64 cTime)
{
    return wholeCollection<FacebookFriendModel>("/robot_browser_op/facebook_friend_all_page", cTime);
}

QCoro::Task<ApiPage<FacebookGroupModel>> apiFacebookGroup(qint64 pageSize, qint64 pageNo, qint64 cTime)
{
    return Api::getPage<FacebookGroupModel>(Api::path("/robot_browser_op/facebook_group_all_page2", pageNo, pageSize),
                                            cTime);
}

QCoro::Task<ApiPage<FacebookGroupChatModel>> apiFacebookGroupChat(qint64 pageNo, qint64 cTime)
{
    return Api::getPage<FacebookGroupChatModel>(
        Api::path("/robot_browser_op/facebook_group_chat_all_page2", pageNo, 50), cTime);
}

QCoro::Task<ApiPage<FacebookPageModel>> apiFacebookPage(qint64 pageNo, qint64 cTime)
{
    return Api::getPage<FacebookPageModel>(Api::path("/robot_browser_op/facebook_page_all_page2", pageNo, 50), cTime);
}

QCoro::Task<ApiPage<FacebookFriendModel>> apiFacebookAllFriendPage(qint64 pageNo)
{
    return Api::getPage<FacebookFriendModel>(Api::path("/robot_browser_op/facebook_friend_all_page_total", pageNo, 300),
                                             std::nullopt);
}

QCoro::Task<ApiPage<FacebookMarketplaceModel>> apiFacebookMarketplaceList(qint64 browserId, qint64 cTime, qint64 pageNo,
                                                                          qint64 num)
{
    return Api::getPage<FacebookMarketplaceModel>(
        Api::path("/robot_browser_op/facebook_marketplace", browserId, pageNo, num), cTime);
}

QCoro::Task<ApiValue<QList<PostsModel>>> apiFacebookPosts(qint64 cTime)
{
    return Api::getList<PostsModel>(QStringLiteral("/robot_browser_op/facebook_posts_all"), cTime);
}

QCoro::Task<ApiResult> apiFacebookTagChange(QList<qint64> ids, QString tag)
{
    return tagChange("/robot_browser_op/facebook_group/tag", std::move(ids), std::move(tag));
}

QCoro::Task<ApiResult> apiFacebookChatTagChange(QList<qint64> ids, QString tag)
{
    return tagChange("/robot_browser_op/facebook_group_chat/tag", std::move(ids), std::move(tag));
}

QCoro::Task<ApiResult> apiFacebookPageTagChange(QList<qint64> ids, QString tag)
{
    return tagChange("/robot_browser_op/facebook_page/tag", std::move(ids), std::move(tag));
}

QCoro::Task<ApiResult> apiFacebookFriendTagChange(QList<qint64> ids, QString tag)
{
    return tagChange("/robot_browser_op/facebook_friend/tag", std::move(ids), std::move(tag));
}

QCoro::Task<ApiResult> apiFacebookGroupDel(QList<qint64> ids)
{
    return deleteIds("/robot_browser_op/facebook_group_del", std::move(ids));
}

QCoro::Task<ApiResult> apiFacebookGroupChatDel(QList<qint64> ids)
{
    return deleteIds("/robot_browser_op/facebook_group_chat_del", std::move(ids));
}

QCoro::Task<ApiResult> apiFacebookPageDel(QList<qint64> ids)
{
    return deleteIds("/robot_browser_op/facebook_page_del", std::move(ids));
}

QCoro::Task<ApiResult> apiFacebookFriendDel(QList<qint64> ids)
{
    return deleteIds("/robot_browser_op/facebook_friend_del", std::move(ids));
}

QCoro::Task<ApiResult> apiFacebookMarketplaceDel(QList<qint64> ids)
{
    return deleteIds("/robot_browser_op/facebook_marketplace/del", std::move(ids));
}

QCoro::Task<ApiValue<QList<FbSkuModel>>> apiFbProductAll(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/bus/fb_product/list"), cTime);
    const auto result = Api::readValue(reply, Api::records<FbSkuModel>);
    if (result.ok) {
        QVariantList products;
        for (const FbSkuModel &product : result.value)
            products.append(QVariant::fromValue(product));
        Settings::fbProducts.set(products);
    }
    co_return result;
}

QCoro::Task<ApiResult> apiFbProductCreate(FbSkuModel product)
{
    return Api::postPlain(QStringLiteral("/bus/fb_product/create"), Record::toJsonText(product));
}

QCoro::Task<ApiResult> apiFbProductDel(QList<qint64> ids)
{
    // The back-end takes the ids as the body of a GET.
    Api::Request request;
    request.method = "GET";
    request.path = QStringLiteral("/bus/fb_product/del");
    request.body = Api::idsBody(ids);
    co_return Api::plain(co_await ApiBox::instance().send(request));
}

} // namespace BusApi
