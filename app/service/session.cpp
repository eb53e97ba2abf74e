// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "session.h"

#include "api/account_sync.h"
#include "api/api_box.h"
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

// What the keys a sign-in writes held before it, to put back when it fails after writing them.
struct SignInKeysBefore
{
    QList<QPair<QString, QVariant>> held;
    QStringList absent;
};

SignInKeysBefore signInKeysBefore(const QList<QPair<QString, QVariant>> &written)
{
    SignInKeysBefore before;
    for (const auto &entry : written) {
        if (Settings::box().contains(entry.first))
            before.held.append({entry.first, Settings::box().get(entry.first)});
        else
            before.absent.append(entry.first);
    }
    return before;
}

void putSignInKeysBack(const SignInKeysBefore &before)
{
    if (!before.absent.isEmpty())
        Settings::box().removeAll(before.absent);
    if (!before.held.isEmpty())
        Settings::box().putAll(before.held);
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
    // The channel's first forced device synchronisation reads the account and its credentials, so
    // they are stored before it opens; a sign-in that cannot connect it puts them back as they were.
    const QList<QPair<QString, QVariant>> account = {
        Settings::user.entry(user), Settings::uid.entry(user.id), Settings::phone.entry(phone),
        Settings::password.entry(passwordDigest), Settings::countryCode.entry(countryCode)};
    const SignInKeysBefore before = signInKeysBefore(account);
    Settings::box().putAll(account);
    Q_EMIT changed(true);
    AccountSync::syncParentInfo(); // runs on after the sign-in returns

    bool connected = true;
    try {
        co_await Socket::instance().connect();
    } catch (const std::exception &e) {
        logger().warning(QStringLiteral("client channel: %1").arg(SecretMask::apply(QString::fromUtf8(e.what()))));
        connected = false;
    }
    if (connected) {
        if (phone != storedPhone)
            Sync::cleanHistory();
        Sync::afterSignIn(phone == storedPhone);
    } else {
        // The sign-in failed: nobody is signed in, no later call or channel frame runs under its
        // token, and the histories and synchronisations of a signed-in account are left alone.
        Socket::instance().disconnect();
        ApiBox::instance().clearToken();
        putSignInKeysBack(before);
        end();
    }
    // The manager channel follows the phone number and digest stored now.
    if (ManagerSocket::instance().needsReconnect())
        co_await ManagerSocket::instance().reconnect();
    co_return connected ? ApiResult{true, answer.msg} : ApiResult{false, QStringLiteral("im通讯连接失败")};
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
