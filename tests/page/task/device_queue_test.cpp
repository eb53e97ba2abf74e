// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/cell_text_boxes.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_dialog.h"
#include "kit/theme/theme.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "model/task_ext.h"
#include "page/task/browser_add_task.h"
#include "page/task/device_queue_page.h"
#include "page/task/task_common_config.h"
#include "page/task/task_editor_page.h"
#include "page/task/task_log_page.h"
#include "language_switch.h"
#include "signed_in_fixture.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

// The "send" task kind as the back-end lists it; each test adds the texts and items it needs.
TaskModel sendKind()
{
    TaskModel kind;
    kind.id = 5;
    kind.cmd = QStringLiteral("DEZE_FACEBOOK_SEND");
    return kind;
}

class DeviceQueue : public SignedIn<ApiFixture>
{
protected:
    void TearDown() override
    {
        page.reset();
        SignedIn::TearDown();
    }

    QList<QJsonObject> &queue() { return server->state().tables[QStringLiteral("queue_tasks")]; }
    qint64 status(qint64 id)
    {
        for (const QJsonObject &row : queue())
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return row.value(QStringLiteral("status")).toInteger();
        return -1;
    }

    void seed(qint64 device, qint64 target, int count)
    {
        for (int i = 0; i < count; ++i)
            queue() << QJsonObject{{QStringLiteral("id"), 5000 + i},
                                   {QStringLiteral("uid"), 1001},
                                   {QStringLiteral("device_id"), device},
                                   {QStringLiteral("target"), target},
                                   {QStringLiteral("status"), i % 8},
                                   {QStringLiteral("task_cmd"), QStringLiteral("DEZE_FACEBOOK_LIKE")},
                                   {QStringLiteral("extra"), QStringLiteral(R"([{"name":"link","index":0,"ui_type":"input","def":"","show":true,"post":true}])")},
                                   {QStringLiteral("config"), QJsonObject{{QStringLiteral("link"), QString::number(i)}}},
                                   {QStringLiteral("remark"), QStringLiteral("task %1").arg(i)}};
    }

    DeviceQueuePage *open(DeviceQueueKind kind, qint64 device)
    {
        page = std::make_unique<DeviceQueuePage>(std::move(kind), device);
        page->resize(1400, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/task/browser_dmt/list/%1/1/300").arg(device))
                                           || answered(QStringLiteral("/task/dmt/list/%1/1/300").arg(device)); }));
        EXPECT_TRUE(waitUntil([&] { return !page->list()->state().items.isEmpty(); }));
        return page.get();
    }

    PageInterface<CompanyQueueTaskModel> &state() { return page->list()->state(); }
    void tick(std::initializer_list<int> rows)
    {
        for (int r : rows)
            state().items[r].selected = true;
    }
    QToolButton *button(int index) { return page->list()->actionButtons().at(index); }
    enum { Add, Change, Stop, Restart, Log, Refresh, Delete };

    std::unique_ptr<DeviceQueuePage> page;
};

TEST_F(DeviceQueue, PagesOf300AndStatusTexts)
{
    seed(301, 2, 301);
    open(DeviceQueueKind::browser(), 301);
    const int total = state().total;
    EXPECT_GE(total, 301);
    EXPECT_EQ(state().items.size(), 300);
    EXPECT_EQ(state().pageCount, 2);
    const auto &model = *page->list()->model();
    bool unknownShown = false;
    for (int r = 0; r < model.rowCount(); ++r)
        unknownShown |= model.index(r, 4).data().toString() == QStringLiteral("unknown:7");
    EXPECT_TRUE(unknownShown);
    run(state().changePage(2));
    EXPECT_EQ(state().items.size(), total - 300);
}

