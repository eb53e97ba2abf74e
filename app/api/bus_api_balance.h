// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/balance_model.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace BusApi {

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
QCoro::Task<BalancePage> apiBalanceList(qint64 io, qint64 cate, qint64 statue, qint64 start, qint64 end, qint64 page);
QCoro::Task<ApiValue<std::optional<ChargeOrder>>> apiPay(double money);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeDetail(qint64 chargeId);
QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeCancel(qint64 chargeId);
QCoro::Task<ApiResult> apiChargeSub(QString note, qint64 subCompanyId, double money);
QCoro::Task<ApiPage<CompanyModel>> apiSubList(qint64 pageSize, qint64 page, qint64 sec = 3600);
QCoro::Task<ApiResult> apiSubReg(QString adminName, QString adminPasswordDigest, QString companyEmail,
                                 QString companyName, QString companyPhone);
QCoro::Task<ApiResult> apiSubDelete(qint64 subCompanyId);

} // namespace BusApi
