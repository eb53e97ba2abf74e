// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_maintain_state.h"

#include "api/android_api.h"

AndroidMaintainState::AndroidMaintainState(QString command, qint64 phoneId, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
    , m_phoneId(phoneId)
{
}

AndroidMaintainState::~AndroidMaintainState() = default;

qint64 AndroidMaintainState::daysOf(const QString &text)
{
    bool ok = false;
    const qint64 days = text.trimmed().toLongLong(&ok);
    return ok ? days : 0;
}

QCoro::Task<std::optional<ApiResult>> AndroidMaintainState::submit(QString days)
{
    if (m_busy)
        co_return std::nullopt;
    m_busy = true;
    const std::weak_ptr<int> alive = m_alive;
    const ApiResult answer =
        co_await DeviceApi::apiAutoMaintain(m_command, m_country ? m_country->id : 0, daysOf(days), m_phoneId);
    if (!alive.expired())
        m_busy = false;
    co_return answer;
}
