// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "log_text.h"
#include "paint_count.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_view.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_pill.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/platform_widgets.h"
#include "kit/widgets/toggle_switch.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "model/platform_code.h"
#include "model/topic.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/screen_registry.h"
#include "page/task/device_queue_page.h"
#include "page/task/task_common_config.h"
#include "page/timer/robot_panel.h"
#include "page/timer/tiktok_account_chart.h"
#include "page/timer/timer_robot_page.h"
#include "page/timer/timer_screens.h"
#include "page/timer/timer_shells.h"
#include "page/timer/timer_task_list_page.h"
#include "picker_answers.h"
#include "language_switch.h"
#include "timer_fixture.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/config/platform.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <hall_fixture.h>

#include <functional>
#include <memory>


namespace {

TEST_F(TimerPages, JobListShowsTheCommandsJobsAndRunsTheirActions)
{
    auto *page = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_POST")));
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 4 && page->kind().has_value(); }));
    EXPECT_EQ(page->titleText(), S::betchTimerTask() + QStringLiteral(" - ") + page->kind()->name);
    EXPECT_FALSE(page->showsEmpty());
    EXPECT_EQ(page->barButtons().size(), 3) << "the phone control, the create control and Refresh";
    EXPECT_EQ(page->barButtons().at(1)->text(), S::betchTaskAdd());

    // Pause the running job, then start it again: the list is read again after each.
    const qint64 running = 811;
    run(page->pause(running));
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_FALSE(row("timer_tasks", running).value(QStringLiteral("run")).toBool(true));
    run(page->start(running));
    EXPECT_TRUE(row("timer_tasks", running).value(QStringLiteral("run")).toBool());

    // Delete asks first; only a yes sends it, and the list is read again afresh.
    auto removal = page->remove(814);
    confirm(page);
    run(std::move(removal));
    EXPECT_TRUE(row("timer_tasks", 814).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 3; }));

    // A refused start says why and leaves the list as it was.
    toasts.texts.clear();
    server->setFault(QStringLiteral("POST /task/time_task/start/<job>"), Standin::Fault::envelope(500, QStringLiteral("job refused")));
    run(page->start(running));
    EXPECT_TRUE(toasted(QStringLiteral("job refused")));
    EXPECT_FALSE(toasts.texts.contains(S::success()));
    EXPECT_EQ(page->jobs().size(), 3);
}

// The job cards are painted on the kit's card list: a click on a card's control runs it, a click
// elsewhere on the card does nothing.
TEST_F(TimerPages, ACardsControlsAnswerClicks)
{
    auto *page = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_POST")));
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 4; }));
    int at = -1;
    for (int r = 0; r < page->jobs().size(); ++r)
        if (page->jobs().at(r).id == 814)
            at = r;
    ASSERT_GE(at, 0);
    const QRect card = page->view()->visualRect(page->cards()->model()->index(at));
    EXPECT_EQ(card.height(), JobCardDelegate::CardHeight);
    const JobCardLayout layout = JobCardLayout::of(card.adjusted(12, 6, -12, -6), page->jobs().at(at), false);
    QRect remove;
    for (const auto &[control, rect] : layout.controls)
        if (control == JobControl::Delete)
            remove = rect;
    ASSERT_FALSE(remove.isEmpty());

    QTest::mouseClick(page->view()->viewport(), Qt::LeftButton, {}, layout.name.center());
    MvTest::spin(50ms);
    EXPECT_EQ(ConfirmDialog::current(page), nullptr) << "the card's name is no control";
    QTest::mouseClick(page->view()->viewport(), Qt::LeftButton, {}, remove.center());
    confirm(page);
    ASSERT_TRUE(waitUntil([&] { return row("timer_tasks", 814).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 3; }));
}

// Each part of a card says what it shows: the two start times apart, each counter by itself, and
// the round button what a click on it does now.
TEST(JobCard, EachPartHasItsOwnTip)
{
    JobCardDelegate delegate(false);
    TimerTaskModel job;
    job.name = QStringLiteral("Spring sale");
    job.minStart = 1714540029;
    job.endStart = 1714626429;
    job.total = 10;
    job.succ = 3;
    job.fail = 1;
    job.jump = 2;
    const QRect row(0, 0, 900, JobCardDelegate::CardHeight);
    const JobCardLayout layout = JobCardLayout::of(row.adjusted(12, 6, -12, -6), job, false);
    ASSERT_FALSE(layout.minTime.intersects(layout.endTime));
    const struct
    {
        QPoint at;
        QString tip;
    } cases[] = {
        {layout.minTime.center(), S::minStart()},
        {layout.endTime.center(), S::endStart()},
        {layout.chips[0].center(), S::success()},
        {layout.chips[1].center(), S::fail()},
        {layout.chips[2].center(), S::jump()},
        {layout.startStop.center(), S::ctsp()},
        {layout.name.center(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(delegate.tipAt(row, job, c.at), c.tip) << c.at.x() << "," << c.at.y();

    job.lastStop = 1;
    EXPECT_EQ(delegate.tipAt(row, job, layout.startStop.center()), S::ctst()) << "a paused job starts";
}

// The cards' controls are painted: a language switch draws them again in the new language.
TEST_F(TimerPages, TheCardsFollowALanguageSwitch)
{
    auto *page = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_POST")));
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 4; }));
    MvTest::spin(50ms);
    const MvTest::PaintCount paints(page->view()->viewport());
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_TRUE(waitUntil([&] { return paints.seen() > 0; }));
}

