// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "im_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"

namespace ImApi {
namespace {

// The devices' flags in one write: the listeners hear once, with every changed device's key; the
// file gets it off the window's thread (a Submit over thousands of devices).
template<typename T>
void setTaskRun(const RecordBox<T> &devices, const QList<qint64> &ids, bool on)
{
    QList<QPair<qint64, T>> changed;
    changed.reserve(ids.size());
    for (qint64 id : ids) {
        std::optional<T> device = devices.find(id);
        if (!device)
            continue;
        device->taskRun = on;
        changed.append({id, std::move(*device)});
    }
    devices.putAllLater(changed);
}

// Posts a switch of task running and, when the back-end took it, sets the devices' flags.
template<typename T>
QCoro::Task<ApiResult> postTaskRun(RecordBox<T> (*devices)(), QString path, std::optional<QJsonValue> body,
                                   QList<qint64> ids, bool on)
{
    const ApiResult result = co_await Api::postPlain(std::move(path), std::move(body));
    if (result.ok)
        setTaskRun(devices(), ids, on);
    co_return result;
}

} // namespace

QCoro::Task<ApiResult> apiBrowserTaskRunToggle(qint64 browserId, bool on)
{
    return postTaskRun(&Boxes::browsers, Api::path("/common/browser/run", browserId, on), std::nullopt, {browserId}, on);
}

QCoro::Task<ApiResult> apiAndroidTaskRunToggle(qint64 phoneId, bool on)
{
    return postTaskRun(&Boxes::phones, Api::path("/common/android/run", phoneId, on), std::nullopt, {phoneId}, on);
}

QCoro::Task<ApiResult> apiBrowserTaskRunMutiToggle(QList<qint64> browserIds)
{
    return postTaskRun(&Boxes::browsers, QStringLiteral("/common/browser/run_muti/true"), Api::idsBody(browserIds),
                       browserIds, true);
}

QCoro::Task<ApiResult> apiAndroidTaskRunMutiToggle(QList<qint64> phoneIds)
{
    return postTaskRun(&Boxes::phones, QStringLiteral("/common/android/run_muti/true"), Api::idsBody(phoneIds),
                       phoneIds, true);
}

QCoro::Task<ApiValue<qint64>> apiBrowserRiskBlockNum(qint64 browserId)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/common/browser/risk_block", browserId), 3),
                             Api::integer);
}

namespace {

// The device and its rules; the rules' keys go out in the record's order.
struct RiskConfigRequest
{
    qint64 bid = 0;
    BrowserRiskConfigModel config;
    MV_RECORD(RiskConfigRequest, 0, MV_FIELD(bid, "bid", -1), MV_FIELD(config, "config", -1))
};

} // namespace

QCoro::Task<ApiResult> apiBrowserRiskBlockConfigUpdate(qint64 browserId, BrowserRiskConfigModel limits)
{
    co_return co_await Api::postPlain(QStringLiteral("/common/browser/risk_config"),
                                      Record::toJsonText(RiskConfigRequest{browserId, std::move(limits)}));
}

QCoro::Task<ApiResult> apiBrowserMsgDuringMod(qint64 browserId, qint64 seconds)
{
    co_return co_await Api::postPlain(Api::path("/common/browser/msg_during", browserId, seconds));
}

QCoro::Task<ApiResult> apiBrowserMsgToggle(qint64 browserId, bool on)
{
    co_return co_await Api::postPlain(Api::path("/common/browser/msg", browserId, on));
}

} // namespace ImApi
