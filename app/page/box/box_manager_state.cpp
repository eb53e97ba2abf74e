// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_manager_state.h"

#include "api/android_api.h"
#include "box_create_state.h"
#include "generated/l10n.h"
#include "service/box/box_list.h"
#include "service/box/box_settings.h"
#include "service/box/myt_api.h"
#include "service/box/myt_sim_ext.h"
#include "util/net/local_ip.h"

#include <QPointer>

QString BoxManagerState::entry(const MytSimModel &sim)
{
    return sim.ip + QStringLiteral("||") + sim.fname;
}

QStringList BoxManagerState::positions()
{
    return BoxSettings::mipIndexs.get().split(QLatin1Char(','));
}

void BoxManagerState::togglePosition(int position)
{
    QStringList list = positions();
    list.removeAll(QString());
    const QString text = QString::number(position);
    if (list.contains(text))
        list.removeAll(text);
    else
        list.append(text);
    BoxSettings::mipIndexs.set(list.join(QLatin1Char(',')));
}

void BoxManagerState::tick(const MytSimModel &sim, bool on)
{
    const QString e = entry(sim);
    if (on && !selection.contains(e))
        selection.append(e);
    if (!on)
        selection.removeAll(e);
    Q_EMIT changed();
}

void BoxManagerState::tickAll(bool on)
{
    selectAll = on;
    selection.clear();
    if (on)
        for (const MytSimModel &sim : containers)
            selection.append(entry(sim));
    Q_EMIT changed();
}

QList<MytSimModel> BoxManagerState::previews() const
{
    QList<MytSimModel> out;
    for (const MytSimModel &sim : containers)
        if (sim.open && ticked(sim))
            out.append(sim);
    return out;
}

QCoro::Task<> BoxManagerState::checkOnline()
{
    QPointer<BoxManagerState> self(this);
    const QString local = co_await Tools::getLocalIp();
    if (!self)
        co_return;
    localAddress = local;
    const QStringList boxes = BoxList::addresses();
    const auto map = online;
    auto changedNow = [self] {
        if (self)
            Q_EMIT self->changed();
    };
    co_await BoxList::checkOnline(boxes, map, changedNow);
}

QCoro::Task<> BoxManagerState::refreshDevice()
{
    QPointer<BoxManagerState> self(this);
    selection.clear();
    const QString box = BoxSettings::mipSel.get();
    const QStringList wanted = positions();
    if (box.isEmpty()) {
        containers.clear();
        Q_EMIT changed();
        co_return;
    }
    const QList<MytSimModel> list = co_await MytSimModelExt::scanSimDevice(box);
    if (!self)
        co_return;
    containers.clear();
    for (const MytSimModel &sim : list)
        if (wanted.contains(sim.number))
            containers.append(sim);
    Q_EMIT changed();
}

QCoro::Task<> BoxManagerState::getLocals()
{
    QPointer<BoxManagerState> self(this);
    const QStringList found = co_await Tools::getLocalIps();
    if (!self)
        co_return;
    addresses = found;
    co_await Tools::getLocalIp();
    if (self)
        Q_EMIT self->changed();
}

QCoro::Task<ApiResult> BoxManagerState::launch(MytSimModel sim, bool starting)
{
    QPointer<BoxManagerState> self(this);
    // A single start or stop is logged under this computer's LAN address as the last online
    // check read it (empty before the first check ends); the batch actions log the box's address.
    SimLaunchModel line;
    line.ip = localAddress;
    line.num = sim.number;
    line.name = sim.name;
    line.at = MytSimModelExt::nowSeconds();
    line.action = starting ? QStringLiteral("Launch Start") : QStringLiteral("Stop Start");
    MytSimModelExt::addLaunchLine(line);
    ApiResult result;
    if (starting)
        result = co_await MytSimModelExt::startByOrigin(sim.ip, sim.number, sim.fname);
    else
        result = co_await MytSimModelExt::stopByOrigin(sim.ip, sim.number, sim.fname);
    line.at = MytSimModelExt::nowSeconds();
    line.action = starting ? QStringLiteral("Launch End") : QStringLiteral("Stop End");
    line.msg = result.msg;
    line.statue = result.ok ? 1 : 2;
    MytSimModelExt::addLaunchLine(line);
    if (self)
        self->refreshDevice();
    co_return result;
}

QCoro::Task<ApiResult> BoxManagerState::start(MytSimModel sim)
{
    co_return co_await launch(sim, true);
}

QCoro::Task<ApiResult> BoxManagerState::stop(MytSimModel sim)
{
    co_return co_await launch(sim, false);
}

QCoro::Task<ApiResult> BoxManagerState::rename(MytSimModel sim, QString name)
{
    QPointer<BoxManagerState> self(this);
    // The short name is the third "_" part: a name with "_" (or anything but letters and digits)
    // would no longer match its phone.
    if (!BoxCreateRules::validName(name))
        co_return ApiResult{false, S::androidNameFormat()};
    const QStringList parts = sim.fname.split(QLatin1Char('_'));
    if (parts.size() < 2)
        co_return ApiResult{false, QString()};
    const QString renamed = parts.at(0) + QLatin1Char('_') + parts.at(1) + QLatin1Char('_') + name;
    const ApiResult result = co_await MytApi::apiMytRename(sim.ip, sim.fname, renamed);
    if (!result.ok)
        co_return result;
    ApiResult phoneResult{true, QString()};
    if (const std::optional<AndroidModel> phone = MytSimModelExt::hasBindModel(sim)) {
        DeviceApi::TargetChange change = DeviceApi::TargetChange::of(*phone);
        change.name = name;
        phoneResult = co_await DeviceApi::apiAndroidModTarget(change);
    }
    if (self)
        co_await self->refreshDevice();
    // The box renamed the container; a phone the back-end did not rename is reported.
    co_return phoneResult;
}
