// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/manager_model.h"
#include "model/select_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

// One computer of the device manager list.
struct ManagerRow : SelectModel
{
    ManagerModel manager;
    bool local = false; // this computer
};

// The device manager: the account's computers that run this application as device manager, with
// their online state, this computer marked. Opening it shows the stored list at once and then
// synchronises it with the back-end; refresh synchronises again, "Log" opens the log folder, and the
// force restore brings the browser devices of this computer in step with their local profiles again.
class ManagerBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit ManagerBoxPage(QWidget *parent = nullptr);

    ListPage<ManagerRow> *list() const { return m_list; }

    // The columns of the list (also what an export of it writes).
    static QList<Column<ManagerRow>> columns();

    // The force restore of the browsers, then the list read again.
    QCoro::Task<> forceRestore();

private:
    ListPage<ManagerRow> *m_list;
};
