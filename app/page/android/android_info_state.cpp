// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_info_state.h"

#include "api/android_api.h"
#include "api/android_sync.h"
#include "api/im_api.h"
#include "util/store/settings.h"

AndroidInfoState::AndroidInfoState(qint64 phoneId, QObject *parent)
    : QObject(parent)
    , m_id(phoneId)
{
}

AndroidInfoState::~AndroidInfoState() = default;

std::optional<AndroidModel> AndroidInfoState::phone() const
{
    return AndroidSync::phone(m_id);
}

QCoro::Task<bool> AndroidInfoState::lookUpProxy()
{
    const std::optional<AndroidModel> known = phone();
    if (!known)
        co_return false;
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<ProxyModel> found = co_await AndroidExt::getProxy(*known);
    if (alive.expired())
        co_return false;
    m_proxy = found;
    co_return true;
}

QCoro::Task<ApiResult> AndroidInfoState::setTaskRun(bool on)
{
    co_return co_await ImApi::apiAndroidTaskRunToggle(m_id, on);
}

QCoro::Task<AndroidNotice> AndroidInfoState::start(AndroidModel phone)
{
    co_return co_await AndroidExt::launchAndroid(std::move(phone));
}

QCoro::Task<ApiResult> AndroidInfoState::pauseTasks()
{
    co_return co_await ImApi::apiAndroidTaskRunToggle(m_id, false);
}

QCoro::Task<AndroidNotice> AndroidInfoState::stop(AndroidModel phone)
{
    co_return co_await AndroidExt::stopAndroid(std::move(phone));
}

QCoro::Task<ApiResult> AndroidInfoState::reconnect()
{
    co_return co_await DeviceApi::apiReconnection(m_id);
}

QCoro::Task<> AndroidInfoState::reread(qint64 age)
{
    co_await AndroidSync::androidChange(m_id, age);
}

QCoro::Task<ApiResult> AndroidInfoState::remove()
{
    const QList<qint64> ids{m_id};
    co_return co_await DeviceApi::apiAndroidDel(ids);
}

QCoro::Task<> AndroidInfoState::afterRemoval()
{
    Settings::managerDeviceSaveSel.set(0);
    co_await AndroidSync::syncAllAndroidDevice(1);
}

QCoro::Task<AndroidNotice> AndroidInfoState::updateCamera(QString source, AndroidCamera::Chooser chooser)
{
    const std::optional<AndroidModel> known = phone();
    if (!known)
        co_return AndroidNotice{};
    co_return co_await AndroidCamera::updateCamera(*known, std::move(source), std::move(chooser));
}
