// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens through the real start-up against the stand-in: opened as the product opens
// them, filled, submitted, and what reached /common/betch_task checked.
#include "app_fixture.h"
#include "toast_log.h"

#include "api/android_sync.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/batch/batch_pages.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class BatchScreens : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppTest::AppFixture::SetUp();
        // The stand-in holds the same second account, so a synchronisation keeps it.
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), 305},      {QStringLiteral("uid"), 1001},          {QStringLiteral("uuid"), QStringLiteral("b-305")},
            {QStringLiteral("target"), 2},    {QStringLiteral("pub_page"), true},     {QStringLiteral("name"), QStringLiteral("Facebook 305")},
            {QStringLiteral("nick"), QStringLiteral("Account 305")}};
        signIn();
        // Two Facebook accounts, one of them a public homepage, and three phones.
        QList<qint64> browserIds;
        for (const auto &[id, pub] : {std::pair<qint64, bool>{301, false}, {305, true}}) {
            BrowserModel b;
            b.id = id;
            b.uuid = QStringLiteral("b-%1").arg(id);
            b.name = QStringLiteral("Facebook %1").arg(id);
            b.nick = QStringLiteral("Account %1").arg(id);
            b.target = 2;
            b.pubPage = pub;
            MvTest::store().browser->putRecord(QString::number(id), b);
            browserIds << id;
        }
        Settings::browserIds.set(browserIds);
        QList<qint64> phoneIds;
        for (qint64 id : {401, 402, 403}) {
            AndroidModel p;
            p.id = id;
            p.uuid = QStringLiteral("a-%1").arg(id);
            p.name = QStringLiteral("Phone %1").arg(id);
            MvTest::store().android->putRecord(QString::number(id), p);
            phoneIds << id;
        }
        AndroidKeys::androidIds.set(phoneIds);
        qApp->installEventFilter(&toasts);
    }

    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        AppTest::AppFixture::TearDown();
    }

    // The batch screen shown now, once its task kind has loaded.
    BatchFrame *shownFrame()
    {
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded())
                    frame = f;
            return frame != nullptr;
        })) << "a batch screen opened and loaded its task kind";
        return frame;
    }

    TimerTaskListPage *jobList(const QString &command)
    {
        Navigation::go(QStringLiteral("/timerTask/") + command);
        TimerTaskListPage *list = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (list = view->findChild<TimerTaskListPage *>()) && list->isVisible(); }));
        return list;
    }

    static void press(QWidget *within, const QString &text)
    {
        for (QToolButton *button : within->findChildren<QToolButton *>())
            if (button->text() == text && button->isVisible()) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    static void fill(BatchFrame *frame, const QString &targets, const QString &name)
    {
        frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->setPlainText(targets);
        frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(name);
    }

    // The tasks every /common/betch_task body carried, in order.
    QList<QJsonObject> postedTasks() const
    {
        QList<QJsonObject> tasks;
        for (const Standin::LoggedRequest &r : server.requestsTo(QStringLiteral("/b/common/betch_task")))
            for (const QJsonValue &task : QJsonDocument::fromJson(r.body).array())
                tasks << task.toObject();
        return tasks;
    }

    qsizetype jobsNamed(const QString &name)
    {
        const QList<QJsonObject> &jobs = server.state().tables[QStringLiteral("timer_tasks")];
        return std::count_if(jobs.cbegin(), jobs.cend(),
                             [&](const QJsonObject &j) { return j.value(QStringLiteral("name")).toString() == name; });
    }

    static QJsonObject configOf(const QJsonObject &task)
    {
        return QJsonDocument::fromJson(task.value(QStringLiteral("config")).toString().toUtf8()).object();
    }

    // Every start lies inside the window, and no device has more than `cap` on one local date.
    static void expectPaced(const QList<QJsonObject> &tasks, qint64 dayStart, qint64 dayEnd, int cap)
    {
        QHash<QString, int> perDay;
        for (const QJsonObject &task : tasks) {
            const QDateTime at = QDateTime::fromSecsSinceEpoch(task.value(QStringLiteral("next_start_at")).toInteger());
            const qint64 second = at.time().msecsSinceStartOfDay() / 1000;
            EXPECT_GE(second, dayStart) << at.toString().toStdString();
            EXPECT_LE(second, dayEnd) << at.toString().toStdString();
            ++perDay[QStringLiteral("%1/%2").arg(task.value(QStringLiteral("device_id")).toInteger()).arg(at.date().toString())];
        }
        for (auto it = perDay.cbegin(); it != perDay.cend(); ++it)
            EXPECT_LE(it.value(), cap) << it.key().toStdString();
    }

    ToastLog toasts;
};

