// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "reg_form_state.h"

#include "api/api_box.h"
#include "api/api_screens.h"
#include "api/bus_api_session.h"
#include "generated/l10n.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "util/config/device_identity.h"
#include "util/store/settings.h"
#include "util/text/sign_in_rules.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

namespace {

void showLoading()
{
    if (ApiScreens *screens = ApiBox::screens())
        screens->showLoading();
}

void dismissLoading()
{
    if (ApiScreens *screens = ApiBox::screens())
        screens->dismissLoading();
}

} // namespace

RegFormState::RegFormState(Mode mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    const DialCountry stored = DialCodes::find(Settings::countryCode.get());
    country = stored.isValid() ? stored : DialCodes::find(QStringLiteral("CN"));
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        if (m_countdown > 0) {
            --m_countdown;
            Q_EMIT changed();
        }
    });
    m_tick.start();
}

qint64 RegFormState::phoneNumber() const
{
    return SignInRules::phoneNumber(country.dialCode, phoneText);
}

QCoro::Task<> RegFormState::requestSms()
{
    if (m_countdown > 0)
        co_return;
    const QString device = Tools::getDeviceId();
    if (phoneText.isEmpty() || phoneNumber() == 0) {
        Q_EMIT warning(S::pifm());
        co_return;
    }
    QPointer<RegFormState> alive(this);
    showLoading();
    ApiResult result;
    if (m_mode == Mode::Register)
        result = co_await BusApi::apiRequestSms(device, phoneNumber());
    else
        result = co_await BusApi::apiRequestSmsChange(device, phoneNumber());
    dismissLoading();
    if (!alive)
        co_return;
    if (result.ok) {
        m_countdown = 30;
        Q_EMIT changed();
        Q_EMIT success(result.msg.isEmpty() ? S::success() : result.msg);
    } else {
        Q_EMIT failure(result.msg);
    }
}

QCoro::Task<> RegFormState::submitApply()
{
    const qint64 phone = phoneNumber();
    if (phone == 0 || password.isEmpty() || code.isEmpty()) {
        Q_EMIT warning(S::pifm());
        co_return;
    }
    if (!SignInRules::newPasswordAcceptable(password)) {
        Q_EMIT warning(S::a63());
        co_return;
    }
    const QString digest = SignInRules::passwordDigest(password);
    const QString countryCode = country.code;
    QPointer<RegFormState> alive(this);
    ApiResult result;
    showLoading();
    if (m_mode == Mode::Register) {
        const auto registered = co_await BusApi::apiCompanyReg(code, digest, phone);
        result = {registered.ok, registered.msg};
    } else {
        result = co_await BusApi::apiCompanyPwdReset(code, digest, phone);
    }
    dismissLoading();
    if (!alive)
        co_return;
    if (!result.ok) {
        Q_EMIT failure(result.msg);
        co_return;
    }
    password.clear();
    Q_EMIT passwordCleared();
    if (m_mode == Mode::Register) {
        Settings::phone.set(phone);
        Settings::countryCode.set(countryCode);
    }
    // Back to the sign-in after a moment, unless the operator has left the form meanwhile (its
    // deletion may still be pending then): they stay where they went.
    const QPointer<Router> router(Navigation::router());
    const QString shown = router ? router->location() : QString();
    Q_EMIT success(S::success());
    co_await QCoro::sleepFor(backDelay);
    if (alive && (!router || router->location() == shown))
        Navigation::go(QStringLiteral("/wbox/login"));
}
