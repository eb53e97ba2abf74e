// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the task queue of the demo browser device, the log of one of its tasks and
// the settings form of the demo's largest task kind in the application's window against the
// stand-in, and saves a picture of each into the folder in MV_SHOT_DIR (default: the working
// folder). Run it on a display.
#include "api/task_api.h"
#include "hall_shot.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/routes/screen_registry.h"
#include "page/task/device_queue_page.h"
#include "page/task/task_editor_page.h"
#include "page/task/task_log_page.h"
#include "page/task/task_screens.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

using TaskShot = HallTest::HallShot;

TEST_F(TaskShot, Save)
{
    openHall();
    QList<QJsonObject> &queue = server->state().tables[QStringLiteral("queue_tasks")];
    const QStringList commands{QStringLiteral("DEZE_FACEBOOK_SEND"), QStringLiteral("DEZE_FACEBOOK_LIKE"),
                               QStringLiteral("WS_SYNC_CONTACT")};
    for (int i = 0; i < 24; ++i)
        queue << QJsonObject{{QStringLiteral("id"), 100 + i},
                             {QStringLiteral("uid"), 1001},
                             {QStringLiteral("device_id"), 301},
                             {QStringLiteral("target"), 2},
                             {QStringLiteral("status"), i % 6},
                             {QStringLiteral("logs"), i % 4},
                             {QStringLiteral("task_cmd"), commands.at(i % 3)},
                             {QStringLiteral("remark"), QStringLiteral("Spring greetings %1").arg(i + 1)},
                             {QStringLiteral("create_at"), 1767225600 + i * 600},
                             {QStringLiteral("next_start_at"), i % 2 ? 1767229200 + i * 600 : 0},
                             {QStringLiteral("start_at"), i % 6 >= 1 ? 1767229300 + i * 600 : 0},
                             {QStringLiteral("stop_at"), i % 6 >= 2 ? 1767229500 + i * 600 : 0}};
    router->push(QStringLiteral("/browser/301/browser_deze_tasks"));
    DeviceQueuePage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = view->findChild<DeviceQueuePage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.size() >= 24; }));
    page->list()->state().items[1].selected = true;
    page->list()->state().redraw();
    saveFile(QStringLiteral("device_queue.png"), std::chrono::milliseconds(400));

    // The log of the ticked task: short lines, long ones that wrap and scroll inside their boxes,
    // one without a text.
    QList<QJsonObject> &logs = server->state().tables[QStringLiteral("task_logs")];
    for (int i = 0; i < 12; ++i)
        logs << QJsonObject{{QStringLiteral("id"), QStringLiteral("6f1c%1").arg(i, 4, 10, QLatin1Char('0'))},
                            {QStringLiteral("qid"), page->list()->state().items[1].id},
                            {QStringLiteral("msg"), i == 5 ? QString()
                                                    : i % 3 == 1
                                                        ? QStringLiteral("Opened the chat of contact %1 and sent the "
                                                                         "greeting; waiting for the page. ")
                                                              .arg(i)
                                                              .repeated(4)
                                                        : QStringLiteral("Step %1 done").arg(i + 1)},
                            {QStringLiteral("create_at"), 1767229300 + i * 37}};
    page->list()->actionButtons().at(4)->click(); // Log
    TaskLogPage *log = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (log = qobject_cast<TaskLogPage *>(page->currentWidget())) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return log->state().items.size() == 12; }));
    saveFile(QStringLiteral("task_log.png"), std::chrono::milliseconds(400));
    log->findChild<QPushButton *>(QStringLiteral("Link"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));
    // The log of a task without lines.
    page->list()->state().items[1].selected = false;
    page->list()->state().items[2].selected = true;
    page->list()->state().redraw();
    page->list()->actionButtons().at(4)->click();
    ASSERT_TRUE(waitUntil([&] { return (log = qobject_cast<TaskLogPage *>(page->currentWidget())) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return log->state().loadsStarted() > 0; }));
    saveFile(QStringLiteral("task_log_empty.png"), std::chrono::milliseconds(600));
    log->findChild<QPushButton *>(QStringLiteral("Link"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));

    // The task kind picker the queue's Add opens.
    const auto savePicker = [&](const QString &file) {
        PickerView *picker = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (picker = view->findChild<PickerView *>()) != nullptr; }));
        ASSERT_TRUE(waitUntil([&] { return picker->table()->model() && picker->table()->model()->rowCount() > 0; }));
        saveFile(file, std::chrono::milliseconds(400));
        QPointer<PickerView> open(picker);
        picker->cancelButton()->click();
        ASSERT_TRUE(waitUntil([&] { return open.isNull(); }));
    };
    page->list()->actionButtons().at(0)->click();
    savePicker(QStringLiteral("task_kind_picker.png"));

    const ApiValue<TaskModel> kind = run(TaskApi::apiTaskDetail(QStringLiteral("DEZE_FACEBOOK_SEND")));
    ASSERT_TRUE(kind.ok) << kind.msg.toStdString();
    page->openEditor(TaskEditorPage::commonTask(kind.value, 1001, 301, 2,
                                                QStringLiteral(R"({"text":"Hello!\nSpring is here.","country":2,"browsers":[301]})")));
    saveFile(QStringLiteral("task_settings_form.png"), std::chrono::milliseconds(1300));
    for (QScrollArea *scroll : view->findChildren<QScrollArea *>())
        if (scroll->isVisible())
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    saveFile(QStringLiteral("task_settings_form_pickers.png"), std::chrono::milliseconds(300));

    // The browser device picker a selection item of the form opens.
    for (QAbstractButton *b : view->findChildren<QAbstractButton *>())
        if (b->property("item").toString() == QLatin1String("browsers") && b->isVisible()) {
            b->click();
            break;
        }
    savePicker(QStringLiteral("browser_device_picker.png"));
}

} // namespace
