// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_calls.h"

#include "api/bus_api_website.h"
#include "api/im_api.h"
#include "util/store/boxes.h"
#include "website_store.h"
#include "websocket/sync.h"
#include "websocket/waiting_queue.h"

namespace WebsiteVisitors {

QCoro::Task<ApiResult> serve(qint64 visitorId, bool take)
{
    // Neither the choice nor the waiting queue is touched before the back-end has agreed, so a
    // refused call leaves both as they were and its message goes back to the caller.
    ApiResult answer;
    if (take)
        answer = co_await BusApi::apiWebsiteVisitorConnect(visitorId);
    else
        answer = co_await BusApi::apiWebsiteVisitorDisconnect(visitorId);
    if (!answer.ok)
        co_return answer;
    WebsiteInbox::chooseVisitor(visitorId);
    // A queue entry is named by its channel and id: visitor 42 waits as "website,42". Letting a
    // visitor go leaves the queue alone.
    if (take)
        WaitingQueue::popWattingChat(QStringLiteral("website,%1").arg(visitorId));
    co_return answer;
}

QCoro::Task<ApiResult> changeTag(qint64 visitorId, QString tag)
{
    return BusApi::apiWebsiteVisitorTagChange(visitorId, std::move(tag));
}

QCoro::Task<ApiResult> syncTalk(qint64 visitorId)
{
    return BusApi::apiWebsiteVisitorMessageList(visitorId);
}

QCoro::Task<ApiResult> reload(qint64 siteId)
{
    // The caller gets the outcome and its message; the visitors read are not handed on.
    const auto answer = co_await BusApi::apiWebsiteVisitorList(siteId, 2);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> reloadSites(qint64 cacheAge)
{
    const auto answer = co_await Sync::syncWebsiteData(cacheAge);
    co_return ApiResult{answer.ok, answer.msg};
}

} // namespace WebsiteVisitors

namespace DmDevices {

QCoro::Task<ApiResult> toggleReading(qint64 deviceId, bool on)
{
    const ApiResult answer = co_await ImApi::apiBrowserMsgToggle(deviceId, on);
    if (answer.ok) {
        // The device's record keeps the new value; the header redraws from it.
        if (std::optional<BrowserModel> d = Boxes::browsers().find(deviceId)) {
            // The record is read after the answer, not before the wait, so changes stored
            // meanwhile are kept when the whole record is put back.
            d->msgRead = on;
            Boxes::browsers().put(deviceId, *d);
        }
    }
    co_return answer;
}

} // namespace DmDevices
