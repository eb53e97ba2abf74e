// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_company.h"

#include "api_box.h"
#include "api_keys.h"
#include "api_path.h"
#include "api_read.h"

#include <QJsonArray>
#include <QJsonObject>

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

QCoro::Task<ApiResult> postPlain(QString path, std::optional<QJsonValue> body = std::nullopt)
{
    co_return Api::plain(co_await ApiBox::instance().post(std::move(path), std::move(body)));
}

std::optional<CompanyModel> company(const QJsonValue &data)
{
    return Api::record<CompanyModel>(data);
}

} // namespace

QCoro::Task<ApiValue<std::optional<CompanyModel>>> apiCompanyInfo(qint64 sec)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/common/company_info"), sec);
    const auto result = Api::readValue(reply, company);
    // An answer from the cache is stored again as well.
    if (result.ok)
        ApiKeys::company.set(*result.value);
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
        co_await ApiBox::instance().post(QStringLiteral("/common/config/update"), Record::toJson(config));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return data; });
}

QCoro::Task<ApiValue<std::optional<BusConfigModel>>> apiBusConfig()
{
    co_return firstConfig<BusConfigModel>(co_await ApiBox::instance().get(QStringLiteral("/common/bconfig"), 300));
}

QCoro::Task<ApiValue<QJsonValue>> apiBusConfigUpdate(BusConfigModel config)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/common/bconfig/update"), Record::toJson(config));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return data; });
}

QCoro::Task<ApiResult> apiMerchantModBrowserDuring(qint64 seconds)
{
    return postPlain(QStringLiteral("/bus/company/browser/during"), QJsonObject{{QStringLiteral("during"), seconds}});
}

QCoro::Task<ApiResult> apiMerchantModBrowserPort(qint64 count)
{
    return postPlain(QStringLiteral("/bus/company/browser/port"), QJsonObject{{QStringLiteral("port"), count}});
}

QCoro::Task<ApiResult> apiMerchantModNotice(bool on)
{
    return postPlain(Api::path("/bus/company/notice", on));
}

QCoro::Task<ApiResult> apiMerchantModEmail(QString email)
{
    return postPlain(QStringLiteral("/bus/company/email"), QJsonObject{{QStringLiteral("email"), email}});
}

QCoro::Task<ApiResult> apiMerchantModTran(QString key, QString secret)
{
    return postPlain(QStringLiteral("/bus/company/tran"),
                     QJsonObject{{QStringLiteral("tkey"), key}, {QStringLiteral("tsec"), secret}});
}

QCoro::Task<ApiResult> apiMerchantModAi(QString gpt, QString appId, QString key, QString secret)
{
    return postPlain(QStringLiteral("/bus/company/ai"),
                     QJsonObject{{QStringLiteral("tkey"), key},
                                 {QStringLiteral("tsec"), secret},
                                 {QStringLiteral("tid"), appId},
                                 {QStringLiteral("gpt"), gpt}});
}

QCoro::Task<ApiResult> apiMerchantSelfModPwd(QString passwordDigest)
{
    return postPlain(QStringLiteral("/common/merchant/self/pwd"), QJsonObject{{QStringLiteral("password"), passwordDigest}});
}

QCoro::Task<ApiResult> apiMerchantDelete()
{
    return postPlain(QStringLiteral("/common/merchant/delete"));
}

} // namespace BusApi
