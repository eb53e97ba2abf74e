// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "company_form_state.h"

#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "util/text/sign_in_rules.h"

#include <generated/l10n.h>

#include <algorithm>

namespace CompanyForms {

QString passwordProblem(const QString &password)
{
    if (password.isEmpty())
        return S::pifm();
    if (password.size() > 32 || !SignInRules::newPasswordAcceptable(password))
        return S::a63();
    return {};
}

} // namespace CompanyForms

namespace {

using Kind = CompanyForms::Kind;

QString textOf(const QJsonObject &value, const char *id)
{
    return value.value(QLatin1String(id)).toString();
}

QString anyEmpty(const QJsonObject &value, std::initializer_list<const char *> ids)
{
    for (const char *id : ids)
        if (textOf(value, id).isEmpty())
            return S::pifm();
    return {};
}

QCoro::Task<ApiResult> sendOf(Kind kind, QJsonObject v, CompanyModel stored)
{
    switch (kind) {
    case Kind::Ai:
        co_return co_await BusApi::apiMerchantModAi(stored.gpt, textOf(v, "tid"), textOf(v, "tkey"), textOf(v, "tsec"));
    case Kind::Email:
        co_return co_await BusApi::apiMerchantModEmail(textOf(v, "email"));
    case Kind::Password:
        // Only the digest leaves the form.
        co_return co_await BusApi::apiMerchantSelfModPwd(SignInRules::passwordDigest(textOf(v, "password")));
    case Kind::Tran:
        break;
    }
    co_return co_await BusApi::apiMerchantModTran(textOf(v, "tkey"), textOf(v, "tsec"));
}

} // namespace

CompanyFormState::CompanyFormState(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_stored(CompanySecrets::withSecrets(ApiKeys::company.find().value_or(CompanyModel{})))
{
}

CompanyFormState::~CompanyFormState() = default;

QJsonObject CompanyFormState::start() const
{
    const CompanyModel &c = m_stored;
    switch (m_kind) {
    case Kind::Ai:
        return {{QStringLiteral("tid"), c.aiId}, {QStringLiteral("tkey"), c.aiKey}, {QStringLiteral("tsec"), c.aiSec}};
    case Kind::Email:
        return {{QStringLiteral("email"), c.email}};
    case Kind::Password:
        return {{QStringLiteral("password"), QString()}};
    case Kind::Tran:
        break;
    }
    return {{QStringLiteral("tkey"), c.trApi}, {QStringLiteral("tsec"), c.trSec}};
}

QString CompanyFormState::problem(const QJsonObject &typed) const
{
    switch (m_kind) {
    case Kind::Ai:
        return {};
    case Kind::Email:
        return anyEmpty(typed, {"email"});
    case Kind::Password:
        return CompanyForms::passwordProblem(textOf(typed, "password"));
    case Kind::Tran:
        break;
    }
    return anyEmpty(typed, {"tkey", "tsec"});
}

QCoro::Task<std::optional<QString>> CompanyFormState::prepare()
{
    if (m_kind != Kind::Ai)
        co_return std::nullopt;
    if (CompanySecrets::known(m_stored.id)) {
        m_stored = CompanySecrets::withSecrets(m_stored);
        co_return std::nullopt;
    }
    const std::weak_ptr<int> alive = m_alive;
    const auto info = co_await BusApi::apiCompanyInfo(0);
    if (!info.ok || !info.value)
        co_return info.ok ? S::fail() : info.msg;
    if (!alive.expired())
        m_stored = *info.value; // the answer carries the secrets
    co_return std::nullopt;
}

std::function<QCoro::Task<ApiResult>()> CompanyFormState::call(const QJsonObject &typed) const
{
    return [kind = m_kind, typed, stored = m_stored] { return sendOf(kind, typed, stored); };
}
