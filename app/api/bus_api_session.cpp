// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_session.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_keys.h"
#include "api_read.h"
#include "api_screens.h"
#include "bus_api_company.h"
#include "model/record_json_text.h"
#include "util/log/logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace BusApi {
namespace {

// The sign-in body: the phone number, then the password's digest.
struct Credentials
{
    qint64 phone = 0;
    QString password;
    MV_RECORD(Credentials, 0, MV_FIELD(phone, "phone", -1), MV_FIELD(password, "password", -1))
};

QByteArray credentials(qint64 phone, const QString &passwordDigest)
{
    return Record::toJsonText(Credentials{phone, passwordDigest});
}

// Registration and password reset: the phone, the SMS code and the new password's digest.
struct CodeRequest
{
    qint64 phone = 0;
    QString code;
    QString password;
    MV_RECORD(CodeRequest, 0, MV_FIELD(phone, "phone", -1), MV_FIELD(code, "code", -1),
              MV_FIELD(password, "password", -1))
};

struct SmsRequest
{
    qint64 phone = 0;
    QString device;
    MV_RECORD(SmsRequest, 0, MV_FIELD(phone, "phone", -1), MV_FIELD(device, "device", -1))
};

// Nothing of one account's session may serve the next: its cached answers and its token go.
void forgetSession()
{
    ApiBox::instance().clearToken();
    ApiBox::instance().clearCache();
}

} // namespace

QCoro::Task<ApiValue<LoginModel>> apiMerchantLogin(QString passwordDigest, qint64 phone)
{
    if (ApiScreens *screens = ApiBox::screens())
        screens->showLoading();
    forgetSession();
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/login"), credentials(phone, passwordDigest));
    if (!reply.ok()) {
        const ApiResult failed = Api::plain(reply); // the caller's failure toast replaces the overlay
        co_return ApiValue<LoginModel>{false, failed.msg, {}};
    }
    if (ApiScreens *screens = ApiBox::screens())
        screens->dismissLoading();

    // The whole answer is read before anything of it is stored.
    LoginModel user;
    QList<ComfyuiItemModel> workflows;
    try {
        const QJsonValue data = reply.answer().resp.data;
        user = Api::record<LoginModel>(data);
        const QJsonValue items = data.toObject().value(QStringLiteral("comfyui"));
        if (!items.isUndefined() && !items.isNull())
            workflows = Api::records<ComfyuiItemModel>(items);
    } catch (const std::exception &e) {
        co_return ApiValue<LoginModel>{false, Api::unreadable(e), {}};
    }
    ApiKeys::setComfyui(workflows);
    ApiBox::instance().setToken(user.token);

    const auto company = co_await apiCompanyInfo();
    if (!company.ok) {
        // Nobody is signed in: no later call may go out under this session's token.
        ApiBox::instance().clearToken();
        co_return ApiValue<LoginModel>{false, company.msg, {}};
    }

    QJsonObject shown = Record::toJson(user);
    shown.remove(QStringLiteral("token"));
    logger().info(
        QStringLiteral("signed in: %1").arg(QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact))));
    co_return ApiValue<LoginModel>{true, reply.answer().resp.msg, user};
}

QCoro::Task<ApiResult> apiMerchantLoginOut()
{
    // The request still carries the session's token; only then is the session forgotten.
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/common/loginout"));
    forgetSession();
    co_return Api::plain(reply);
}

QCoro::Task<ApiValue<qint64>> apiCompanyReg(QString smsCode, QString passwordDigest, qint64 phone)
{
    const QByteArray body = Record::toJsonText(CodeRequest{phone, smsCode, passwordDigest});
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/reg"), body);
    ApiValue<qint64> result = Api::readValue(reply, Api::integer);
    if (result.ok)
        result.msg.clear();
    co_return result;
}

QCoro::Task<ApiResult> apiCompanyPwdReset(QString smsCode, QString passwordDigest, qint64 phone)
{
    const QByteArray body = Record::toJsonText(CodeRequest{phone, smsCode, passwordDigest});
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/pwdReset"), body);
    ApiResult result = Api::plain(reply);
    if (result.ok)
        result.msg.clear();
    co_return result;
}

QCoro::Task<ApiResult> apiRequestSms(QString deviceId, qint64 phone)
{
    return Api::postPlain(QStringLiteral("/sms"), Record::toJsonText(SmsRequest{phone, deviceId}));
}

QCoro::Task<ApiResult> apiRequestSmsChange(QString deviceId, qint64 phone)
{
    return Api::postPlain(QStringLiteral("/sms_change"), Record::toJsonText(SmsRequest{phone, deviceId}));
}

} // namespace BusApi
