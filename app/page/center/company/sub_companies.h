// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/company_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

#include <optional>
#include <variant>

// Sub-companies: the customers a company that may manage them registers under itself. What the
// sub-company screens do, without a window: who may manage them, the checks of a registration and
// of a transfer, and the calls. Each call keeps what it needs in its own frame.
namespace SubCompanies {

// Only a proxy company manages sub-companies.
bool mayManage();

// The admin account name: 4 to 16 letters, digits, underscores or hyphens.
bool accountNameAcceptable(const QString &name);
// The registration's check of its fields (company, email, phone, account, password): the warning
// to show, or an empty text.
QString registrationProblem(const QJsonObject &value);
// "<own phone> transfer to <sub-company phone>".
QString transferNote(qint64 ownPhone, qint64 subPhone);

// The amount typed for a transfer: nothing when it is no number (or no user is signed in, as
// nothing can be moved then), the warning to show when it is not a finite amount above zero,
// else the amount.
std::variant<std::monostate, QString, double> amountOf(const QString &typed);

// One page of sub-companies.
QCoro::Task<PageAnswer<CompanyModel>> fetch(int pageSize, int page, int cacheAge);
// Registers the checked fields; only the password's digest leaves.
QCoro::Task<ApiResult> registerCompany(QJsonObject typed);
// Moves the amount from the own balance to the sub-company, noted as from the signed-in user.
QCoro::Task<ApiResult> transfer(CompanyModel sub, double money);
QCoro::Task<ApiResult> remove(qint64 subCompanyId);

} // namespace SubCompanies