// The target-link screen of a Facebook command, opened by the create control of its batch-job
// list: every personal account on every link, paced by the form; a double press makes one job.
TEST_F(BatchScreens, TargetLinksFromTheJobList)
{
    TimerTaskListPage *list = jobList(QStringLiteral("DEZE_FACEBOOK_THUMB"));
    ASSERT_NE(list, nullptr);
    press(list, S::betchTaskAdd());
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("BrowserBetchHostPage"));
    EXPECT_EQ(frame->titleText(), QStringLiteral("Facebook likes - ") + S::genBetchTask());
    QList<qint64> stored = Settings::browserIds.get();
    stored.removeIf([](qint64 id) { return id != 301 && id != 305; });
    EXPECT_EQ(frame->listedIds(), stored) << "the Facebook accounts in their stored order";
    EXPECT_EQ(stored.size(), 2);
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{301})) << "the public homepage starts unticked";

    fill(frame, QStringLiteral("https://fb.example/p/1\nhttps://fb.example/p/2\n\nhttps://fb.example/p/1\n"
                               "https://fb.example/p/3\r\nhttps://fb.example/p/4\nnot a link"),
         QStringLiteral("Likes of May"));
    EXPECT_EQ(frame->targets().size(), 4);
    frame->setTicked(305, true);
    frame->form().state->setValue(QStringLiteral("daily"), QStringLiteral("3"));
    frame->form().state->setValue(QStringLiteral("minGap"), QStringLiteral("60"));
    frame->form().state->setValue(QStringLiteral("maxGap"), QStringLiteral("120"));

    server.clearRequests();
    QCoro::Task<BatchSubmit::Result> first = frame->submit();
    const BatchSubmit::Result second = MvTest::waitTask(frame->submit());
    EXPECT_EQ(second.outcome, BatchSubmit::Outcome::Refused) << "a second press while the first runs does nothing";
    const BatchSubmit::Result result = MvTest::waitTask(std::move(first));
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    EXPECT_EQ(server.requestsTo(QStringLiteral("/b/task/time_task/add")).size(), 1);
    EXPECT_EQ(jobsNamed(QStringLiteral("Likes of May")), 1);

    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 8) << "four links for each of two accounts";
    QSet<QString> pairs;
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(task.value(QStringLiteral("time_id")).toInteger(), result.jobId);
        EXPECT_EQ(task.value(QStringLiteral("task_cmd")).toString(), QStringLiteral("DEZE_FACEBOOK_THUMB"));
        const QJsonObject config = configOf(task);
        EXPECT_EQ(config.keys(), QStringList{QStringLiteral("host")});
        pairs.insert(QStringLiteral("%1 %2").arg(task.value(QStringLiteral("device_id")).toInteger())
                         .arg(config.value(QStringLiteral("host")).toString()));
    }
    EXPECT_EQ(pairs.size(), 8);
    expectPaced(tasks, 32400, 82800, 3);
    EXPECT_TRUE(toasts.texts.contains(result.message));
    EXPECT_TRUE(frame->findChild<QToolButton *>(QStringLiteral("submitButton"))->isEnabled());
}

// The private-message screen, opened by the Facebook page's tile: personal accounts only, none
// ticked at first; the records carry the content to each link.
TEST_F(BatchScreens, PrivateMessagesFromAPlatformTile)
{
    Navigation::go(QStringLiteral("/browser/301"));
    PlatformPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (PlatformPage *p : view->findChildren<PlatformPage *>())
            if (p->isVisible())
                page = p;
        return page != nullptr;
    }));
    const QList<PlatformTile> &tiles = *page->spec().tiles;
    qsizetype at = -1;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        if (tiles.at(i).tap.kind == TileTap::Open
            && QLatin1String(tiles.at(i).tap.target) == QLatin1String("BrowserBetchMessageSinglePage"))
            at = i;
    ASSERT_GE(at, 0);
    page->tileButtons().at(at)->click();
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    EXPECT_EQ(frame->listedIds(), QList<qint64>{301}) << "public homepages are not offered";
    EXPECT_TRUE(frame->ticked().isEmpty());
    EXPECT_TRUE(frame->selectAll());

    fill(frame, QStringLiteral("https://fb.example/u/1\nhttps://fb.example/u/2\nhttps://fb.example/u/2"),
         QStringLiteral("Hello leads"));
    frame->setTicked(301, true);
    // Blank variants would make empty messages: refused before any job exists.
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("  ==sep== "));
    server.clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_TRUE(server.requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty());
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hi \"there\"==sep==Hello, friend"));
    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 2);
    QStringList hosts;
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(task.value(QStringLiteral("device_id")).toInteger(), 301);
        const QJsonObject config = configOf(task);
        hosts << config.value(QStringLiteral("host")).toString();
        EXPECT_TRUE((QStringList{QStringLiteral("Hi \"there\""), QStringLiteral("Hello, friend")})
                        .contains(config.value(QStringLiteral("text")).toString()))
            << config.value(QStringLiteral("text")).toString().toStdString();
    }
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("https://fb.example/u/1"), QStringLiteral("https://fb.example/u/2")}));
    expectPaced(tasks, 32400, 82800, 30);
}

