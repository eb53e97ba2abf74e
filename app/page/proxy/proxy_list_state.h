// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>

// What the proxy pool screen knows and does without a window: the group filter and the calls of
// its tool bar. A page read while the state is deleted comes back whole; the filter narrows only
// what a state still there asked for.
class ProxyListState : public QObject
{
    Q_OBJECT
public:
    explicit ProxyListState(QObject *parent = nullptr);
    ~ProxyListState() override;

    // The group the shown page is narrowed to; 0: all.
    qint64 group() const { return m_group; }
    void setGroup(qint64 id) { m_group = id; }

    // One page of the pool; the filter narrows the fetched page only, so the count stays the
    // whole pool's.
    QCoro::Task<ApiPage<ProxyModel>> fetch(int page, int pageSize, int cacheAge);
    static QCoro::Task<ApiResult> remove(QList<qint64> ids);
    // Files the proxies into the group one after another (unticked), then reads the groups again.
    static QCoro::Task<> fileInto(QList<ProxyModel> rows, qint64 group);

private:
    qint64 m_group = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
