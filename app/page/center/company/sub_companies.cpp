// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sub_companies.h"

#include "api/bus_api_balance.h"
#include "company_form_state.h"
#include "model/login_model.h"
#include "util/store/settings_records.h"
#include "util/text/sign_in_rules.h"

#include <generated/l10n.h>

#include <QRegularExpression>

#include <cmath>

namespace SubCompanies {

bool mayManage()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user && user->isProxy;
}

bool accountNameAcceptable(const QString &name)
{
    // The end is "\z": a "$" would also let a line break at the end through.
    static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z0-9_-]{4,16}\\z"));
    return pattern.match(name).hasMatch();
}

QString registrationProblem(const QJsonObject &value)
{
    const auto text = [&value](const char *id) { return value.value(QLatin1String(id)).toString(); };
    for (const char *id : {"company", "account", "password", "email"})
        if (text(id).isEmpty())
            return S::pifm();
    if (!accountNameAcceptable(text("account")))
        return S::a62();
    return CompanyForms::passwordProblem(text("password"));
}

QString transferNote(qint64 ownPhone, qint64 subPhone)
{
    return QString::number(ownPhone) + QStringLiteral(" transfer to ") + QString::number(subPhone);
}

std::variant<std::monostate, QString, double> amountOf(const QString &typed)
{
    if (!Settings::user.find())
        return std::monostate{};
    bool number = false;
    const double money = typed.toDouble(&number);
    if (!number)
        return std::monostate{};
    // "nan" and "inf" read as numbers too: only a finite amount above zero is an amount.
    if (!std::isfinite(money) || money <= 0)
        return S::amountPositive();
    return money;
}

QCoro::Task<PageAnswer<CompanyModel>> fetch(int pageSize, int page, int cacheAge)
{
    const ApiPage<CompanyModel> answer = co_await BusApi::apiSubList(pageSize, page, cacheAge);
    co_return PageAnswer<CompanyModel>{answer.ok, answer.msg, answer.list, int(answer.total)};
}

QCoro::Task<ApiResult> registerCompany(QJsonObject typed)
{
    const auto text = [&typed](const char *id) { return typed.value(QLatin1String(id)).toString(); };
    return BusApi::apiSubReg(text("account"), SignInRules::passwordDigest(text("password")), text("email"),
                             text("company"), text("phone"));
}

QCoro::Task<ApiResult> transfer(CompanyModel sub, double money)
{
    const std::optional<LoginModel> user = Settings::user.find();
    const QString note = transferNote(user ? user->phone : 0, sub.phone);
    return BusApi::apiChargeSub(note, sub.id, money);
}

QCoro::Task<ApiResult> remove(qint64 subCompanyId)
{
    return BusApi::apiSubDelete(subCompanyId);
}

} // namespace SubCompanies
