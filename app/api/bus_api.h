// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/balance_model.h"
#include "model/bus_config_model.h"
#include "model/comfyui_model.h"
#include "model/company_config_model.h"
#include "model/company_model.h"
#include "model/tiktok_chart_model.h"

#include <QJsonValue>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// The general calls of the back-end: session, company, balance and the single-feature services.
// Passwords are passed as their SHA-256 digest (64 lowercase hex characters), computed by callers.
namespace BusApi {

// Session (sign-in branch). Sign-in and sign-out clear the response cache and the cached token, so
// a second account in the same run sees none of the first one's answers.
QCoro::Task<ApiResult> apiMerchantLogin(QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiMerchantLoginOut();
// The new company's id.
QCoro::Task<ApiValue<qint64>> apiCompanyReg(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiCompanyPwdReset(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiRequestSms(QString deviceId, qint64 phone);
QCoro::Task<ApiResult> apiRequestSmsChange(QString deviceId, qint64 phone);

// Company records and settings.
QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiCompanyInfo(qint64 sec = 5);
QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiParentInfo();
QCoro::Task<ApiValue<std::optional<CompanyConfigModel>>> apiCompanyConfig(qint64 cTime);
QCoro::Task<ApiValue<QJsonValue>> apiCompanyConfigUpdate(CompanyConfigModel config);
QCoro::Task<ApiValue<std::optional<BusConfigModel>>> apiBusConfig();
QCoro::Task<ApiValue<QJsonValue>> apiBusConfigUpdate(BusConfigModel config);
QCoro::Task<ApiResult> apiMerchantModBrowserDuring(qint64 seconds);
QCoro::Task<ApiResult> apiMerchantModBrowserPort(qint64 count);
QCoro::Task<ApiResult> apiMerchantModNotice(bool on);
QCoro::Task<ApiResult> apiMerchantModEmail(QString email);
QCoro::Task<ApiResult> apiMerchantModTran(QString key, QString secret);
QCoro::Task<ApiResult> apiMerchantModAi(QString gpt, QString appId, QString key, QString secret);
QCoro::Task<ApiResult> apiMerchantSelfModPwd(QString passwordDigest);
QCoro::Task<ApiResult> apiMerchantDelete();

// Balance, recharge and sub-companies. Filters take -1 for "any"; start and end are seconds, 0
// for an open end.
struct BalancePage
{
    bool ok = false;
    QString msg;
    qint64 total = 0;
    double sum = 0.0; // the confirmed amount of all matching records
    QList<BalanceModel> list;
};
QCoro::Task<BalancePage> apiBalanceList(qint64 io, qint64 cate, qint64 statue, qint64 start, qint64 end,
                                        qint64 page);
QCoro::Task<ApiValue<std::optional<ChargeOrder>>> apiPay(double money);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeDetail(qint64 chargeId);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeCancel(qint64 chargeId);
QCoro::Task<ApiResult> apiChargeSub(QString note, qint64 subCompanyId, double money);
QCoro::Task<ApiPage<CompanyModel>> apiSubList(qint64 pageSize, qint64 page, qint64 sec = 3600);
QCoro::Task<ApiResult> apiSubReg(QString adminName, QString adminPasswordDigest, QString companyEmail,
                                 QString companyName, QString companyPhone);
QCoro::Task<ApiResult> apiSubDelete(qint64 subCompanyId);

// Single-feature services.
// The flag tells whether an update is needed; the message is the latest version.
QCoro::Task<ApiValue<bool>> apiVersionName();
// The geolocation of this computer's public address, directly (empty proxy) or through the HTTP
// proxy "host:port". On failure the message and the payload both hold the full description.
QCoro::Task<ApiValue<QJsonValue>> apiRequestGeo(QString proxy);
bool apiGeoInChina();
// The rule behind apiGeoInChina, on given values.
bool geoInChina(const QString &zoneAbbreviation, int offsetFromUtcSeconds, const QString &localeName);
QCoro::Task<ApiResult> apiSyncComfyUiItems();
QCoro::Task<ApiValue<std::optional<ComfyuiWorkflowModel>>> apiSyncComfyUiItemDetail(qint64 workflowId, qint64 cTime);
// Statistics from the day start (Unix seconds) on.
QCoro::Task<ApiPage<TiktokAccountInfoModel>> apiTiktokAccountChartList(qint64 dayStart, qint64 cTime);
QCoro::Task<ApiPage<TiktokAccountVideoInfoModel>> apiTiktokVideoChartList(qint64 dayStart, qint64 cTime);
// The digests of the ad-case images, in order.
QCoro::Task<ApiValue<QStringList>> apiAdvInsList(qint64 cTime);

} // namespace BusApi
