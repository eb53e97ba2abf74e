// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "session.h"

#include "api/account_sync.h"
#include "api/bus_api_company.h"
#include "api/bus_api_session.h"
#include "util/box/box_write_group.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/manager_socket.h"
#include "websocket/socket.h"
#include "websocket/sync.h"

#include <QPointer>

namespace {

// How old the company settings of a kept session may be when the hall opens.
constexpr qint64 ResumedConfigAge = 30;

std::function<void()> &endHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

Session &Session::instance()
{
    static Session *session = new Session;
    return *session;
}

bool Session::signedIn()
{
    return Settings::user.find().has_value();
}

QCoro::Task<ApiResult> Session::signIn(QString passwordDigest, qint64 phone, QString countryCode)
{
    const qint64 storedPhone = Settings::phone.get();
    const ApiValue<LoginModel> answer = co_await BusApi::apiMerchantLogin(passwordDigest, phone);
    if (!answer.ok)
        co_return ApiResult{false, answer.msg};

    const LoginModel &user = answer.value;
    SecretMask::addSecret(user.token);
    Settings::box().putAll({Settings::user.entry(user), Settings::uid.entry(user.id), Settings::phone.entry(phone),
                            Settings::password.entry(passwordDigest), Settings::countryCode.entry(countryCode)});
    Q_EMIT changed(true);

    AccountSync::syncParentInfo(); // runs on after the sign-in returns
    if (phone != storedPhone)
        Sync::cleanHistory();
    Sync::afterSignIn(phone == storedPhone);

    // Both channels read the session just stored: the client channel the token, the manager channel
    // the phone number and the digest.
    try {
        co_await Socket::instance().connect();
    } catch (const std::exception &e) {
        logger().warning(QStringLiteral("client channel: %1").arg(QString::fromUtf8(e.what())));
        co_return ApiResult{false, QStringLiteral("im通讯连接失败")};
    }
    if (ManagerSocket::instance().needsReconnect())
        co_await ManagerSocket::instance().reconnect();
    co_return ApiResult{true, answer.msg};
}

QCoro::Task<ApiResult> Session::signOut()
{
    co_await AccountSync::uploadBusConfig();
    Settings::user.remove();
    end();
    // What the channel wrote in this session is on disk before the session is gone.
    BoxWriteGroup::instance().flush();
    const ApiResult result = co_await BusApi::apiMerchantLoginOut();
    if (result.ok)
        Socket::instance().disconnect();
    co_return result;
}

void Session::resume()
{
    if (signedIn())
        Sync::refreshCompanyConfig(ResumedConfigAge);
}

void Session::end()
{
    CompanySecrets::forget();
    if (endHook())
        endHook()();
    Q_EMIT changed(false);
}

void Session::setEndHook(std::function<void()> hook)
{
    endHook() = std::move(hook);
}

bool Session::endHookInstalled()
{
    return bool(endHook());
}
