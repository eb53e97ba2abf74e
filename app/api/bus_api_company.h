// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/bus_config_model.h"
#include "model/company_config_model.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>

#include <optional>

// The signed-in company's service secrets (translation secret, face-recognition key and secret,
// the AI service's credential) stay in memory for this run: the company record stored in the
// settings box goes without them.
namespace CompanySecrets {

// The record without the secrets, as it may be stored.
CompanyModel withoutSecrets(CompanyModel company);
// Remembers the record's secrets for its company.
void keep(const CompanyModel &company);
// The record with the secrets remembered for its company put back (as it stands when none are).
CompanyModel withSecrets(CompanyModel company);
// Whether the company's secrets are known in this run (from an answer since the start).
bool known(qint64 companyId);
// Forgets them (sign-out).
void forget();

} // namespace CompanySecrets

namespace BusApi {

// Company records and settings. The company's record is stored under `company` without its
// secrets (see CompanySecrets); the answer carries them.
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

} // namespace BusApi