// The job list, the empty-job screen, the robot switch, the statistics and the shells follow a
// language switch while they are open: each shows the texts that one opened in that language shows.
TEST_F(TimerPages, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new TimerTaskListPage(QStringLiteral("WS_SEND_MESSAGE")); },
        [] { return new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_POST")); },
        [] { return new TimerTaskAddPage(QStringLiteral("DEZE_FACEBOOK_POST")); },
        [] { return new TimerRobotPage(QStringLiteral("DEZE_FACEBOOK_ROBOT")); },
        [] { return new TikTokAccountChart(); },
        [] { return new SideMenuShell(TimerShells::robots(), nullptr); },
        [] { return new SideMenuShell(TimerShells::charts(), nullptr); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

TEST_F(TimerPages, EmptyListAndShareLinks)
{
    auto *page = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_SHARE_GROUP")));
    ASSERT_TRUE(waitUntil([&] { return page->jobs().size() == 1; }));
    run(page->copyLinks(802));
    EXPECT_TRUE(toasted(S::copySuccess()));
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("https://www.facebook.com/groups/100200300\rhttps://www.facebook.com/groups/100200301"));

    auto *empty = show(new TimerTaskListPage(QStringLiteral("DEZE_NOTHING_HERE")));
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/common/time/message/groups/DEZE_NOTHING_HERE")); }));
    EXPECT_TRUE(empty->showsEmpty());
    // A command the back-end names no task kind for: nothing follows the title's hyphen.
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/task/detail/DEZE_NOTHING_HERE")); }));
    EXPECT_EQ(empty->titleText(), S::betchTimerTask() + QStringLiteral(" - "));
}

// The create control opens the command's batch screen over the list (its placeholder until it is
// built); for a command outside the table it makes an empty job, which the list then shows.
TEST_F(TimerPages, CreateOpensTheScreenOrSaysThereIsNone)
{
    auto *page = show(new TimerTaskListPage(QStringLiteral("DEZE_VK_POST")));
    page->barButtons().first()->click();
    auto *placeholder = qobject_cast<PlaceholderPage *>(page->top());
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->screen(), QStringLiteral("BrowserBetchPostPage"));
    page->pop();
    ASSERT_TRUE(waitUntil([&] { return page->depth() == 0; }));

    registerTimerScreens(ScreenRegistry::instance());
    auto *robots = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_ROBOT")));
    robots->create();
    EXPECT_TRUE(qobject_cast<TimerRobotPage *>(robots->top()));

    auto *outside = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_SEND")));
    ASSERT_TRUE(waitUntil([&] { return !outside->jobs().isEmpty(); }));
    const qsizetype before = outside->jobs().size();
    outside->create();
    auto *add = qobject_cast<TimerTaskAddPage *>(outside->top());
    ASSERT_TRUE(add);
    add->nameField()->setText(QStringLiteral("Empty job"));
    run(add->save());
    ASSERT_TRUE(waitUntil([&] { return outside->depth() == 0; }));
    ASSERT_TRUE(waitUntil([&] { return outside->jobs().size() == before + 1; }));
    EXPECT_TRUE(std::any_of(outside->jobs().cbegin(), outside->jobs().cend(),
                            [](const TimerTaskModel &job) { return job.name == QStringLiteral("Empty job"); }));
}

// A device task of the stand-in's batch job 811, on browser device 301.
QJsonObject jobTask(qint64 id, qint64 status)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("uid"), 1001},
            {QStringLiteral("time_id"), 811},
            {QStringLiteral("device_id"), 301},
            {QStringLiteral("target"), 2},
            {QStringLiteral("status"), status},
            {QStringLiteral("task_cmd"), QStringLiteral("DEZE_FACEBOOK_POST")}};
}

TEST_F(TimerPages, DeviceTasksOfAJobFilterOnThePageShownAndRestartFailed)
{
    for (int i = 0; i < 120; ++i)
        table("queue_tasks") << jobTask(7000 + i, i < 100 ? 3 : 2);
    auto *page = show(new DeviceQueuePage(DeviceQueueKind::job(), 811));
    auto &state = page->list()->state();
    ASSERT_TRUE(waitUntil([&] { return state.total == 120; }));
    EXPECT_EQ(state.pageCount, 3);
    EXPECT_EQ(state.items.size(), 50);
    EXPECT_EQ(page->list()->actionButtons().first()->text(), S::failRestart());

    // A filter change reads the page shown: page 3 of the 20 stopped tasks is empty until the pager
    // goes back, and page 1 holds them.
    run(state.changePage(3));
    ASSERT_EQ(state.items.size(), 20);
    page->setStatus(2);
    ASSERT_TRUE(waitUntil([&] { return state.total == 20; }));
    EXPECT_EQ(state.page, 3);
    EXPECT_TRUE(state.items.isEmpty());
    run(state.changePage(1));
    EXPECT_EQ(state.items.size(), 20);

    // The filter's list closed without a choice shows every status again; a choice filters.
    auto *filter = page->findChild<QComboBox *>(QStringLiteral("statusFilter"));
    ASSERT_NE(filter, nullptr);
    filter->showPopup();
    filter->hidePopup();
    ASSERT_TRUE(waitUntil([&] { return page->status() == -1 && state.total == 120; }));
    EXPECT_EQ(filter->currentText(), S::all());
    filter->showPopup();
    filter->hidePopup();
    filter->setCurrentIndex(filter->findData(qint64(2)));
    Q_EMIT filter->activated(filter->currentIndex());
    ASSERT_TRUE(waitUntil([&] { return state.total == 20; }));
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(page->status(), 2) << "a choice is kept";

    // The device column names the local record, or nothing when there is none.
    BrowserModel named;
    named.id = 301;
    named.name = QStringLiteral("Facebook one");
    MvTest::store().browser->putRecord(QStringLiteral("301"), named);
    auto *model = page->list()->model();
    EXPECT_EQ(model->data(model->index(0, model->viewColumn(1)), Qt::DisplayRole).toString(), named.name);
    MvTest::store().browser->remove(QStringLiteral("301"));
    EXPECT_EQ(model->data(model->index(0, model->viewColumn(1)), Qt::DisplayRole).toString(), QString());
    EXPECT_FALSE(model->data(model->index(0, model->viewColumn(1)), Qt::DecorationRole).isNull())
        << "the open mark still shows where to tap";

    run(page->restartFailed());
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_EQ(row("queue_tasks", 7110).value(QStringLiteral("status")).toInteger(), 0);
    ASSERT_TRUE(waitUntil([&] { return state.total == 0; })) << "read again at once: none is stopped now";
}

