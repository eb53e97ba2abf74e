// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_batch.h"

#include "api/android_api.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/list/page_interface.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

namespace AndroidBatch {
namespace {

void tally(Count &count, const ApiResult &result)
{
    if (result.ok) {
        ++count.sent;
        return;
    }
    ++count.failed;
    if (count.firstError.isEmpty())
        count.firstError = result.msg;
}

} // namespace

AndroidNotice Count::notice() const
{
    if (failed == 0)
        return {AndroidNotice::Ok, S::success()};
    QString text = QStringLiteral("%1 %2/%3").arg(S::fail()).arg(failed).arg(failed + sent);
    if (!firstError.isEmpty())
        text += QStringLiteral(": ") + firstError;
    return {AndroidNotice::Fail, text};
}

std::optional<ManagerModel> hereManager(const QList<ManagerModel> &managers, const QString &hereUuid, qint64 uid)
{
    for (const ManagerModel &m : managers)
        if (m.uuid == hereUuid && m.uid == uid)
            return m;
    return std::nullopt;
}

QCoro::Task<Count> resetManager(QList<AndroidModel> chosen, ManagerModel here)
{
    Count count;
    for (const AndroidModel &phone : std::as_const(chosen)) {
        if (phone.managerId == 0) {
            ++count.skipped;
            continue;
        }
        DeviceApi::TargetChange change = DeviceApi::TargetChange::of(phone);
        change.managerId = here.id;
        tally(count, co_await DeviceApi::apiAndroidModTarget(change));
    }
    co_await AndroidSync::syncAllAndroidDevice(5);
    co_return count;
}

QCoro::Task<Count> setLabel(QList<AndroidModel> chosen, qint64 labelId)
{
    Count count;
    for (const AndroidModel &phone : std::as_const(chosen)) {
        AndroidModel changed = AndroidSync::phone(phone.id).value_or(phone);
        changed.label = labelId;
        if (AndroidSync::phone(phone.id))
            Boxes::phones().put(phone.id, changed);
        const DeviceApi::TargetChange change = DeviceApi::TargetChange::of(changed);
        tally(count, co_await DeviceApi::apiAndroidModTarget(change));
    }
    co_await AndroidSync::syncAllAndroidDevice(5);
    co_return count;
}

QCoro::Task<AndroidNotice> deletePhones(QList<AndroidModel> chosen)
{
    const ApiResult result = co_await DeviceApi::apiAndroidDel(ListRows::ids(chosen));
    co_await AndroidSync::syncAllAndroidDevice(1);
    co_return result.ok ? AndroidNotice{AndroidNotice::Ok, S::success()}
                        : AndroidNotice{AndroidNotice::Fail, result.msg};
}

QCoro::Task<Count> assignProxies(QList<qint64> phoneIds, QList<qint64> targetIds, QList<qint64> preIds)
{
    Count count;
    for (qsizetype i = 0; i < phoneIds.size(); ++i) {
        const qint64 target = targetIds.isEmpty() ? 0 : targetIds.at(i % targetIds.size());
        const QString pre = preIds.isEmpty() ? QString() : QString::number(preIds.at(i % preIds.size()));
        const qint64 id = phoneIds.at(i);
        if (!AndroidSync::phone(id)) {
            ++count.skipped;
            continue;
        }
        const ApiPage<AndroidAppModel> apps = co_await DeviceApi::apiAppList(id, 0);
        if (!apps.ok) {
            tally(count, ApiResult{false, apps.msg});
            continue;
        }
        DeviceApi::ProxyApps body{target != 0, {}, target, pre};
        for (const AndroidAppModel &app : apps.list)
            if (app.proxy)
                body.appIds << app.id;
        tally(count, co_await DeviceApi::apiAndroidModProxyApps(id, body));
    }
    co_await AndroidSync::syncAllAndroidDevice(5);
    co_return count;
}

} // namespace AndroidBatch
