// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_box_state.h"

#include "android_list_filter.h"

#include "api/android_sync.h"
#include "api/label_api.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

AndroidBoxState::AndroidBoxState(QObject *parent)
    : QObject(parent)
{
}

AndroidBoxState::~AndroidBoxState() = default;

QList<qint64> AndroidBoxState::listed() const
{
    return AndroidListFilter::stored(m_search).listed(AndroidKeys::androidIds.get(), AndroidSync::phone);
}

qint64 AndroidBoxState::company()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? user->id : 0;
}

void AndroidBoxState::open()
{
    []() -> QCoro::Task<> { co_await AndroidSync::syncAllAndroidDevice(300); }();
    LabelApi::apiLabelList();
}

QCoro::Task<ApiResult> AndroidBoxState::refresh()
{
    co_return co_await AndroidSync::syncAllAndroidDevice(5);
}

std::optional<ManagerModel> AndroidBoxState::hereManager()
{
    return AndroidBatch::hereManager(Boxes::managers().all(), Tools::getDeviceId(), company());
}

QCoro::Task<AndroidBatch::Count> AndroidBoxState::resetManager(QList<AndroidModel> phones, ManagerModel here)
{
    co_return co_await AndroidBatch::resetManager(std::move(phones), std::move(here));
}

QCoro::Task<AndroidBatch::Count> AndroidBoxState::setLabel(QList<AndroidModel> phones, qint64 labelId)
{
    co_return co_await AndroidBatch::setLabel(std::move(phones), labelId);
}

QCoro::Task<AndroidNotice> AndroidBoxState::deletePhones(QList<AndroidModel> phones)
{
    co_return co_await AndroidBatch::deletePhones(std::move(phones));
}
