// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "login_form_state.h"

#include "api/bus_api_service.h"
#include "api/bus_api_session.h"
#include "generated/l10n.h"
#include "page/routes/navigation.h"
#include "service/session.h"
#include "util/config/config.h"
#include "util/store/settings.h"
#include "util/text/sign_in_rules.h"
#include "websocket/manager_socket.h"
#include "websocket/socket.h"

LoginFormState::LoginFormState(QObject *parent)
    : QObject(parent)
{
    country = DialCodes::find(QStringLiteral("CN"));
}

void LoginFormState::open()
{
    const DialCountry stored = DialCodes::find(Settings::countryCode.get());
    if (stored.isValid())
        country = stored;
    phoneText = SignInRules::storedPhoneText(Settings::phone.get(), country.dialCode);
    Socket::instance().disconnect();
    china = BusApi::apiGeoInChina();
    agree = Settings::agree.get();
}

std::optional<QString> LoginFormState::check()
{
    if (Settings::libUpdate.get())
        return S::coreIsUpdate();
    if (china && !agree)
        return agreementWarning();
    phoneText = SignInRules::phoneText(phoneText);
    if (!SignInRules::isWholeNumber(phoneText))
        return S::phoneFormat();
    if (phoneNumber() == 0 || password.isEmpty())
        return S::pifm();
    if (!SignInRules::passwordAcceptable(password))
        return S::a63();
    return std::nullopt;
}

qint64 LoginFormState::phoneNumber() const
{
    return SignInRules::phoneNumber(country.dialCode, phoneText);
}

// Chinese only, as the agreement itself: the form asks for it on mainland Chinese systems alone.
QString LoginFormState::agreementTitle()
{
    return QStringLiteral("同意《⽤户许可使⽤协议》");
}

QString LoginFormState::agreementWarning()
{
    return QStringLiteral("请先阅读并同意《⽤户许可使⽤协议》");
}

QString LoginFormState::agreementAddress()
{
    return Config::webHost() + QStringLiteral("/agreement");
}

QString LoginFormState::route()
{
    return Settings::net.get();
}

QCoro::Task<> LoginFormState::setRoute(QString route)
{
    Settings::net.set(route.isEmpty() ? QStringLiteral("direct") : route);
    if (ManagerSocket::instance().needsReconnect())
        co_await ManagerSocket::instance().reconnect();
}

QCoro::Task<> LoginFormState::submitApply()
{
    if (const auto warningText = check()) {
        Q_EMIT warning(*warningText);
        co_return;
    }
    QPointer<LoginFormState> alive(this);
    const ApiResult result =
        co_await Session::instance().signIn(SignInRules::passwordDigest(password), phoneNumber(), country.code);
    if (!alive)
        co_return;
    if (!result.ok) {
        Q_EMIT failure(result.msg);
        co_return;
    }
    Q_EMIT signedIn();
    Navigation::go(QStringLiteral("/workspace"));
}