// A page chosen in the pager is read at the kind's cache age: a job's device tasks take an answer
// up to 5 s old, an account's Marketplace publish tasks one up to 600 s old.
TEST_F(TimerPages, DeviceTasksOfAPageChosenTakeTheKindsCacheAge)
{
    for (int i = 0; i < 60; ++i)
        table("queue_tasks") << jobTask(7200 + i, 3);
    const struct
    {
        const char *what;
        DeviceQueueKind kind;
        int openingLoads;
        int pageAge;
    } cases[] = {{"batch job", DeviceQueueKind::job(), 2, 5},
                 {"publish tasks", DeviceQueueKind::publishWaiting(), 1, 600}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The kind's rules over the job's tasks of the stand-in, each load's cache age noted.
        auto ages = std::make_shared<QList<int>>();
        DeviceQueueKind kind = c.kind;
        kind.list = [ages, list = DeviceQueueKind::job().list](qint64, qint64 page, int age, qint64 status) {
            ages->append(age);
            return list(811, page, age, status);
        };
        auto *page = show(new DeviceQueuePage(std::move(kind), 811));
        auto &state = page->list()->state();
        ASSERT_TRUE(waitUntil([&] { return ages->size() == c.openingLoads && state.total == 60; }));
        ages->clear();
        std::unique_ptr<QMenu> jump(page->list()->pager()->buildJumpMenu(nullptr));
        ASSERT_FALSE(jump->actions().isEmpty());
        jump->actions().last()->trigger();
        ASSERT_TRUE(waitUntil([&] { return !ages->isEmpty(); }));
        EXPECT_EQ(*ages, QList<int>{c.pageAge});
        EXPECT_EQ(state.page, int(jump->actions().size()));
    }
}

// The tool bar of a job's device tasks in the languages with the longest texts: at the width the
// window gives it every button shows its whole text (the title gives way first, its whole text in
// a tool tip), and where the room truly ends a shortened button shows its whole text as its tip.
TEST_F(TimerPages, DeviceTasksToolBarShowsWholeTextsInLongLanguages)
{
    auto *page = show(new DeviceQueuePage(DeviceQueueKind::job(), 811));
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    QLabel *title = page->findChild<QLabel *>(QStringLiteral("PageTitle"));
    ASSERT_TRUE(title);
    for (const char *lang : {"vi", "ms"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (const int width : {1100, 600}) {
            SCOPED_TRACE(width);
            page->resize(width, 600);
            QApplication::processEvents();
            EXPECT_EQ(page->list()->actionButtons().first()->text(), S::failRestart());
            for (QToolButton *button : page->list()->actionButtons()) {
                if (width >= 1100) {
                    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
                } else if (button->width() < button->sizeHint().width()) {
                    EXPECT_EQ(button->toolTip(), button->text()) << "a shortened button's tip";
                }
            }
            EXPECT_EQ(title->text(), S::deviceTask());
            if (title->width() < title->sizeHint().width()) {
                EXPECT_EQ(title->toolTip(), S::deviceTask()) << "a shortened title's tip";
            }
        }
    }
}

// The fresh reload that follows a job's opening gives way to a load of the user's own: a
// five-second-old answer would otherwise replace what the user's filter or action just read.
TEST_F(TimerPages, TheOpeningsFreshReloadGivesWayToTheUsersOwnLoad)
{
    auto *page = show(new DeviceQueuePage(DeviceQueueKind::job(), 811));
    page->setStatus(2);
    auto &state = page->list()->state();
    const int started = state.loadsStarted();
    MvTest::spin(std::chrono::milliseconds(600));
    EXPECT_EQ(state.loadsStarted(), started);
}

class RobotPages : public TimerPages
{
protected:
    void resetClocks() override { RobotPanel::setClock({}); }
    void SetUp() override
    {
        TimerPages::SetUp();
        // The robot's label filter opens the selector table's picker, as the start-up installs it.
        MvTest::installPickerKinds();
        Box *browsers = MvTest::store().browser;
        for (qint64 id : {301, 305, 306}) {
            BrowserModel device;
            device.id = id;
            device.name = QStringLiteral("device %1").arg(id);
            device.nick = id == 305 ? QString() : QStringLiteral("nick %1").arg(id);
            device.target = id == 306 ? 3 : 2;
            browsers->putRecord(QString::number(id), device);
        }
        Settings::browserIds.set({306, 305, 301, 999});
        RobotPanel::setClock([] { return qint64(1767225600); });
    }

    RobotPanel *open()
    {
        auto *panel = show(new RobotPanel(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 2));
        EXPECT_TRUE(waitUntil([&] { return panel->kinds().size() == 4 && panel->robotJob().has_value(); }));
        return panel;
    }
    QList<QJsonObject> submitted()
    {
        QList<QJsonObject> out;
        for (const QJsonObject &t : table("queue_tasks"))
            if (t.value(QStringLiteral("time_id")).toInteger() == panel->robotJob()->id)
                out << t;
        return out;
    }
    RobotPanel *panel = nullptr;
};

TEST_F(RobotPages, BrowserDevicesOfThePlatformInListOrder)
{
    panel = open();
    ASSERT_EQ(panel->devices().size(), 2);
    EXPECT_EQ(panel->devices().at(0).id, 305);
    EXPECT_EQ(panel->devices().at(0).title, S::noNickName());
    EXPECT_EQ(panel->devices().at(1).title, QStringLiteral("nick 301"));
    EXPECT_EQ(panel->settingKey(62), QStringLiteral("m_62"));
    EXPECT_EQ(RobotPanel(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 1).settingKey(62), QStringLiteral("ma_62"));
    // The right column: the header, the device list, and the label filter under it.
    const QWidget *list = panel->deviceList();
    const QPoint listBottom = list->mapTo(panel, QPoint(0, list->height()));
    EXPECT_GE(panel->labelButton()->mapTo(panel, QPoint(0, 0)).y(), listBottom.y());
}

TEST_F(RobotPages, LabelFilterFromTheStoredLabelsDropsPublicPages)
{
    Box *browsers = MvTest::store().browser;
    for (qint64 id : {301, 305, 307}) {
        BrowserModel device = browsers->record<BrowserModel>(QString::number(id)).value_or(BrowserModel{});
        device.id = id;
        device.target = 2;
        device.label = id == 305 ? 0 : 7001;
        device.pubPage = id == 307;
        browsers->putRecord(QString::number(id), device);
    }
    Settings::browserIds.set({306, 305, 301, 307});
    LabelModel spring, warm;
    spring.id = 7001;
    spring.name = QStringLiteral("Spring");
    warm.id = 7002;
    warm.name = QStringLiteral("Warm");
    MvTest::store().label->replaceAll(
        {{QStringLiteral("7001"), QVariant::fromValue(spring)}, {QStringLiteral("7002"), QVariant::fromValue(warm)}});
    panel = open();
    ASSERT_EQ(panel->devices().size(), 3) << "a public page is listed while no label was chosen";
    panel->setAllDevices(true);

    QTest::mouseClick(panel->labelButton(), Qt::LeftButton);
    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = panel->window()->findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return picker->table()->model()->rowCount() == 2; })) << "the box's labels";
    EXPECT_EQ(picker->table()->model()->index(1, 2).data().toString(), QStringLiteral("Warm"));
    picker->table()->model()->setData(picker->table()->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return panel->labelFilter() == QList<qint64>{7001}; }));
    ASSERT_EQ(panel->devices().size(), 1);
    EXPECT_EQ(panel->devices().first().id, 301);
    EXPECT_EQ(panel->selectedCount(), 1) << "the all-devices tick covers the new list";
    EXPECT_TRUE(panel->devices().first().selected()) << "the record's own flag";
    // The rows are painted: the label chip is the row's label text and where the chip lies.
    const QModelIndex row = panel->deviceList()->model()->index(0, 0);
    EXPECT_EQ(row.data(RobotDeviceModel::LabelRole).toString(), QStringLiteral("Spring")) << "the row shows the device's label";
}

