// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_result.h"
#include "model/website_model.h"

#include <QCoro/QCoroTask>

namespace BusApi {

// Website chat. The list calls store what they fetch (boxes and id lists of the settings box);
// boxes are only added to, the id lists say what is current.
QCoro::Task<ApiValue<QList<WebsiteModel>>> apiWebsiteList(qint64 cTime);
QCoro::Task<ApiValue<QList<WebsiteUserModel>>> apiWebsiteUserList(qint64 siteId, qint64 cTime);
inline constexpr Api::GetListOf<WebsiteReplayModel> apiWebsiteReplayList{"/common/website/replay/list"};
QCoro::Task<ApiResult> apiWebsiteCreate(QString website, QString nick, QString avatar, QString bio, QString title,
                                        QString whatsapp, QString email);
QCoro::Task<ApiResult> apiWebsiteChange(qint64 siteId, QString website, QString title, QString whatsapp, QString email);
QCoro::Task<ApiResult> apiWebsiteDel(qint64 siteId);
QCoro::Task<ApiResult> apiWebsiteUserAddPost(qint64 siteId, qint64 phone, QString nick, QString avatar, QString bio);
QCoro::Task<ApiResult> apiWebsiteUserChangePost(qint64 siteId, qint64 seatId, QString nick, QString avatar, QString bio);
// A seat is deleted by its `uid`, not its `id`.
QCoro::Task<ApiResult> apiWebsiteUserDel(qint64 siteId, qint64 seatUid);
QCoro::Task<ApiResult> apiWebsiteReplayAdd(WebsiteReplayModel reply);
QCoro::Task<ApiResult> apiWebsiteReplayDel(qint64 replyId);
QCoro::Task<ApiValue<QList<WebsiteVisitorModel>>> apiWebsiteVisitorList(qint64 siteId, qint64 sec = 300);
// Cached for 2 s; a cached answer returns success with an empty message and stores nothing.
QCoro::Task<ApiResult> apiWebsiteVisitorMessageList(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorConnect(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorDisconnect(qint64 visitorId);
QCoro::Task<ApiResult> apiWebsiteVisitorTagChange(qint64 visitorId, QString tag);

} // namespace BusApi