TEST_F(DeviceQueue, SelectionWarningsAndNoRequest)
{
    seed(301, 2, 3);
    open(DeviceQueueKind::browser(), 301);
    server->clearRequests();
    button(Stop)->click();
    EXPECT_EQ(toasts.texts.value(0), S::operateSel());
    tick({0, 1});
    toasts.texts.clear();
    button(Change)->click();
    EXPECT_EQ(toasts.texts, (QStringList{S::c53(), S::selectPlugin()}));
    toasts.texts.clear();
    button(Log)->click();
    EXPECT_EQ(toasts.texts, QStringList{S::c53()});
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(page->currentWidget(), page->list());
}

TEST_F(DeviceQueue, StopRestartAndDeleteChangeTheStandIn)
{
    seed(301, 2, 5);
    open(DeviceQueueKind::browser(), 301);
    tick({0, 1});
    const qint64 a = state().items[0].id;
    const qint64 b = state().items[1].id;
    button(Stop)->click();
    ASSERT_TRUE(waitUntil([&] { return status(a) == 2 && status(b) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !state().items.isEmpty() && !state().items[0].selected
                                       && CompanyQueueTaskExt::getStatue(state().items[0]) == S::stoped(); }));
    tick({0});
    button(Restart)->click();
    ASSERT_TRUE(waitUntil([&] { return status(a) == 0; }));
    // The restart's own reload lands before the deletion is looked at, also on a busy machine.
    ASSERT_TRUE(settleRequests());

    const int before = state().items.size();
    const int total = state().total;
    tick({0, 1});
    button(Delete)->click();
    ConfirmDialog *confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(page.get())) != nullptr; }));
    EXPECT_EQ(status(a), 0) << "nothing is deleted before the confirmation";
    confirm->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return status(a) == -1 && status(b) == -1; }));
    ASSERT_TRUE(waitUntil([&] { return state().items.size() == before - 2; }));
    EXPECT_EQ(state().total, total) << "the total waits for the next load";

    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("queue down")));
    tick({0});
    toasts.texts.clear();
    button(Stop)->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("queue down")); }));
    EXPECT_EQ(state().items.size(), before - 2);
}