// The device list is painted rows over a model: a press on a row ticks it and the badge counts it,
// a press on its label chip leaves the tick alone, and "Select all" covers every row.
TEST_F(RobotPages, APressOnARowTicksItAndTheBadgeCounts)
{
    Box *browsers = MvTest::store().browser;
    BrowserModel labelled = browsers->record<BrowserModel>(QStringLiteral("301")).value_or(BrowserModel{});
    labelled.label = 7001;
    browsers->putRecord(QStringLiteral("301"), labelled);
    LabelModel spring;
    spring.id = 7001;
    spring.name = QStringLiteral("Spring");
    MvTest::store().label->replaceAll({{QStringLiteral("7001"), QVariant::fromValue(spring)}});
    panel = open();
    QListView *list = panel->deviceList();
    auto *badge = panel->findChild<QLabel *>(QStringLiteral("selectedBadge"));
    ASSERT_TRUE(badge);
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_TRUE(list->findChildren<QWidget *>(QStringLiteral("robotDevice")).isEmpty()) << "no widget per row";

    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(panel->devices().at(0).selected());
    EXPECT_EQ(badge->text(), QStringLiteral("1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_FALSE(panel->devices().at(0).selected()) << "a second press unticks";
    EXPECT_EQ(badge->text(), QStringLiteral("0"));

    QStyleOptionViewItem option;
    option.rect = list->visualRect(list->model()->index(1, 0));
    option.font = list->font();
    const QRect chip = RobotDeviceDelegate::chipRect(option, *qobject_cast<RobotDeviceModel *>(list->model()), 1);
    ASSERT_FALSE(chip.isEmpty()) << "device 301 shows its label";
    EXPECT_TRUE(RobotDeviceDelegate::chipRect(option, *qobject_cast<RobotDeviceModel *>(list->model()), 0).isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, chip.center());
    EXPECT_FALSE(panel->devices().at(1).selected()) << "the chip opens the device's settings instead";

    auto *all = panel->findChild<QCheckBox *>();
    for (QCheckBox *box : panel->findChildren<QCheckBox *>())
        if (box->text() == S::selAll() && box->parentWidget() == list->parentWidget())
            all = box;
    all->click();
    EXPECT_EQ(panel->selectedCount(), 2);
    EXPECT_EQ(badge->text(), QStringLiteral("2"));
    panel->setDeviceSelected(305, false);
    EXPECT_EQ(badge->text(), QStringLiteral("1"));
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// Switched to Chinese and back while open, the panel shows what a panel opened in that language
// shows, the device without a nick included, and keeps its ticks and days.
TEST_F(RobotPages, TheTextsFollowALanguageSwitchAndTheTicksStay)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    const auto texts = [](QWidget *root) {
        QStringList out;
        for (const QLabel *label : root->findChildren<QLabel *>())
            out << label->text();
        for (const QAbstractButton *button : root->findChildren<QAbstractButton *>())
            out << button->text();
        return out;
    };
    const auto titles = [](const RobotPanel *p) {
        QStringList out;
        for (int row = 0; row < p->deviceList()->model()->rowCount(); ++row)
            out << p->deviceList()->model()->index(row, 0).data().toString();
        return out;
    };
    panel = open();
    panel->setDeviceSelected(301, true);
    panel->daysField()->setText(QStringLiteral("3"));
    const QStringList english = texts(panel);
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QStringList switched = texts(panel);
    const QStringList switchedTitles = titles(panel);
    EXPECT_EQ(panel->devices().at(0).title, S::noNickName());

    auto *fresh = new RobotPanel(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 2);
    const auto dropFresh = qScopeGuard([fresh] { delete fresh; });
    fresh->resize(1400, 800);
    fresh->show();
    ASSERT_TRUE(waitUntil([&] { return fresh->kinds().size() == 4; }));
    QStringList built = texts(fresh);
    // The badge counts the ticks, which only the switched panel has.
    built.replace(built.indexOf(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(switched, built);
    EXPECT_EQ(switchedTitles, titles(fresh));
    EXPECT_NE(switched, english);

    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(texts(panel), english);
    EXPECT_TRUE(panel->devices().at(1).selected()) << "the tick survives the switch";
    EXPECT_EQ(panel->selectedCount(), 1);
    EXPECT_EQ(panel->daysField()->text(), QStringLiteral("3"));
}

// A kind's description comes from the back-end: shown as written, on one line that the card's width
// cuts, never widening the column; the whole text is its tip.
TEST_F(RobotPages, AKindsDescriptionStaysOnOneLineAsWritten)
{
    const QString desc = QStringLiteral("<b>Scrolls</b> the feed\n") + QString(400, QLatin1Char('x'));
    for (QJsonObject &kind : table("batch_kinds"))
        if (kind.value(QStringLiteral("id")).toInteger() == 62)
            kind.insert(QStringLiteral("desc"), desc);
    panel = open();
    panel->setKindOn(62, true);
    // The card is drawn again with its form and description once the switch is on.
    QWidget *card = nullptr;
    const QLabel *shown = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *c : panel->findChildren<QWidget *>(QStringLiteral("t_62")))
            if ((shown = c->findChild<QLabel *>(QStringLiteral("kindDesc"))) != nullptr)
                card = c;
        return card != nullptr;
    }));
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_FALSE(shown->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(shown->toolTip(), PlainTip::of(desc));
    MvTest::spin(50ms);
    EXPECT_LE(card->width(), 500) << "the card keeps to the left column";
}

// Each kind heads its card with a switch row: the kind's name as written and an on/off switch; a
// press on the name turns the switch over as a press on the switch does.
TEST_F(RobotPages, AKindIsSwitchedFromItsSwitchRow)
{
    panel = open();
    const auto cardOf = [&](qint64 id) -> QWidget * {
        for (QWidget *c : panel->findChildren<QWidget *>(QStringLiteral("t_%1").arg(id)))
            if (c->isVisible())
                return c;
        return nullptr;
    };
    QWidget *card = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (card = cardOf(62)) != nullptr; }));
    auto *toggle = card->findChild<ToggleSwitch *>(QStringLiteral("kindSwitch"));
    auto *name = card->findChild<QLabel *>(QStringLiteral("kindName"));
    ASSERT_TRUE(toggle && name) << "a switch row, not a tick box";
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_FALSE(toggle->isChecked());

    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return panel->kindOn(62); })) << "the name turns the switch on";
    ASSERT_TRUE(waitUntil([&] { return (card = cardOf(62)) && card->findChild<QWidget *>(QStringLiteral("tconfig_62")); }));
    toggle = card->findChild<ToggleSwitch *>(QStringLiteral("kindSwitch"));
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !panel->kindOn(62); })) << "the switch turns it off again, once";
    MvTest::spin(50ms);
    EXPECT_FALSE(panel->kindOn(62));
}

