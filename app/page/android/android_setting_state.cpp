// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_setting_state.h"

#include "api/android_sync.h"
#include "api/label_api.h"
#include "generated/l10n.h"
#include "service/box/myt_sim_ext.h"
#include "util/net/local_ip.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

AndroidSettingState AndroidSettingState::of(const AndroidModel &phone, QList<ManagerModel> managers, QString here)
{
    AndroidSettingState s;
    s.phoneId = phone.id;
    s.phone = phone;
    s.target = phone.target;
    s.kind = phone.managerId != 0 ? Kind::Box : Kind::Phone;
    s.managerId = phone.managerId;
    s.managers = std::move(managers);
    s.here = std::move(here);
    s.label = phone.label;
    s.name = phone.name;
    s.address = phone.mip;
    s.seat = QString::number(phone.mnum);
    return s;
}

void AndroidSettingState::setKind(Kind k)
{
    kind = k;
    if (k != Kind::Box || managerId != 0)
        return;
    for (const ManagerModel &m : std::as_const(managers))
        if (m.uuid == here) {
            managerId = m.id;
            return;
        }
}

QString AndroidSettingState::managerFace() const
{
    if (managerId == 0)
        return S::unControl();
    for (const ManagerModel &m : managers)
        if (m.id == managerId)
            return m.host;
    return S::unHnowControl();
}

QString AndroidSettingState::managerEntry(const ManagerModel &m) const
{
    return QStringLiteral("[%1]%2").arg(m.uuid == here ? S::localDevice() : S::remoteDevice(), m.host);
}

DeviceApi::TargetChange AndroidSettingState::change() const
{
    const bool box = kind == Kind::Box;
    bool parsed = false;
    const qint64 number = seat.toLongLong(&parsed);
    return {phoneId, target, name, box ? managerId : 0, label, box ? address : QString(), box && parsed ? number : 0};
}

AndroidSettingWork::AndroidSettingWork(QObject *parent)
    : QObject(parent)
{
}

AndroidSettingWork::~AndroidSettingWork() = default;

void AndroidSettingWork::choose(qsizetype row)
{
    if (row < 0 || row >= m_found.size())
        return;
    m_state.name = m_found.at(row).name;
    m_state.seat = m_found.at(row).number;
}

QCoro::Task<std::optional<QString>> AndroidSettingWork::lookUpLabel()
{
    const qint64 wanted = m_state.label;
    if (wanted == 0)
        co_return std::nullopt;
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<LabelModel> labels = co_await LabelApi::labels.list(1, 10000, 10);
    // A label chosen meanwhile stays as chosen: the answer names only the label it was asked for.
    if (alive.expired() || m_state.label != wanted)
        co_return std::nullopt;
    if (labels.ok)
        for (const LabelModel &label : labels.list)
            if (label.id == wanted)
                co_return label.name;
    co_return std::nullopt;
}

QCoro::Task<bool> AndroidSettingWork::scan(QString address, QString filter)
{
    const std::weak_ptr<int> alive = m_alive;
    const QList<MytSimModel> listed = co_await MytSimModelExt::scanSimDevice(address);
    if (alive.expired())
        co_return false;
    m_found.clear();
    for (const MytSimModel &c : listed)
        if (filter.isEmpty() || c.name.contains(filter))
            m_found << c;
    co_return true;
}

QCoro::Task<> AndroidSettingWork::findBoxes()
{
    co_await Tools::autoFindServer();
}

QCoro::Task<ApiResult> AndroidSettingWork::save()
{
    co_return co_await DeviceApi::apiAndroidModTarget(m_state.change());
}

QCoro::Task<> AndroidSettingWork::reread(qint64 phoneId)
{
    co_await AndroidSync::androidChange(phoneId, 0);
}

bool AndroidSettingWork::readPhone()
{
    m_state.phone = AndroidSync::phone(m_state.phoneId);
    return m_state.phone.has_value();
}
