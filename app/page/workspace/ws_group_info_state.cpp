// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_group_info_state.h"

#include "api/whatsapp_api.h"
#include "util/store/boxes.h"
#include "ws_host_sync.h"

#include <QJsonDocument>
#include <QJsonObject>

WsGroupInfoState::WsGroupInfoState(qint64 routeDevice, QString groupKey, QObject *parent)
    : QObject(parent)
    , m_routeDevice(routeDevice)
    , m_key(std::move(groupKey))
{
}

WsGroupInfoState::~WsGroupInfoState() = default;

QCoro::Task<bool> WsGroupInfoState::loadMembers(qint64 cacheAge)
{
    const auto group = Boxes::chatGroups().find(m_key);
    if (!group)
        co_return false;
    const std::weak_ptr<int> alive = m_alive;
    const ApiValue<QList<ChatGroupMemberModel>> members =
        co_await WhatsappApi::apiChatGroupMemberList(group->id, cacheAge);
    if (alive.expired() || !members.ok)
        co_return false;
    m_members = members.value;
    co_return true;
}

bool WsGroupInfoState::canSyncMembers() const
{
    const auto group = Boxes::chatGroups().find(m_key);
    return group && !group->oid.isEmpty();
}

QCoro::Task<ApiValue<qint64>> WsGroupInfoState::syncMembers() const
{
    const auto group = Boxes::chatGroups().find(m_key);
    if (!group || group->oid.isEmpty())
        co_return ApiValue<qint64>{};
    const QString config =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("oid"), group->oid}}).toJson(QJsonDocument::Compact));
    co_return co_await WsDeviceTasks::queue(m_routeDevice, QStringLiteral("WS_GROUP_MEMBER_SYNC"),
                                                   QStringLiteral("同步群组用户信息"), config);
}