// A kind whose settings form does not read shows an empty form, and the reason goes to the log.
TEST_F(RobotPages, AnUnreadableKindFormIsLogged)
{
    for (QJsonObject &kind : table("batch_kinds"))
        if (kind.value(QStringLiteral("id")).toInteger() == 62)
            kind.insert(QStringLiteral("extra"), QStringLiteral("[7]"));
    MvTest::openLogOnce();
    const qsizetype before = MvTest::logText().size();
    panel = open();
    panel->setKindOn(62, true);
    ASSERT_TRUE(waitUntil([&] { return panel->form(62) != nullptr; }));
    const QString text = MvTest::logText().mid(before);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"(task \w+: a form item is not an object)"))))
        << qPrintable(text);
}

TEST_F(RobotPages, StartExpandsDaysDevicesAndKindsWithTheirSettings)
{
    // Settings stored by an earlier session: a kind switched on just before Start keeps them.
    Settings::Key<QString>(Topic::robotSetting(63), QString()).set(QStringLiteral(R"({"max_num":9})"));
    panel = open();
    panel->setKindOn(62, true);
    panel->setKindOn(63, true);
    ASSERT_TRUE(panel->form(62));
    QLineEdit *minutes = panel->form(62)->findChild<QLineEdit *>(QStringLiteral("minutes"));
    minutes->clear();
    QTest::keyClicks(minutes, QStringLiteral("25"));
    panel->setAllDevices(true);
    panel->daysField()->setText(QStringLiteral("2"));
    run(panel->start());
    EXPECT_TRUE(toasted(S::success()) || toasted(QStringLiteral("success")));
    const QList<QJsonObject> tasks = submitted();
    ASSERT_EQ(tasks.size(), 8);
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("device_id")).toInteger(), 305);
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("task_id")).toInteger(), 62);
    EXPECT_EQ(tasks.at(1).value(QStringLiteral("task_id")).toInteger(), 63);
    EXPECT_EQ(tasks.at(2).value(QStringLiteral("device_id")).toInteger(), 301);
    EXPECT_EQ(tasks.at(4).value(QStringLiteral("next_start_at")).toInteger(), 1767225600 + 86400);
    EXPECT_EQ(tasks.at(1).value(QStringLiteral("config")).toString(), QStringLiteral(R"({"max_num":9})"));
    EXPECT_TRUE(tasks.at(0).value(QStringLiteral("config")).toString().contains(QStringLiteral("25")));
    EXPECT_EQ(tasks.at(0).value(QStringLiteral("target")).toInteger(), 2);
}

