// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_api.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "api_read_later.h"
#include "model/record_json_text.h"

#include <QStringList>

namespace BrowserApi {
namespace {

// The devices this computer hosts, reported under its manager record: the manager first.
struct ManagerDevices
{
    qint64 managerId = 0;
    QList<qint64> ids;
    MV_RECORD(ManagerDevices, 0, MV_FIELD(managerId, "manager_id", -1), MV_FIELD(ids, "ids", -1))
};

} // namespace

QCoro::Task<ApiPage<BrowserModel>> apiBrowserList(qint64 cTime)
{
    co_return co_await Api::readPageLater<BrowserModel>(
        co_await ApiBox::instance().get(Api::path("/robot_browser_op/list", 1, 10000), cTime));
}

QCoro::Task<ApiValue<QList<BrowserModel>>> apiBrowsers(QList<qint64> ids)
{
    const QString path = QStringLiteral("/robot_browser_op/query_list/") + Api::idsJoined(ids);
    co_return Api::readValue(co_await ApiBox::instance().get(path), Api::records<BrowserModel>);
}

QCoro::Task<ApiValue<std::optional<BrowserModel>>> apiBrowserInfo(qint64 id, std::optional<qint64> cTime)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/robot_browser_op/info", id), cTime),
                             [](const QJsonValue &data) { return std::optional(Api::record<BrowserModel>(data)); });
}

QCoro::Task<ApiValue<QString>> apiBrowserCmdTask(BrowserSendData data)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/robot_browser_op/send_task_to_robot"), Record::toJsonText(data));
    co_return Api::readValue(reply, [](const QJsonValue &v) { return v.isString() ? v.toString() : QString(); });
}

QCoro::Task<ApiValue<qint64>> apiBrowserAdd(BrowserModel device)
{
    co_return Api::readValue(
        co_await ApiBox::instance().post(QStringLiteral("/robot_browser_op/add"), Record::toJsonText(device)), Api::integer);
}

QCoro::Task<ApiResult> apiBrowserChange(BrowserModel device)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_browser_op/change"), Record::toJsonText(device));
}

QCoro::Task<ApiResult> apiBrowserClean(qint64 deviceId)
{
    co_return co_await Api::postPlain(Api::path("/robot_browser_op/device_clean", deviceId));
}

QCoro::Task<ApiResult> apiBrowserCleanIm(qint64 deviceId)
{
    co_return co_await Api::postPlain(Api::path("/robot_browser_op/device_clean_im", deviceId));
}

QCoro::Task<ApiValue<QString>> apiBrowserCookie(qint64 deviceId)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/robot_browser_op/cookie_info", deviceId)),
                             [](const QJsonValue &v) { return v.isString() ? v.toString() : QString(); });
}

QCoro::Task<ApiResult> apiBrowserLocation(qint64 deviceId, QString location)
{
    const QJsonObject body{{QStringLiteral("device_id"), deviceId}, {QStringLiteral("location"), location}};
    co_return co_await Api::postPlain(QStringLiteral("/bus/browser/location"), body);
}

QCoro::Task<ApiResult> apiBrowserDelete(qint64 deviceId)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_browser_op/delete"), Api::idsBody({deviceId}));
}

QCoro::Task<ApiResult> apiBrowserStart(QString uuid, std::chrono::milliseconds timeout)
{
    return Api::postPlainSlow(Api::path("/robot_browser_op/start", uuid), timeout);
}

QCoro::Task<ApiResult> apiBrowserStop(QString uuid, std::chrono::milliseconds timeout)
{
    return Api::postPlainSlow(Api::path("/robot_browser_op/stop", uuid), timeout);
}

QCoro::Task<ApiResult> apiBrowserDisonline(qint64 deviceId)
{
    co_return co_await Api::postPlain(Api::path("/robot_browser_op/disonline", deviceId));
}

QCoro::Task<ApiResult> apiBrowserManagerUpdate(qint64 managerId, QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_browser_op/manager_update"),
                                      Record::toJsonText(ManagerDevices{managerId, std::move(ids)}));
}

} // namespace BrowserApi
