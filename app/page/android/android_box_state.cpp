// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_box_state.h"

#include "android_list_filter.h"
#include "api/android_sync.h"
#include "api/label_api.h"
#include "generated/l10n.h"
#include "service/box/box_list.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

AndroidBoxState::AndroidBoxState(QObject *parent)
    : QObject(parent)
{
}

AndroidBoxState::~AndroidBoxState() = default;

QList<qint64> AndroidBoxState::listed() const
{
    return AndroidListFilter::stored(m_search).listed(AndroidKeys::androidIds.get(), AndroidSync::phone);
}

QList<AndroidBoxState::Choice> AndroidBoxState::choices(Filter filter)
{
    QList<Choice> out;
    switch (filter) {
    case Filter::Box:
        out.append({S::selAll(), QString(), &S::selAll});
        for (const QString &ip : BoxList::addresses())
            out.append({ip, ip});
        break;
    case Filter::Seat:
        out.append({S::all(), QStringLiteral("ALL"), &S::all});
        for (int i = 1; i <= 12; ++i)
            out.append({QString::number(i), QString::number(i)});
        break;
    case Filter::Label:
        out.append({S::selAll(), qint64(0), &S::selAll});
        for (const LabelModel &label : AndroidExt::labels())
            out.append({label.name, label.id});
        break;
    }
    return out;
}

void AndroidBoxState::choose(Filter filter, const std::optional<QVariant> &picked)
{
    switch (filter) {
    case Filter::Box:
        AndroidKeys::boxSel.set(picked.value_or(QString()).toString());
        break;
    case Filter::Seat:
        if (picked)
            AndroidKeys::sortSel.set(picked->toString());
        break;
    case Filter::Label:
        AndroidKeys::labelSel.set(picked.value_or(qint64(0)).toLongLong());
        break;
    }
}

qint64 AndroidBoxState::company()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? user->id : 0;
}

void AndroidBoxState::open()
{
    []() -> QCoro::Task<> { co_await AndroidSync::syncAllAndroidDevice(300); }();
    LabelApi::labels.list();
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
