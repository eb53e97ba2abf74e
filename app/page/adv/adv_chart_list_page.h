// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/adv_models.h"

#include <QCoro/QCoroTask>

#include <memory>

class AdvChartImportState;

// The statistics tab of the agent centre: one sub-account's rows, 50 a page, with the import of a
// workbook for that sub-account, its template and the delete of rows.
class AdvChartListProxyPage : public ListPage<AdvChartModel>
{
public:
    explicit AdvChartListProxyPage(qint64 owner, QWidget *parent = nullptr);

    qint64 owner() const { return m_owner; }
    // The buttons' work.
    QCoro::Task<> importWorkbook();
    QCoro::Task<> removeTicked();
    void download();
    // How many rows the last import stored; -1 before one ended.
    int lastImported() const;

private:
    qint64 m_owner;
    AdvChartImportState *m_import = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