TEST_F(DeviceQueue, ChangeOpensTheEditorAndSavesOnlyOnSubmit)
{
    seed(401, 1, 2);
    open(DeviceQueueKind::android(), 401);
    tick({0});
    const qint64 id = state().items[0].id;
    const QString remark = state().items[0].remark;
    button(Change)->click();
    auto *editor = qobject_cast<TaskEditorPage *>(page->currentWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->startField()->text(), QStringLiteral("--"));
    editor->remarkField()->setText(QStringLiteral("renamed"));
    editor->startField()->setText(QStringLiteral("2031-02-03 08:30:15.250"));
    QLineEdit *link = editor->form()->findChild<QLineEdit *>(QStringLiteral("link"));
    link->clear();
    QTest::keyClicks(link, QStringLiteral("https://x"));
    for (const QJsonObject &row : queue()) {
        if (row.value(QStringLiteral("id")).toInteger() == id) {
            EXPECT_EQ(row.value(QStringLiteral("remark")).toString(), remark) << "nothing before Submit";
        }
    }
    run(editor->submit());
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));
    for (const QJsonObject &row : queue()) {
        if (row.value(QStringLiteral("id")).toInteger() != id)
            continue;
        EXPECT_EQ(row.value(QStringLiteral("remark")).toString(), QStringLiteral("renamed"));
        EXPECT_EQ(row.value(QStringLiteral("next_start_at")).toInteger(),
                  QDateTime(QDate(2031, 2, 3), QTime(8, 30, 16)).toSecsSinceEpoch());
        EXPECT_EQ(row.value(QStringLiteral("config")).toString(), QStringLiteral(R"({"link":"https://x"})"));
    }
}

TEST_F(DeviceQueue, NewTaskOfAKindGoesToTheQueue)
{
    open(DeviceQueueKind::browser(), 301);
    TaskModel kind;
    kind.id = 13;
    kind.cmd = QStringLiteral("DEZE_FACEBOOK_LIKE");
    kind.name = QStringLiteral("Facebook like");
    kind.extra = QStringLiteral(R"([{"name":"link","index":0,"ui_type":"input","def":"","show":true,"post":true}])");
    auto *editor = TaskEditorPage::commonTask(kind, 1001, 301, 2);
    page->openEditor(editor);
    EXPECT_EQ(editor->remarkField()->text(), kind.name);
    const int before = queue().size();
    run(editor->submit());
    ASSERT_EQ(queue().size(), before + 1);
    const QJsonObject added = queue().last();
    EXPECT_EQ(added.value(QStringLiteral("remark")).toString(), kind.name);
    EXPECT_EQ(added.value(QStringLiteral("next_start_at")).toInteger(), 0);
    EXPECT_EQ(added.value(QStringLiteral("config")).toString(), QStringLiteral("{}")) << "before the form's first report";
    EXPECT_EQ(added.value(QStringLiteral("fail_stop_queue")).toBool(), false);
    EXPECT_EQ(added.value(QStringLiteral("target")).toInteger(), 2);
    EXPECT_EQ(added.value(QStringLiteral("task_id")).toInteger(), 13);
}

TEST_F(DeviceQueue, LogShowsTheTaskLinesOfTheWholeAnswer)
{
    QList<QJsonObject> &logs = server->state().tables[QStringLiteral("task_logs")];
    for (int i = 0; i < 120; ++i)
        logs << QJsonObject{{QStringLiteral("id"), QStringLiteral("x%1").arg(i)},
                            {QStringLiteral("qid"), 5000},
                            {QStringLiteral("msg"), QStringLiteral("step %1 of the robot; ").arg(i).repeated(30)},
                            {QStringLiteral("create_at"), 0}};
    seed(301, 2, 1);
    open(DeviceQueueKind::browser(), 301);
    for (int r = 0; r < state().items.size(); ++r)
        if (state().items[r].id == 5000)
            state().items[r].selected = true;
    // The lines load under the loading overlay, which goes with the answer.
    const auto overlaid = [] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; };
    server->setFault(QStringLiteral("GET /task/cqtl/list/<task>"), Standin::Fault::held());
    button(Log)->click();
    auto *log = qobject_cast<TaskLogPage *>(page->currentWidget());
    ASSERT_TRUE(log);
    EXPECT_EQ(log->title()->text(), QStringLiteral("DEZE_FACEBOOK_LIKE"));
    EXPECT_TRUE(log->title()->isVisible()) << "the command is the page's title";
    EXPECT_EQ(log->title()->textFormat(), Qt::PlainText);
    const auto asked = [&] {
        const auto &requests = server->requests();
        return std::any_of(requests.cbegin(), requests.cend(), [&](const Standin::LoggedRequest &r) {
            return r.path == apiPath(QStringLiteral("/task/cqtl/list/5000"));
        });
    };
    ASSERT_TRUE(waitUntil(asked));
    EXPECT_TRUE(overlaid());
    server->clearFaults();
    EXPECT_EQ(server->releaseHeld(), 1);
    ASSERT_TRUE(waitUntil([&] { return log->state().total == 120; }));
    EXPECT_FALSE(overlaid());
    // Refresh is offered once, in the tool bar, and reads the lines again.
    EXPECT_TRUE(log->pager()->refreshButton()->isHidden()) << "Refresh stands in the tool bar only";
    ASSERT_EQ(log->actionButtons().size(), 1);
    EXPECT_EQ(log->actionButtons().first()->text(), S::settingFresh());
    ASSERT_TRUE(settleRequests());
    server->clearRequests();
    QTest::mouseClick(log->actionButtons().first(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/task/cqtl/list/5000")); })) << "Refresh reads the log again";
    EXPECT_EQ(log->state().pageCount, 3);
    EXPECT_EQ(log->state().items.first().id, QStringLiteral("x0"));
    EXPECT_EQ(log->model()->index(0, 3).data().toString(), QStringLiteral("--"));
    // A long line wraps in a box of its own, 450 wide at most, painted in its cell; taller than
    // the row, it scrolls inside the box and the table does not widen.
    QTableView *view = log->table()->view();
    auto content = [log](int row) { return log->model()->index(row, 2); };
    auto box = [view, &content](int row) {
        return CellTextBoxes::boxRect(view->visualRect(content(row)), CellTextBoxes::boxWidth(content(row)));
    };
    ASSERT_GT(CellTextBoxes::boxWidth(content(0)), 0);
    EXPECT_EQ(content(0).data().toString(), QStringLiteral("step 0 of the robot; ").repeated(30));
    EXPECT_LE(box(0).width(), 450);
    EXPECT_TRUE(view->visualRect(content(0)).contains(box(0)));
    EXPECT_GT(log->table()->textBoxes()->overflow(content(0)), 0);
    EXPECT_EQ(view->indexWidget(content(0)), nullptr) << "no widget per line";
    // The call names no page: the rows are the whole answer, and another page reads it again.
    EXPECT_EQ(log->state().items.size(), 120);
    EXPECT_EQ(log->state().items.last().id, QStringLiteral("x119"));
    server->clearRequests();
    run(log->state().changePage(2));
    ASSERT_TRUE(answered(QStringLiteral("/task/cqtl/list/5000")));
    for (const Standin::LoggedRequest &r : server->requests())
        EXPECT_TRUE(r.query.isEmpty()) << r.path.toStdString() << "?" << r.query.toString().toStdString();
    EXPECT_EQ(log->state().page, 2);
    EXPECT_EQ(log->state().pageCount, 3);
    EXPECT_EQ(log->state().items.size(), 120);
    EXPECT_EQ(log->state().items.first().id, QStringLiteral("x0"));
    ASSERT_GT(CellTextBoxes::boxWidth(content(119)), 0);
    EXPECT_EQ(content(119).data().toString(), QStringLiteral("step 119 of the robot; ").repeated(30));
}

// After a stop, a restart or a submitted change each kind reads its list again at its own cache
// age: a device's queue always asks the back-end, a batch job's device tasks take an answer up to
// 5 s old, the Marketplace publish tasks one up to 600 s old. Refresh asks the back-end, the
// publish tasks taking an answer up to 5 s old.
TEST_F(DeviceQueue, TheLoadAfterAnActionTakesTheKindsCacheAge)
{
    seed(301, 2, 3);
    struct Case
    {
        const char *what;
        DeviceQueueKind kind;
        int openingLoads;
        int afterAction;
        int refresh;
    };
    const Case cases[] = {{"device queue", DeviceQueueKind::browser(), 1, 0, 0},
                          {"batch job", DeviceQueueKind::job(), 2, 5, 0},
                          {"publish tasks", DeviceQueueKind::publishWaiting(), 1, 600, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The kind's own rules over the device's queue of the stand-in, each load's cache age noted.
        auto ages = std::make_shared<QList<int>>();
        DeviceQueueKind kind = c.kind;
        kind.list = [ages, list = DeviceQueueKind::browser().list](qint64, qint64 p, int age, qint64 status) {
            ages->append(age);
            return list(301, p, age, status);
        };
        page = std::make_unique<DeviceQueuePage>(std::move(kind), 301);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return ages->size() == c.openingLoads && !state().items.isEmpty(); }));
        MvTest::spin(50ms);
        ages->clear();
        tick({0});
        run(page->stopOrRestart(true));
        EXPECT_EQ(*ages, QList<int>{c.afterAction}) << "after a stop";
        ages->clear();
        run(page->load());
        EXPECT_EQ(*ages, QList<int>{c.refresh}) << "Refresh";
        page.reset();
    }
}