TEST_F(RobotPages, RefusesWhatWouldSubmitNothingOrTooMuch)
{
    panel = open();
    run(panel->start());
    EXPECT_TRUE(toasted(S::selOneMore()));
    panel->setDeviceSelected(301, true);
    EXPECT_EQ(panel->selectedCount(), 1);
    run(panel->start());
    EXPECT_TRUE(toasted(S::timerNoTasks())) << "no kind switched on";
    panel->setKindOn(64, true);
    for (const char *days : {"0", "-1", "400"}) {
        toasts.texts.clear();
        panel->daysField()->setText(QString::fromLatin1(days));
        run(panel->start());
        EXPECT_TRUE(toasted(S::timerDaysRange())) << days;
    }
    EXPECT_TRUE(submitted().isEmpty());

    // A failed submission is reported as a failure, not as a success.
    server->setFault(QStringLiteral("POST /common/betch_task"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    panel->daysField()->setText(QStringLiteral("1"));
    toasts.texts.clear();
    run(panel->start());
    EXPECT_TRUE(toasted(QStringLiteral("busy")));
    EXPECT_FALSE(toasts.texts.contains(S::success()));
    EXPECT_TRUE(panel->startButton()->isEnabled());
}

TEST_F(RobotPages, StartBeforeTheRobotJobIsLoadedWaitsAndAsksAgain)
{
    server->setFault(QStringLiteral("GET /task/time_task/single/<command>"),
                     Standin::Fault::envelope(500, QStringLiteral("not yet")));
    panel = show(new RobotPanel(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 2));
    ASSERT_TRUE(waitUntil([&] { return panel->kinds().size() == 4; }));
    // The job is asked for before anything else: nothing chosen yet, the press still waits.
    run(panel->start());
    EXPECT_TRUE(toasted(S::watting()));
    EXPECT_FALSE(toasts.texts.contains(S::selOneMore()));
    panel->setKindOn(64, true);
    panel->setDeviceSelected(301, true);
    toasts.texts.clear();
    run(panel->start());
    EXPECT_TRUE(toasted(S::watting()));
    server->clearFaults();
    toasts.texts.clear();
    run(panel->start());
    EXPECT_TRUE(toasted(S::watting())) << "this press only asks again";
    ASSERT_TRUE(waitUntil([&] { return panel->robotJob().has_value(); }));
    run(panel->start());
    EXPECT_EQ(submitted().size(), 1);
}

// Every platform of the robot shell offers its upkeep actions and has its batch job in the demo.
TEST_F(RobotPages, EveryRobotPlatformOffersItsActions)
{
    for (const char *command : {"DEZE_FACEBOOK_ROBOT", "DEZE_INSTAGRAM_ROBOT", "DEZE_TIKTOK_ROBOT", "DEZE_YOUTUBE_ROBOT",
                                "DEZE_REDDIT_ROBOT", "DEZE_TWITTER_ROBOT", "DEZE_THREADS_ROBOT", "DEZE_PINTEREST_ROBOT",
                                "DEZE_LINKEDIN_ROBOT", "DEZE_VK_ROBOT"}) {
        SCOPED_TRACE(command);
        panel = show(new RobotPanel(QString::fromLatin1(command), 1));
        EXPECT_TRUE(waitUntil([&] { return !panel->kinds().isEmpty(); }));
        EXPECT_TRUE(waitUntil([&] { return panel->robotJob().has_value(); }));
    }
}

TEST_F(RobotPages, TheSwitchHostsEitherPanelAndRefreshSaysHowItWent)
{
    auto *page = show(new TimerRobotPage(QStringLiteral("DEZE_FACEBOOK_ROBOT")));
    EXPECT_EQ(page->panel()->deviceKind(), 1);
    // The title row leads with the mark of the command's platform.
    const auto markOf = [](QWidget *robot) {
        const auto *mark = robot->findChild<QLabel *>(QStringLiteral("platformMark"));
        return mark ? std::optional(std::pair(mark->size(), mark->pixmap().toImage())) : std::nullopt;
    };
    const auto facebook = markOf(page);
    ASSERT_TRUE(facebook.has_value());
    EXPECT_EQ(facebook->first, QSize(40, 25));
    EXPECT_EQ(facebook->second, PlatformWidgets::platformIcon(PlatformCode::Facebook, 25).pixmap(QSize(25, 25)).toImage());
    {
        TimerRobotPage tiktok(QStringLiteral("DEZE_TIKTOK_ROBOT"));
        const auto other = markOf(&tiktok);
        ASSERT_TRUE(other.has_value());
        EXPECT_NE(other->second, facebook->second) << "each platform its own mark";
    }
    page->setDeviceKind(2);
    EXPECT_EQ(page->panel()->deviceKind(), 2);
    ASSERT_TRUE(waitUntil([&] { return page->job().has_value(); }));
    page->openTasks();
    EXPECT_TRUE(qobject_cast<DeviceQueuePage *>(page->top()));

    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    run(page->refresh());
    EXPECT_TRUE(toasted(QStringLiteral("down")));
    EXPECT_FALSE(toasts.texts.contains(S::success()));
}

// The titles end with the task kind's name as the back-end gives it: shown as written.
TEST_F(TimerPages, TitlesShowTheKindsNameAsWritten)
{
    const QString name = QStringLiteral("<b>Posts</b> & more");
    for (const char *kinds : {"task_kinds", "batch_kinds"})
        for (QJsonObject &kind : table(kinds))
            if (kind.value(QStringLiteral("cmd")).toString() == QLatin1String("DEZE_FACEBOOK_POST"))
                kind.insert(QStringLiteral("name"), name);
    const auto titleLabel = [](QWidget *screen, const QString &text) -> const QLabel * {
        for (const QLabel *label : screen->findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    auto *list = show(new TimerTaskListPage(QStringLiteral("DEZE_FACEBOOK_POST")));
    ASSERT_TRUE(waitUntil([&] { return list->kind().has_value(); }));
    ASSERT_TRUE(list->titleText().endsWith(name));
    const QLabel *shown = titleLabel(list, list->titleText());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);

    auto *add = show(new TimerTaskAddPage(QStringLiteral("DEZE_FACEBOOK_POST")));
    run(add->loadKind());
    ASSERT_TRUE(add->title().endsWith(name));
    shown = titleLabel(add, add->title());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}

TEST_F(TimerPages, AddPageCreatesAnEmptyJob)
{
    auto *page = show(new TimerTaskAddPage(QStringLiteral("DEZE_FACEBOOK_SEND")));
    // Nothing after the hyphen while the back-end has named no kind; its name once it has.
    EXPECT_EQ(page->title(), S::createBetch() + QStringLiteral(" - "));
    run(page->loadKind());
    EXPECT_TRUE(page->title().startsWith(S::createBetch() + QStringLiteral(" - ")));
    EXPECT_GT(page->title().size(), S::createBetch().size() + 3);
    run(page->save());
    EXPECT_TRUE(toasted(S::pifm()));
    qint64 created = 0;
    QObject::connect(page, &TimerTaskAddPage::created, [&](qint64 id) { created = id; });
    page->nameField()->setText(QStringLiteral("  "));
    run(page->save());
    ASSERT_GT(created, 0);
    EXPECT_EQ(row("timer_tasks", created).value(QStringLiteral("name")).toString(), QStringLiteral("  "));
    EXPECT_EQ(row("timer_tasks", created).value(QStringLiteral("task_id")).toInteger(), 12);

    // A kind the back-end does not know: nothing ever follows the hyphen.
    auto *unknown = show(new TimerTaskAddPage(QStringLiteral("NO_SUCH_COMMAND")));
    run(unknown->loadKind());
    EXPECT_EQ(unknown->title(), S::createBetch() + QStringLiteral(" - "));
}

TEST_F(TimerPages, ShellsHighlightTheStoredEntry)
{
    auto *robots = show(new SideMenuShell(TimerShells::robots(), nullptr));
    ASSERT_EQ(robots->rows().size(), 9) << "no entry for Pinterest";
    EXPECT_TRUE(robots->rows().first()->property("chosen").toBool()) << "Facebook while nothing is stored";
    Settings::robotTabSel.set(QStringLiteral("vk"));
    ASSERT_TRUE(waitUntil([&] { return robots->rows().at(7)->property("chosen").toBool(); }));
    EXPECT_FALSE(robots->rows().first()->property("chosen").toBool());
    Settings::robotTabSel.set(QStringLiteral("pinterest"));
    ASSERT_TRUE(waitUntil([&] { return !robots->rows().at(7)->property("chosen").toBool(); }));

    auto *charts = show(new SideMenuShell(TimerShells::charts(), nullptr));
    EXPECT_TRUE(charts->rows().first()->property("chosen").toBool());
}

// The robot menu shows each platform's mark on a small light grey-blue disc, the statistics menu
// the TikTok platform's round mark.
TEST_F(TimerPages, ShellMarksStandOnTheirDiscs)
{
    const auto markOf = [](QWidget *row) {
        const auto *mark = row->findChild<QLabel *>(QStringLiteral("mark"));
        return mark ? mark->pixmap().toImage() : QImage();
    };
    // A point of the disc left of the mark, and whether anything is drawn inside the disc's middle.
    const auto at = [](const QImage &image, int x, int y) {
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int(x * ratio), int(y * ratio));
    };
    const auto drawsInside = [&](const QImage &image) {
        for (int y = 9; y < 23; ++y)
            for (int x = 9; x < 23; ++x)
                if (at(image, x, y) != Theme::Row)
                    return true;
        return false;
    };
    auto *robots = show(new SideMenuShell(TimerShells::robots(), nullptr));
    for (QWidget *row : robots->rows()) {
        const QImage image = markOf(row);
        ASSERT_FALSE(image.isNull()) << row->objectName().toStdString();
        EXPECT_EQ(at(image, 3, 16), Theme::Row) << row->objectName().toStdString();
        EXPECT_TRUE(drawsInside(image)) << row->objectName().toStdString() << ": no mark on the disc";
    }

    auto *charts = show(new SideMenuShell(TimerShells::charts(), nullptr));
    const QImage tiktok = markOf(charts->rows().first());
    ASSERT_FALSE(tiktok.isNull());
    EXPECT_EQ(at(tiktok, 10, 16), Theme::Primary) << "the TikTok mark is the platform's round badge";
    EXPECT_EQ(at(tiktok, 3, 16).alpha(), 0) << "no second disc around the badge";
}

// Each video is a painted card: a click on its open button opens the video, on the account's
// name the account's profile; the labels are painted in the language now chosen.
TEST_F(TimerPages, ChartVideoCardsOpenTheVideoOrTheAccount)
{
    Mv::Platform::PluginRegistry registry;
    auto *links = new HallTest::RecordingLinkOpener;
    registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), links);
    Platform::setRegistry(&registry);
    const auto unset = qScopeGuard([] { Platform::setRegistry(nullptr); });
    auto *chart = show(new TikTokAccountChart);
    chart->resize(1200, 700);
    TiktokAccountVideoInfoModel video;
    video.id = 7;
    video.name = QStringLiteral("shop.a");
    video.url = QStringLiteral("https://www.tiktok.com/@shop.a/video/741000");
    video.plays = 3000;
    chart->apply(ChartDay::Loaded{true, {}, 1, {}, {video}});
    ASSERT_EQ(chart->videoCards()->rows().size(), 1);
    QListView *view = chart->videoCards()->view();
    ASSERT_TRUE(waitUntil([&] { return view->visualRect(view->model()->index(0, 0)).height() > 0; }));
    const VideoCardLayout layout = VideoCardLayout::of(view->visualRect(view->model()->index(0, 0)), video);
    EXPECT_EQ(chart->partAt(layout.address.center()), VideoCardPart::None) << "the address itself is no link";
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, layout.open.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, layout.account.center());
    ASSERT_EQ(links->opened.size(), 2);
    EXPECT_EQ(links->opened.at(0), video.url);
    EXPECT_TRUE(links->opened.at(1).endsWith(QStringLiteral("/@shop.a"))) << links->opened.at(1).toStdString();

    // A language switch paints the labels anew; the totals' captions follow it too.
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QList<QLabel *> labels = chart->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text() == S::playNum(); }));
    EXPECT_NE(S::playNum(), QStringLiteral("Playback volume"));
}

