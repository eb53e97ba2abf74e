// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/login_model.h"

#include <QCoro/QCoroTask>

// The session calls of the back-end: sign-in, sign-out, registration and the SMS codes.
// Passwords are passed as their SHA-256 digest (64 lowercase hex characters), computed by callers.
namespace BusApi {

// Session (sign-in branch). Sign-in and sign-out clear the response cache and the cached token, so
// a second account in the same run sees none of the first one's answers.
// Sign-in answers the login record read from the answer; the session itself is stored by Session.
QCoro::Task<ApiValue<LoginModel>> apiMerchantLogin(QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiMerchantLoginOut();
// The new company's id.
QCoro::Task<ApiValue<qint64>> apiCompanyReg(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiCompanyPwdReset(QString smsCode, QString passwordDigest, qint64 phone);
QCoro::Task<ApiResult> apiRequestSms(QString deviceId, qint64 phone);
QCoro::Task<ApiResult> apiRequestSmsChange(QString deviceId, qint64 phone);

} // namespace BusApi