// The queue tables and a task's log follow a language switch while they are open: each shows the
// texts that one opened in that language shows (the log's back arrow names itself too).
TEST_F(DeviceQueue, TablesAndTheLogFollowALanguageSwitch)
{
    seed(301, 2, 3);
    CompanyQueueTaskModel task;
    task.id = 5000;
    task.taskCmd = QStringLiteral("DEZE_FACEBOOK_LIKE");
    const std::function<QWidget *()> screens[] = {
        [] { return new DeviceQueuePage(DeviceQueueKind::job(), 77); },
        [] { return new DeviceQueuePage(DeviceQueueKind::browser(), 301); },
        [task] { return new TaskLogPage(task); },
        // Selection items without texts of their own show their kind's, in the language of the
        // moment.
        [] {
            TaskModel kind = sendKind();
            kind.name = QStringLiteral("Send");
            kind.extra = QStringLiteral(
                R"([{"name":"who","index":0,"ui_type":"browser","def":0,"show":true},)"
                R"({"name":"where","index":0,"ui_type":"country","def":[],"show":true,"select_single":false}])");
            return TaskEditorPage::commonTask(kind, 1, 301, 2);
        },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

// The task-kind picker takes 0.8 of the content area; the browser screens give it 780 in width.
TEST(DeviceQueueKinds, KindPickerSize)
{
    const QSize area(1200, 800);
    EXPECT_EQ(DeviceQueueKind::android().kindPickerSize(area), QSize(960, 640));
    EXPECT_EQ(DeviceQueueKind::browser().kindPickerSize(area), QSize(780, 640));
    EXPECT_EQ(DeviceQueueKind::publishWaiting().kindPickerSize(area), QSize(780, 640));
    EXPECT_EQ(DeviceQueueKind::android().kindPickerSize(QSize()), PickerSpec<TaskModel>{}.maxSize)
        << "no content area shown: the picker's default";
}

// Another screen queues a task for a device: the editor opens as a page over it (with a back
// arrow) with the kind's form and the given settings; an unknown command is told and opens
// nothing.
TEST_F(DeviceQueue, TaskOfACommandOpensItsEditorOverTheWindow)
{
    QWidget screen;
    screen.resize(1200, 900);
    screen.show();
    const QString settings = QStringLiteral(R"({"host":"https://x.test/u1"})");
    QPointer<TaskEditorPage> editor =
        run(Tools::goBrowserAddTask(&screen, QStringLiteral("DEZE_FACEBOOK_SEND"), 301, settings));
    ASSERT_TRUE(editor);
    EXPECT_EQ(PopupDialog::of(editor), nullptr) << "a page, not a dialog";
    ASSERT_NE(editor->parentWidget(), nullptr);
    EXPECT_EQ(editor->parentWidget()->objectName(), QStringLiteral("pageRoute"));
    EXPECT_EQ(editor->workingCopy().taskCmd, QStringLiteral("DEZE_FACEBOOK_SEND"));
    EXPECT_EQ(editor->workingCopy().deviceId, 301);
    EXPECT_EQ(editor->workingCopy().target, 2);
    EXPECT_GT(editor->workingCopy().uid, 0);
    EXPECT_EQ(editor->workingCopy().config, settings);
    const int before = queue().size();
    run(editor->submit());
    EXPECT_EQ(queue().size(), before + 1);
    EXPECT_TRUE(waitUntil([&] { return editor.isNull(); })) << "the editor's page closes";

    toasts.texts.clear();
    EXPECT_EQ(run(Tools::goBrowserAddTask(&screen, QStringLiteral("NO_SUCH_COMMAND"), 301, settings)), nullptr);
    EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("no such task")});
}

// The editor's heading and description come from the back-end's task kind: shown as written.
TEST(TaskEditor, KindTextsShowAsWritten)
{
    TaskModel kind = sendKind();
    kind.name = QStringLiteral("<b>Send</b> & wait");
    kind.desc = QStringLiteral("<i>Keeps</i> to the window");
    std::unique_ptr<TaskEditorPage> editor(TaskEditorPage::commonTask(kind, 1, 301, 2));
    for (const char *name : {"PageTitle", "description"}) {
        const auto *label = editor->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
        EXPECT_EQ(label->text(), QString::fromLatin1(name) == QLatin1String("PageTitle") ? kind.name : kind.desc);
    }
}

// Under the application's style sheet the remark field, its "Remark" suffix and the start field
// stand on white, not on the page's grey.
TEST(TaskEditor, RemarkAndStartFieldsAreFilledWhite)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    std::unique_ptr<TaskEditorPage> editor(TaskEditorPage::commonTask(sendKind(), 1, 301, 2));
    editor->resize(600, 500);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    const auto whiteAt = [](QWidget *widget, QPoint at) {
        const QImage picture = widget->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        return picture.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio))) == QColor(Qt::white);
    };
    for (QLineEdit *field : {editor->remarkField(), editor->startField()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_TRUE(whiteAt(field, QPoint(field->width() / 2, 2)));
    }
    const auto *suffix = editor->findChild<QLabel *>(QStringLiteral("Muted"));
    ASSERT_NE(suffix, nullptr);
    QWidget *row = suffix->parentWidget();
    EXPECT_EQ(row, editor->remarkField()->parentWidget());
    EXPECT_TRUE(whiteAt(row, suffix->geometry().topLeft() + QPoint(1, 1)));
}

