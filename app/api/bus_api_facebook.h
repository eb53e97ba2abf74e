// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_result.h"
#include "model/facebook_asset_model.h"
#include "model/fb_sku_model.h"

#include <QCoro/QCoroTask>

namespace BusApi {

// Facebook assets that the devices' robots collected. The whole-collection reads walk the pages of
// 1000 rows until an empty one (at most 2999 pages) and keep only rows of the company's browser
// devices (`BrowserIds`); a failed page fails the whole read. On success the message is "succ".
QCoro::Task<ApiValue<QList<FacebookGroupModel>>> apiFacebookAllGroup(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookGroupChatModel>>> apiFacebookAllGroupChat(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookPageModel>>> apiFacebookAllPage(qint64 cTime);
QCoro::Task<ApiValue<QList<FacebookFriendModel>>> apiFacebookAllFriend(qint64 cTime);
QCoro::Task<ApiPage<FacebookGroupModel>> apiFacebookGroup(qint64 pageSize, qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookGroupChatModel>> apiFacebookGroupChat(qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookPageModel>> apiFacebookPage(qint64 page, qint64 cTime);
QCoro::Task<ApiPage<FacebookFriendModel>> apiFacebookAllFriendPage(qint64 page);
QCoro::Task<ApiPage<FacebookMarketplaceModel>> apiFacebookMarketplaceList(qint64 browserId, qint64 cTime,
                                                                          qint64 page = 1, qint64 num = 50);
inline constexpr Api::GetListOf<FacebookGroupModel> apiFacebookGroups{"/robot_browser_op/facebook_group"};
inline constexpr Api::GetListOf<FacebookGroupChatModel> apiFacebookGroupsChat{"/robot_browser_op/facebook_group_chat"};
inline constexpr Api::GetListOf<FacebookPageModel> apiFacebookPages{"/robot_browser_op/facebook_page"};
inline constexpr Api::GetListOf<FacebookFriendModel> apiFacebookFriends{"/robot_browser_op/facebook_friend"};
inline constexpr Api::GetListOf<PostsModel> apiPosts{"/robot_browser_op/posts"};
QCoro::Task<ApiValue<QList<PostsModel>>> apiFacebookPosts(qint64 cTime);
QCoro::Task<ApiResult> apiFacebookTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookChatTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookPageTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookFriendTagChange(QList<qint64> ids, QString tag);
QCoro::Task<ApiResult> apiFacebookGroupDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookGroupChatDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookPageDel(QList<qint64> ids);
// Collected friends, like the groups: POST {"ids": [...]}.
QCoro::Task<ApiResult> apiFacebookFriendDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiFacebookMarketplaceDel(QList<qint64> ids);
// The Marketplace catalogue; also stored under `fbProducts` (an answer from the cache too).
QCoro::Task<ApiValue<QList<FbSkuModel>>> apiFbProductAll(qint64 cTime);
QCoro::Task<ApiResult> apiFbProductCreate(FbSkuModel product);
QCoro::Task<ApiResult> apiFbProductDel(QList<qint64> ids);
// Whether a Facebook account is alive: its Graph profile picture, fetched directly or through the
// HTTP proxy "host:port", ends at a 100x100 picture. Failures carry the full description.
QCoro::Task<ApiValue<bool>> apiCheckFacebookLive(QString facebookId, QString proxy);

} // namespace BusApi

namespace Tools {

// Whether a Facebook profile still exists, asked directly (no proxy): the value of an answer, or
// ok false for a request that failed or was answered with an error status.
QCoro::Task<ApiValue<bool>> checkFacebookLive(QString profileId);

} // namespace Tools