// The phone comment screen, opened by "Create a task [Phone]" of the Instagram comment list: the
// links shared out over the phones in blocks, repeats kept, each task with its text.
TEST_F(BatchScreens, PhoneCommentsFromTheJobListsPhoneControl)
{
    TimerTaskListPage *list = jobList(QStringLiteral("DEZE_INSTAGRAM_COMMENT"));
    ASSERT_NE(list, nullptr);
    press(list, S::betchTaskAddPhone());
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("AndroidBetchCommentPage"));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{401, 402, 403}));

    fill(frame, QStringLiteral("https://ig.example/p/1\nhttps://ig.example/p/1\nhttps://ig.example/p/2\n"
                               "https://ig.example/p/3"),
         QStringLiteral("Comments"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Great==sep==Lovely"));
    // The window is checked before anything is sent.
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("23:00"), QStringLiteral("09:00")});
    server.clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::dayStartEnd());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("08:30"), QStringLiteral("20:00")});

    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    const QList<QJsonObject> tasks = postedTasks();
    ASSERT_EQ(tasks.size(), 4);
    QList<qint64> devices;
    for (const QJsonObject &task : tasks) {
        devices << task.value(QStringLiteral("device_id")).toInteger();
        const QJsonObject config = configOf(task);
        EXPECT_TRUE(config.contains(QStringLiteral("host")) && config.contains(QStringLiteral("text"))
                    && config.contains(QStringLiteral("url")));
        EXPECT_TRUE((QStringList{QStringLiteral("Great"), QStringLiteral("Lovely")})
                        .contains(config.value(QStringLiteral("text")).toString()));
    }
    std::sort(devices.begin(), devices.end());
    EXPECT_EQ(devices, (QList<qint64>{401, 401, 402, 403})) << "the first phone takes the larger block";
    expectPaced(tasks, 30600, 72000, 30);
}

// A post that fails part-way (the second chunk of 200) deletes the batch job, and with it the
// tasks of the first chunk; the operator hears the failure.
TEST_F(BatchScreens, FailurePartWayRollsTheJobBack)
{
    TimerTaskListPage *list = jobList(QStringLiteral("DEZE_FACEBOOK_THUMB"));
    ASSERT_NE(list, nullptr);
    press(list, S::betchTaskAdd());
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    QStringList links;
    for (int i = 0; i < 250; ++i)
        links << QStringLiteral("https://fb.example/p/%1").arg(i);
    fill(frame, links.join(QLatin1Char('\n')), QStringLiteral("Too many at once"));
    server.setFault(QStringLiteral("POST /common/betch_task"),
                    Standin::Fault::envelope(500, QStringLiteral("queue is full")).afterRequests(1));
    server.clearRequests();

    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    EXPECT_EQ(result.outcome, BatchSubmit::Outcome::RolledBack);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/b/common/betch_task")).size(), 2);
    EXPECT_EQ(server.requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(result.jobId)).size(), 1);
    EXPECT_EQ(jobsNamed(QStringLiteral("Too many at once")), 0);
    const QList<QJsonObject> &queued = server.state().tables[QStringLiteral("queue_tasks")];
    EXPECT_TRUE(std::none_of(queued.cbegin(), queued.cend(), [&](const QJsonObject &t) {
        return t.value(QStringLiteral("time_id")).toInteger() == result.jobId;
    })) << "the first chunk's tasks went with the job";
    EXPECT_EQ(toasts.texts.last(), QStringLiteral("queue is full"));
}

} // namespace
