// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// What the panel of one group knows and does, without a window: the group's members as last read
// and the device's read of them. A read that waits finds the object gone when it was deleted
// meanwhile and changes nothing.
class WsGroupInfoState : public QObject
{
    Q_OBJECT
public:
    // routeDevice: the account the panel was opened for, which the member read is queued on.
    WsGroupInfoState(qint64 routeDevice, QString groupKey, QObject *parent = nullptr);
    ~WsGroupInfoState() override;

    const QString &key() const { return m_key; }
    const QList<ChatGroupMemberModel> &members() const { return m_members; }

    // Reads the members of the stored group; answers whether they were read and kept (false
    // without a stored group).
    QCoro::Task<bool> loadMembers(qint64 cacheAge);
    // Whether the device can be asked to read the members: the group is stored with its id on
    // WhatsApp.
    bool canSyncMembers() const;
    // Queues the device's read of the members; refused without the group's id on WhatsApp.
    QCoro::Task<ApiValue<qint64>> syncMembers() const;

private:
    qint64 m_routeDevice;
    QString m_key;
    QList<ChatGroupMemberModel> m_members;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
