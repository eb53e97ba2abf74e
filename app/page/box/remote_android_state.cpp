// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "remote_android_state.h"

#include "api/android_sync.h"
#include "service/box/android_proxy_ip.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "util/log/logger.h"

#include <QCoro/QCoroTimer>

RemoteAndroidState::RemoteAndroidState(const AndroidModel &phone, QObject *parent)
    : QObject(parent)
    , m_phone(phone)
{
}

RemoteAndroidState::~RemoteAndroidState() = default;

QCoro::Task<std::optional<MytSimModel>> RemoteAndroidState::matched()
{
    // The phone is read now: the screen may close while the box answers.
    co_return co_await MytSimModelExt::findContainer(m_phone);
}

QCoro::Task<bool> RemoteAndroidState::findContainer()
{
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<MytSimModel> sim = co_await matched();
    if (alive.expired() || !sim)
        co_return false;
    m_container = sim;
    co_return true;
}

QCoro::Task<MytApi::Screenshot> RemoteAndroidState::screenshot()
{
    if (!m_container)
        co_return MytApi::Screenshot{};
    co_return co_await screenshotOf(m_phone.mip, m_container->fname);
}

QCoro::Task<MytApi::Screenshot> RemoteAndroidState::screenshotOf(QString box, QString fullName)
{
    const int level = int(BoxSettings::vquick2.get());
    co_return co_await MytApi::apiMytScreenshots(box, fullName, level);
}

QCoro::Task<QString> RemoteAndroidState::proposedAddress(AndroidModel phone)
{
    const AndroidModel now = AndroidSync::phone(phone.id).value_or(phone);
    const ApiValue<QString> address = co_await AndroidExt::findProxyIp(now);
    if (!address.ok) {
        logger().warning(QStringLiteral("proxy address of %1: %2").arg(now.name, address.msg));
        co_return QString();
    }
    co_return address.value;
}

QCoro::Task<ApiResult> RemoteAndroidState::setAddress(MytSimModel container, QString address)
{
    co_return co_await MytApi::apiMytSetLangIp(container.ip, container.fname, address.trimmed());
}

QCoro::Task<ApiResult> RemoteAndroidState::grantAll(MytSimModel container)
{
    QStringList packages{MytApi::companionPackage()};
    packages << MytSimModelExt::socialApps();
    QStringList failed;
    for (const QString &package : std::as_const(packages)) {
        const ApiResult granted = co_await MytApi::apiMytGrantAll(container.ip, container.fname, package);
        if (!granted.ok)
            failed << package + QStringLiteral(": ") + granted.msg;
    }
    co_return ApiResult{failed.isEmpty(), failed.join(QLatin1Char('\n'))};
}

QCoro::Task<ApiResult> RemoteAndroidState::restartCompanion(MytSimModel container)
{
    const QString companion = MytApi::companionPackage();
    co_await MytApi::apiMytStopApp(container.ip, container.fname, companion);
    co_await QCoro::sleepFor(std::chrono::seconds(1));
    const ApiResult started = co_await MytApi::apiMytRunApp(container.ip, container.fname, companion);
    co_await QCoro::sleepFor(std::chrono::seconds(1));
    co_await MytApi::apiMytOpenAccessService(container.ip, container.fname);
    co_await MytApi::apiMytResloution(container.ip, container.fname);
    co_return started;
}

QCoro::Task<ApiResult> RemoteAndroidState::openWindow(MytSimModel container)
{
    co_return co_await MytSimModelExt::launchWindow(container.ip, container.fname);
}
