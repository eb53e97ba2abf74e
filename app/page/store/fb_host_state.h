// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

// What the Facebook account cards do without a window: the refresh that synchronises the
// browser devices again, one at a time. A state deleted while its refresh waits is left as it
// was; the synchronisation still ends.
class FbHostState : public QObject
{
    Q_OBJECT
public:
    explicit FbHostState(QObject *parent = nullptr);
    ~FbHostState() override;

    bool refreshing() const { return m_refreshing; }
    // The synchronisation's answer (answers up to 60 s old will do); nothing while another
    // refresh runs.
    QCoro::Task<std::optional<ApiResult>> refresh();

private:
    bool m_refreshing = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