// A picker field beside the widest caption the form gives (a one-line caption keeps its width)
// stands whole within the 400-wide column, its plus button inside the page.
TEST(TaskEditor, APickerBesideAWideCaptionIsNotCut)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    TaskModel kind = sendKind();
    kind.extra = QStringLiteral(
        R"([{"name":"p","label":"Proxy country","index":2,"ui_type":"proxy","def":0,"show":true},)"
        R"({"name":"n","label":"Note","index":0,"ui_type":"input","def":"","show":true,"post":true}])");
    std::unique_ptr<TaskEditorPage> editor(TaskEditorPage::commonTask(kind, 1, 301, 2));
    editor->resize(1000, 600);
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    QWidget *form = editor->findChild<QWidget *>(QStringLiteral("TaskForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_LE(form->minimumSizeHint().width(), form->width());
    for (const char *name : {"selection_p", "paste"}) {
        SCOPED_TRACE(name);
        const auto *field = form->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        const QRect inForm(field->mapTo(form, QPoint(0, 0)), field->size());
        EXPECT_TRUE(form->rect().contains(inForm)) << inForm.right() << " " << form->width();
        QRect visible = inForm;
        for (const QWidget *w = field->parentWidget(); w && w != form; w = w->parentWidget())
            visible &= QRect(w->mapTo(form, QPoint(0, 0)), w->size());
        EXPECT_EQ(visible, inForm) << "cut by the row it stands in";
    }
}

// The start field: a date-range mark at its start, at its end the calendar (a pointer over it)
// whose chosen day becomes that day's local midnight; the editor of a queued task writes the
// milliseconds too. A dismissed calendar leaves the field as it was.
TEST(TaskEditor, TheCalendarWritesTheChosenDaysMidnight)
{
    const TaskModel kind = sendKind();
    CompanyQueueTaskModel queued;
    queued.id = 77;
    queued.taskCmd = kind.cmd;
    const struct
    {
        const char *what;
        std::function<TaskEditorPage *()> open;
        QString written;
    } cases[] = {
        {"new task", [&] { return TaskEditorPage::commonTask(kind, 1, 301, 2); }, QStringLiteral("%1 00:00:00")},
        {"queued task", [&] { return TaskEditorPage::changeCommonTask(queued); }, QStringLiteral("%1 00:00:00.000")},
    };
    const auto shownCalendar = [] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *calendar = qobject_cast<QCalendarWidget *>(widget); calendar && calendar->isVisible())
                return calendar;
        return static_cast<QCalendarWidget *>(nullptr);
    };
    const QDate today = QDate::currentDate();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TaskEditorPage> editor(c.open());
        editor->resize(600, 500);
        editor->show();
        QLineEdit *start = editor->startField();
        const auto buttonOf = [&](const char *name) {
            auto *action = start->findChild<QAction *>(QString::fromLatin1(name));
            EXPECT_NE(action, nullptr) << name;
            QToolButton *button = nullptr;
            for (QObject *shown : action ? action->associatedObjects() : QObjectList())
                if (auto *b = qobject_cast<QToolButton *>(shown))
                    button = b;
            EXPECT_NE(button, nullptr) << name;
            return button;
        };
        QToolButton *range = buttonOf("dateRange");
        QToolButton *calendarButton = buttonOf("calendar");
        ASSERT_TRUE(range && calendarButton);
        EXPECT_LT(range->geometry().center().x(), start->width() / 2) << "the date-range mark leads";
        EXPECT_GT(calendarButton->geometry().center().x(), start->width() / 2) << "the calendar ends the field";
        EXPECT_EQ(calendarButton->cursor().shape(), Qt::PointingHandCursor);

        start->findChild<QAction *>(QStringLiteral("calendar"))->trigger();
        QCalendarWidget *calendar = nullptr;
        ASSERT_TRUE(MvTest::waitUntil([&] { return (calendar = shownCalendar()) != nullptr; }));
        EXPECT_EQ(calendar->selectedDate(), today);
        EXPECT_EQ(calendar->minimumDate(), today);
        MvTest::expectLocaleFollowsASwitch(calendar);
        EXPECT_EQ(calendar->maximumDate(), QDate(3030, 1, 1));
        const QDate day = today.addDays(3);
        Q_EMIT calendar->activated(day);
        const QString written = c.written.arg(day.toString(QStringLiteral("yyyy-MM-dd")));
        EXPECT_EQ(start->text(), written);
        ASSERT_TRUE(MvTest::waitUntil([&] { return shownCalendar() == nullptr; }));

        start->findChild<QAction *>(QStringLiteral("calendar"))->trigger();
        ASSERT_TRUE(MvTest::waitUntil([&] { return (calendar = shownCalendar()) != nullptr; }));
        calendar->window()->close();
        ASSERT_TRUE(MvTest::waitUntil([&] { return shownCalendar() == nullptr; }));
        EXPECT_EQ(start->text(), written) << "dismissed: the field stays";
    }
}

