// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>

// What the account panel asks of its device, without a window.
class WsAccountInfoState : public QObject
{
    Q_OBJECT
public:
    explicit WsAccountInfoState(qint64 device, QObject *parent = nullptr);

    qint64 device() const { return m_device; }
    // Queues a read of the account on the device and, once queued, wakes the device's robot for
    // it; answers whether the read was queued. The robot is woken whatever became of the object.
    QCoro::Task<ApiResult> readAgain() const;

private:
    qint64 m_device;
};
