// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_balance.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_path.h"
#include "api_read.h"
#include "model/record.h"
#include "model/record_json_text.h"

namespace BusApi {
namespace {

struct PayRequest
{
    double money = 0.0;
    MV_RECORD(PayRequest, 0, MV_FIELD(money, "money", -1))
};

struct SubChargeRequest
{
    double money = 0.0;
    QString attach;
    qint64 companyId = 0;
    MV_RECORD(SubChargeRequest, 0, MV_FIELD(money, "money", -1), MV_FIELD(attach, "attach", -1),
              MV_FIELD(companyId, "company_id", -1))
};

// A sub-company is never an agent of its own.
struct SubRegRequest
{
    QString cpName;
    QString cpEmail;
    QString cpPhone;
    bool cpIsProxy = false;
    QString adName;
    QString adPassword;
    MV_RECORD(SubRegRequest, 0, MV_FIELD(cpName, "cp_name", -1), MV_FIELD(cpEmail, "cp_email", -1),
              MV_FIELD(cpPhone, "cp_phone", -1), MV_FIELD(cpIsProxy, "cp_is_proxy", -1),
              MV_FIELD(adName, "ad_name", -1), MV_FIELD(adPassword, "ad_password", -1))
};

std::optional<BalanceModel> balance(const QJsonValue &data)
{
    return Api::record<BalanceModel>(data);
}

// "<charge id>|<payment page address>".
std::optional<ChargeOrder> chargeOrder(const QJsonValue &data)
{
    const QString text = Api::text(data);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    bool ok = false;
    const qint64 id = bar > 0 ? text.left(bar).trimmed().toLongLong(&ok) : 0;
    if (!ok)
        throw Api::DataError(QStringLiteral("the recharge answer holds no charge id"));
    return ChargeOrder{id, text.mid(bar + 1)};
}

} // namespace

QCoro::Task<BalancePage> apiBalanceList(qint64 io, qint64 cate, qint64 statue, qint64 start, qint64 end, qint64 page)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/bus/balance", io, cate, statue, start, end, page, 50));
    if (!reply.ok())
        co_return BalancePage{false, DerrExt::errMessage(reply.failure()), 0, 0.0, {}};
    try {
        const QJsonValue data = reply.answer().resp.data;
        const ApiPage<BalanceModel> rows = Api::page<BalanceModel>(data);
        const QJsonValue sum = data.toObject().value(QStringLiteral("sum"));
        if (!sum.isDouble())
            throw Api::DataError(QStringLiteral("the balance page has no sum"));
        co_return BalancePage{true, reply.answer().resp.msg, rows.total, sum.toDouble(), rows.list};
    } catch (const std::exception &e) {
        co_return BalancePage{false, Api::unreadable(e), 0, 0.0, {}};
    }
}

QCoro::Task<ApiValue<std::optional<ChargeOrder>>> apiPay(double money)
{
    const QByteArray body = Record::toJsonText(PayRequest{money});
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/bus/pay_usdt"), body);
    co_return Api::readValue(reply, chargeOrder);
}

QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeDetail(qint64 chargeId)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/bus/charge_detail", chargeId)), balance);
}

QCoro::Task<ApiValue<std::optional<BalanceModel>>> apiChargeCancel(qint64 chargeId)
{
    co_return Api::readValue(co_await ApiBox::instance().post(Api::path("/bus/charge_cancel", chargeId)), balance);
}

QCoro::Task<ApiResult> apiChargeSub(QString note, qint64 subCompanyId, double money)
{
    return Api::postPlain(QStringLiteral("/common/sub/charge"),
                          Record::toJsonText(SubChargeRequest{money, note, subCompanyId}));
}

QCoro::Task<ApiPage<CompanyModel>> apiSubList(qint64 pageSize, qint64 page, qint64 sec)
{
    return Api::getPage<CompanyModel>(Api::path("/common/sub/list", page, pageSize), sec);
}

QCoro::Task<ApiResult> apiSubReg(QString adminName, QString adminPasswordDigest, QString companyEmail,
                                 QString companyName, QString companyPhone)
{
    const SubRegRequest request{companyName, companyEmail, companyPhone, false, adminName, adminPasswordDigest};
    return Api::postPlain(QStringLiteral("/common/sub/reg"), Record::toJsonText(request));
}

QCoro::Task<ApiResult> apiSubDelete(qint64 subCompanyId)
{
    return Api::postPlain(Api::path("/common/sub/delete", subCompanyId));
}

} // namespace BusApi
