// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_company.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_keys.h"
#include "api_path.h"
#include "api_read.h"
#include "model/record.h"
#include "model/record_json_text.h"

#include <QJsonArray>

namespace BusApi {
namespace {

// The back-end keeps each configuration as a JSON text holding an array; the first element is the
// configuration, and an empty array means none is kept.
template<typename T>
ApiValue<std::optional<T>> firstConfig(const Api::Reply &reply)
{
    ApiValue<std::optional<T>> result = Api::readValue(reply, [](const QJsonValue &data) {
        const QJsonDocument doc = Api::textJson(data);
        if (!doc.isArray())
            throw Api::DataError(QStringLiteral("the configuration text holds no array"));
        const QList<T> all = Api::records<T>(doc.array());
        return all.isEmpty() ? std::nullopt : std::optional<T>(all.first());
    });
    if (result.ok && !result.value)
        return {false, QStringLiteral("not found config"), std::nullopt};
    return result;
}

struct DuringRequest
{
    qint64 during = 0;
    MV_RECORD(DuringRequest, 0, MV_FIELD(during, "during", -1))
};

struct PortRequest
{
    qint64 port = 0;
    MV_RECORD(PortRequest, 0, MV_FIELD(port, "port", -1))
};

struct EmailRequest
{
    QString email;
    MV_RECORD(EmailRequest, 0, MV_FIELD(email, "email", -1))
};

// The translation service's key and secret.
struct TranRequest
{
    QString tkey;
    QString tsec;
    MV_RECORD(TranRequest, 0, MV_FIELD(tkey, "tkey", -1), MV_FIELD(tsec, "tsec", -1))
};

// The AI service: key, secret, application id and model.
struct AiRequest
{
    QString tkey;
    QString tsec;
    QString tid;
    QString gpt;
    MV_RECORD(AiRequest, 0, MV_FIELD(tkey, "tkey", -1), MV_FIELD(tsec, "tsec", -1), MV_FIELD(tid, "tid", -1),
              MV_FIELD(gpt, "gpt", -1))
};

struct PasswordRequest
{
    QString password;
    MV_RECORD(PasswordRequest, 0, MV_FIELD(password, "password", -1))
};

std::optional<CompanyModel> company(const QJsonValue &data)
{
    return Api::record<CompanyModel>(data);
}

} // namespace

} // namespace BusApi

namespace CompanySecrets {
namespace {

struct HeldCompanySecrets
{
    qint64 company = 0;
    QString trSec;
    QString aiKey;
    QString aiSec;
    QString gpt;
};

std::optional<HeldCompanySecrets> &heldCompanySecrets()
{
    static std::optional<HeldCompanySecrets> held;
    return held;
}

} // namespace

CompanyModel withoutSecrets(CompanyModel company)
{
    company.trSec.clear();
    company.aiKey.clear();
    company.aiSec.clear();
    company.gpt.clear();
    return company;
}

void keep(const CompanyModel &company)
{
    heldCompanySecrets() = HeldCompanySecrets{company.id, company.trSec, company.aiKey, company.aiSec, company.gpt};
}

CompanyModel withSecrets(CompanyModel company)
{
    const std::optional<HeldCompanySecrets> &held = heldCompanySecrets();
    if (held && held->company == company.id) {
        company.trSec = held->trSec;
        company.aiKey = held->aiKey;
        company.aiSec = held->aiSec;
        company.gpt = held->gpt;
    }
    return company;
}

bool known(qint64 companyId)
{
    const std::optional<HeldCompanySecrets> &held = heldCompanySecrets();
    return held && held->company == companyId;
}

void forget()
{
    heldCompanySecrets().reset();
}

} // namespace CompanySecrets

namespace BusApi {

QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiCompanyInfo(qint64 sec)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/common/company_info"), sec);
    const auto result = Api::readValue(reply, company);
    // An answer from the cache is stored again as well.
    if (result.ok && result.value) {
        CompanySecrets::keep(*result.value);
        ApiKeys::company.set(CompanySecrets::withoutSecrets(*result.value));
    }
    co_return result;
}

QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiParentInfo()
{
    co_return Api::readValue(co_await ApiBox::instance().get(QStringLiteral("/common/parent/info")), company);
}

QCoro::Task<ApiValue<std::optional<CompanyConfigModel>>> apiCompanyConfig(qint64 cTime)
{
    co_return firstConfig<CompanyConfigModel>(co_await ApiBox::instance().get(QStringLiteral("/common/config"), cTime));
}

QCoro::Task<ApiValue<QJsonValue>> apiCompanyConfigUpdate(CompanyConfigModel config)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/common/config/update"), Record::toJsonText(config));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return data; });
}

QCoro::Task<ApiValue<std::optional<BusConfigModel>>> apiBusConfig()
{
    co_return firstConfig<BusConfigModel>(co_await ApiBox::instance().get(QStringLiteral("/common/bconfig"), 300));
}

QCoro::Task<ApiValue<QJsonValue>> apiBusConfigUpdate(BusConfigModel config)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/common/bconfig/update"), Record::toJsonText(config));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return data; });
}

QCoro::Task<ApiResult> apiMerchantModBrowserDuring(qint64 seconds)
{
    return Api::postPlain(QStringLiteral("/bus/company/browser/during"), Record::toJsonText(DuringRequest{seconds}));
}

QCoro::Task<ApiResult> apiMerchantModBrowserPort(qint64 count)
{
    return Api::postPlain(QStringLiteral("/bus/company/browser/port"), Record::toJsonText(PortRequest{count}));
}

QCoro::Task<ApiResult> apiMerchantModNotice(bool on)
{
    return Api::postPlain(Api::path("/bus/company/notice", on));
}

QCoro::Task<ApiResult> apiMerchantModEmail(QString email)
{
    return Api::postPlain(QStringLiteral("/bus/company/email"), Record::toJsonText(EmailRequest{email}));
}

QCoro::Task<ApiResult> apiMerchantModTran(QString key, QString secret)
{
    return Api::postPlain(QStringLiteral("/bus/company/tran"), Record::toJsonText(TranRequest{key, secret}));
}

QCoro::Task<ApiResult> apiMerchantModAi(QString gpt, QString appId, QString key, QString secret)
{
    return Api::postPlain(QStringLiteral("/bus/company/ai"), Record::toJsonText(AiRequest{key, secret, appId, gpt}));
}

QCoro::Task<ApiResult> apiMerchantSelfModPwd(QString passwordDigest)
{
    return Api::postPlain(QStringLiteral("/common/merchant/self/pwd"), Record::toJsonText(PasswordRequest{passwordDigest}));
}

QCoro::Task<ApiResult> apiMerchantDelete()
{
    return Api::postPlain(QStringLiteral("/common/merchant/delete"));
}

} // namespace BusApi