// The chart shows the day last chosen: a list whose call failed counts as empty, and the failure is told.
TEST_F(TimerPages, ChartAppliesBothListsOfTheChosenDayOrSaysItFailed)
{
    auto *chart = show(new TikTokAccountChart);
    chart->initDay();
    ASSERT_EQ(chart->days().size(), 30);
    ASSERT_EQ(chart->dayList()->count(), 30);
    const qint64 day = chart->days().at(3).start;
    for (auto *rows : {&server->state().tiktokAccounts, &server->state().tiktokVideos})
        for (QJsonObject &row : *rows)
            row.insert(QStringLiteral("at"), day + 60);
    run(chart->choose(day));
    EXPECT_EQ(chart->chosen(), day);
    EXPECT_EQ(chart->totals().accounts, 1);
    EXPECT_EQ(chart->totals().followers, 3400);
    EXPECT_EQ(chart->videoCards()->rows().size(), 1);
    EXPECT_EQ(chart->cardValues().size(), 7);

    const qint64 chosenDay = chart->days().at(1).start;
    QJsonObject account = server->state().tiktokAccounts.first();
    account.insert(QStringLiteral("at"), chosenDay + 60);
    account.insert(QStringLiteral("followers"), 1200);
    server->state().tiktokAccounts << account;
    server->setFault(QStringLiteral("GET /common/tiktok/video_chart/<day>/<page>/<size>"), Standin::Fault::envelope(500, QStringLiteral("charts down")));
    run(chart->choose(chosenDay, 0));
    EXPECT_TRUE(toasted(QStringLiteral("charts down")));
    EXPECT_EQ(chart->chosen(), chosenDay);
    EXPECT_EQ(chart->totals().followers, 1200) << "the chosen day's accounts, never the previous day's";
    EXPECT_EQ(chart->accounts().size(), 1);
    EXPECT_TRUE(chart->videoCards()->rows().isEmpty()) << "the list that could not be read is empty";

    // Of two overlapping loads only the later choice is shown.
    server->clearFaults();
    ChartDay::Loaded slow{true, {}, 1, {TiktokAccountInfoModel{}}, {}};
    chart->setLoader([&](qint64 start, int) -> QCoro::Task<ChartDay::Loaded> {
        ChartDay::Loaded out = slow;
        out.start = start;
        out.accounts.first().followers = start == 1 ? 111 : 222;
        if (start == 1)
            co_await later(100ms);
        co_return out;
    });
    auto first = chart->choose(1);
    run(chart->choose(2));
    run(std::move(first));
    EXPECT_EQ(chart->totals().followers, 222);
}

} // namespace

// Under the application's style sheet, with the panel taller than its cards, each switched-on
// kind's form keeps to the height its fields need (a caption that wraps included): the spare
// height stays under the cards rather than opening gaps inside them.
TEST_F(RobotPages, KindFormsKeepToTheirFieldsHeight)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    panel = open();
    panel->window()->resize(1100, 900);
    int on = 0;
    for (const TaskModel &kind : panel->kinds())
        panel->setKindOn(kind.id, kind.name.startsWith(QLatin1String("Browse")) || kind.name.startsWith(QLatin1String("Accept")));
    MvTest::spin(std::chrono::milliseconds(100));
    for (const TaskModel &kind : panel->kinds()) {
        const auto *form = panel->findChild<QWidget *>(QStringLiteral("tconfig_%1").arg(kind.id));
        if (!form)
            continue;
        SCOPED_TRACE(kind.name.toStdString());
        ++on;
        const int needed = form->hasHeightForWidth() ? form->heightForWidth(form->width()) : form->sizeHint().height();
        EXPECT_EQ(form->height(), needed);
    }
    EXPECT_EQ(on, 2);
}