// The log opens over the list on the shared stack; its back arrow returns to the list without
// reading it again. A submitted editor reads the list again.
TEST_F(DeviceQueue, SubScreensReturnToTheListAndReloadOnlyAfterAChange)
{
    seed(301, 2, 2);
    open(DeviceQueueKind::browser(), 301);
    ASSERT_TRUE(settleRequests());
    tick({0});
    button(Log)->click();
    QPointer<TaskLogPage> log = qobject_cast<TaskLogPage *>(page->currentWidget());
    ASSERT_TRUE(log);
    EXPECT_EQ(page->top(), log.data());
    // The log reads its first page a moment after it opens: wait for that read, so that the count
    // below is taken after it on a slow machine too.
    const auto logRead = [&] {
        const auto &requests = server->requests();
        return std::any_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.contains(QStringLiteral("/task/cqtl/list"));
        });
    };
    ASSERT_TRUE(waitUntil(logRead));
    ASSERT_TRUE(settleRequests());
    const int before = requestCount();
    auto *back = log->findChild<QPushButton *>(QStringLiteral("Link"));
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(page->currentWidget(), page->list());
    ASSERT_TRUE(waitUntil([&] { return log.isNull(); }));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(requestCount(), before) << "no reload";

    tick({0});
    button(Change)->click();
    auto *editor = qobject_cast<TaskEditorPage *>(page->currentWidget());
    ASSERT_TRUE(editor);
    server->clearRequests();
    run(editor->submit());
    ASSERT_TRUE(waitUntil([&] { return page->currentWidget() == page->list(); }));
    EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/task/browser_dmt/list/301/1/300")); }))
        << "the list is read again";
}

} // namespace
