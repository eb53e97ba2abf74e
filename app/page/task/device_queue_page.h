// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/queue_task_model.h"
#include "util/view/list_page.h"

#include <QStackedWidget>

#include <functional>
#include <memory>

// What tells the two device queue screens apart: a browser device's and an Android phone's.
struct DeviceQueueKind
{
    std::function<QCoro::Task<ApiPage<CompanyQueueTaskModel>>(qint64 device, qint64 page)> list;
    qint64 target = 0; // the target kind of new tasks: 1 phone, 2 browser device
    // The platform target code the task-kind picker lists for the device (0: all).
    std::function<qint64(qint64 device)> kindTarget;
    QSize pickerSize;

    static DeviceQueueKind browser();
    static DeviceQueueKind android();
};

// The queue of one device, 300 tasks to a page: add, change, stop, restart, log, refresh and
// delete. Editors and the log open over the list and go when they close.
class DeviceQueuePage : public QStackedWidget
{
    Q_OBJECT

public:
    DeviceQueuePage(DeviceQueueKind kind, qint64 deviceId, QWidget *parent = nullptr);

    ListPage<CompanyQueueTaskModel> *list() const { return m_list; }
    qint64 deviceId() const { return m_device; }

    QCoro::Task<> load();
    QCoro::Task<> add();
    void change();
    QCoro::Task<> stopOrRestart(bool stop);
    void log();
    QCoro::Task<> remove();

    // Shows a page over the list until it reports that it has finished; a true result reloads.
    void push(QWidget *page);

private:
    DeviceQueueKind m_kind;
    qint64 m_device = 0;
    ListPage<CompanyQueueTaskModel> *m_list = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
