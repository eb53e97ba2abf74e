// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The batch screens against the stand-in: opened with what their openers hand them (a batch-job
// list's controls, a device page's tiles, the collection lists), filled, submitted, and what
// reached /common/betch_task checked. A screen reached from its route (the job list, a device
// page's tile, the device route) goes through the real start-up.
#include "api/android_sync.h"
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "kit/list/card_list.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/line_number_edit.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/batch/batch_device_chooser.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rows_text.h"
#include "page/batch/batch_targets.h"
#include "page/batch/facebook_last_post_page.h"
#include "page/platform/platform_page.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "picker_answers.h"
#include "service/launcher/browser_ext_device.h"
#include "toast_log.h"
#include "util/net/media_address.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"

#include <generated/l10n.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The devices on the stand-in and, after the sign-in, the accounts and phones in the client's box,
// on either fixture.
template<typename Fixture>
class BatchFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Standin::Server &server = this->backEnd();
        // The stand-in holds the same second account, so a synchronisation keeps it.
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), 305},      {QStringLiteral("uid"), 1001},          {QStringLiteral("uuid"), QStringLiteral("b-305")},
            {QStringLiteral("target"), 2},    {QStringLiteral("pub_page"), true},     {QStringLiteral("name"), QStringLiteral("Facebook 305")},
            {QStringLiteral("nick"), QStringLiteral("Account 305")}};
        // A second WhatsApp device beside the demo's 302.
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), 362},   {QStringLiteral("uid"), 1001}, {QStringLiteral("uuid"), QStringLiteral("w-362")},
            {QStringLiteral("target"), 1}, {QStringLiteral("name"), QStringLiteral("WhatsApp 362")},
            {QStringLiteral("account"), QStringLiteral("447700900362")}};
        // An Instagram account for the group messages.
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), 371},   {QStringLiteral("uid"), 1001}, {QStringLiteral("uuid"), QStringLiteral("i-371")},
            {QStringLiteral("target"), 3}, {QStringLiteral("name"), QStringLiteral("Instagram 371")},
            {QStringLiteral("nick"), QStringLiteral("shop.gram")}};
        // A plain browser device for the mail.
        server.state().tables[QStringLiteral("browsers")] << QJsonObject{
            {QStringLiteral("id"), 391},   {QStringLiteral("uid"), 1001},  {QStringLiteral("uuid"), QStringLiteral("g-391")},
            {QStringLiteral("target"), 6}, {QStringLiteral("name"), QStringLiteral("Mail desk")},
            {QStringLiteral("host"), QStringLiteral("desk-9")}};
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        // Two Facebook accounts, one of them a public homepage, and three phones.
        this->storeFacebookPair();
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
        // The hall refreshes the device list from the stand-in as it opens.
        ASSERT_NO_FATAL_FAILURE(this->storeDeviceList());
        this->watchToasts();
    }

    // The plain browser device for the mail, 391, in the client's box beside 301, at that host.
    static void storeMailDesk(const QString &host)
    {
        BrowserModel desk;
        desk.id = 391;
        desk.uuid = QStringLiteral("g-391");
        desk.name = QStringLiteral("Mail desk");
        desk.target = 6;
        desk.host = host;
        MvTest::store().browser->putRecord(QStringLiteral("391"), desk);
        Settings::browserIds.set({301, 391});
    }
};

// The tip over the second line of a target's painted row, the first met from the row's left;
// empty for none.
QString markTipOf(BatchTargetList *targets, const QString &key)
{
    auto *view = targets->findChild<QListView *>();
    const auto *model = view ? qobject_cast<const CardListModelBase *>(view->model()) : nullptr;
    const int row = model ? model->rowOf(key) : -1;
    if (row < 0)
        return QStringLiteral("(not listed)");
    const QRect rect = view->visualRect(model->index(row, 0));
    const int y = rect.center().y() + 12;
    // A tip being hidden stays visible a moment: the probes start once the last one has gone.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
        return QStringLiteral("(a tip stays shown)");
    for (int x = rect.left(); x < rect.right(); x += 3) {
        QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view->viewport()->mapToGlobal(QPoint(x, y)));
        QApplication::sendEvent(view->viewport(), &help);
        if (QToolTip::isVisible()) {
            const QString tip = QToolTip::text();
            QToolTip::hideText();
            return tip;
        }
    }
    return {};
}

// The screens built from their rows, without the start-up.
using BatchScreens = BatchFixture<BatchTest::FrameFixture>;
// The screens reached from their routes through the real start-up.
using BatchStartUp = BatchFixture<BatchTest::ScreenFixture>;

// The target-link screen of a Facebook command, opened by the create control of its batch-job
// list: every personal account on every link, paced by the form; a double press makes one job.
TEST_F(BatchStartUp, TargetLinksFromTheJobList)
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

    backEnd().clearRequests();
    QCoro::Task<BatchSubmit::Result> first = frame->submit();
    const BatchSubmit::Result second = MvTest::waitTask(frame->submit());
    EXPECT_EQ(second.outcome, BatchSubmit::Outcome::Refused) << "a second press while the first runs does nothing";
    const BatchSubmit::Result result = MvTest::waitTask(std::move(first));
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    EXPECT_EQ(backEnd().requestsTo(QStringLiteral("/b/task/time_task/add")).size(), 1);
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
TEST_F(BatchStartUp, PrivateMessagesFromAPlatformTile)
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

    // A link pasted twice is messaged twice; a line that is no link is no target.
    fill(frame, QStringLiteral("https://fb.example/u/1\nhttps://fb.example/u/2\nhttps://fb.example/u/2\nfb.example/u/3"),
         QStringLiteral("Hello leads"));
    EXPECT_EQ(frame->targets().size(), 3);
    frame->setTicked(301, true);
    // Blank variants would make empty messages: refused before any job exists.
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("  ==sep== "));
    expectRefused(frame, S::pifm());

    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hi \"there\"==sep==Hello, friend"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    QStringList hosts;
    for (const QJsonObject &task : tasks) {
        EXPECT_EQ(task.value(QStringLiteral("device_id")).toInteger(), 301);
        const QJsonObject config = configOf(task);
        hosts << config.value(QStringLiteral("host")).toString();
        EXPECT_TRUE((QStringList{QStringLiteral("Hi \"there\""), QStringLiteral("Hello, friend")})
                        .contains(config.value(QStringLiteral("text")).toString()))
            << config.value(QStringLiteral("text")).toString().toStdString();
    }
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("https://fb.example/u/1"), QStringLiteral("https://fb.example/u/2"),
                                  QStringLiteral("https://fb.example/u/2")}));
    expectPaced(tasks, 32400, 82800, 30);
}

// The phone comment screen, opened by "Create a task [Phone]" of the Instagram comment list: the
// links shared out over the phones in blocks, repeats kept, each task with its text.
TEST_F(BatchScreens, PhoneCommentsFromTheJobListsPhoneControl)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_INSTAGRAM_COMMENT"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->spec().screen, std::string("AndroidBetchCommentPage"));
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{401, 402, 403}));

    fill(frame, QStringLiteral("https://ig.example/p/1\nhttps://ig.example/p/1\nhttps://ig.example/p/2\n"
                               "https://ig.example/p/3"),
         QStringLiteral("Comments"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Great==sep==Lovely"));
    // The window is checked before anything is sent.
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("23:00"), QStringLiteral("09:00")});
    backEnd().clearRequests();
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
    EXPECT_EQ(toasts.texts.last(), S::dayStartEnd());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("08:30"), QStringLiteral("20:00")});

    const QList<QJsonObject> tasks = submitted(frame);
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




// "Copy recent post address" opens the recent posts (one per account), and the ticked posts'
// addresses replace the targets; the commands without it do not show it.
TEST_F(BatchScreens, CopyRecentPostAddress)
{
    QList<QJsonObject> &posts = backEnd().state().tables[QStringLiteral("posts")];
    posts.clear();
    const auto post = [](qint64 id, qint64 browser, const char *link) {
        return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("uid"), 1001},
                           {QStringLiteral("browser_id"), browser}, {QStringLiteral("caption"), QStringLiteral("Post %1").arg(id)},
                           {QStringLiteral("resource"), QString::fromLatin1(link)}, {QStringLiteral("create_at"), 1767225600 + id},
                           {QStringLiteral("target"), 2}};
    };
    posts << post(1, 301, "https://fb.example/posts/1") << post(2, 301, "https://fb.example/posts/2")
          << post(3, 305, "https://fb.example/posts/3");

    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_THUMB"));
    ASSERT_NE(frame, nullptr);
    fill(frame, QStringLiteral("https://old.example/1"), QStringLiteral("Likes"));
    auto *copy = frame->findChild<QToolButton *>(QStringLiteral("copyLastPostButton"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), S::copyLastPost());

    // Left by "Copy" with nothing ticked: the targets stay.
    copy->click();
    BrowserFacebookLastPostPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = view->window()->findChild<BrowserFacebookLastPostPage *>()) && page->loaded(); }));
    ASSERT_EQ(page->posts().size(), 2) << "the first post of each account";
    EXPECT_EQ(page->posts().at(0).resource, QStringLiteral("https://fb.example/posts/1"));
    page->confirm();
    ASSERT_TRUE(waitUntil([&] { return !view->window()->findChild<BrowserFacebookLastPostPage *>(); }));
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(frame->targets(), QStringList{QStringLiteral("https://old.example/1")});

    copy->click();
    ASSERT_TRUE(waitUntil([&] { return (page = view->window()->findChild<BrowserFacebookLastPostPage *>()) && page->loaded(); }));
    // Sync queues the recent-posts task on each Facebook device of the company.
    Settings::browserIds.set({301, 302});
    const auto queued = [&] {
        int n = 0;
        for (const Standin::LoggedRequest &r : backEnd().requests())
            if (r.path.endsWith(QLatin1String("/task/deze/browser_add")) && r.body.contains("DEZE_FACEBOOK_POST_SYNC"))
                ++n;
        return n;
    };
    int facebookDevices = 0;
    for (const qint64 id : {301, 302})
        if (const auto device = Boxes::browsers().find(id); device && device->target == 2)
            ++facebookDevices;
    page->findChild<QToolButton *>(QStringLiteral("syncPosts"))->click();
    ASSERT_TRUE(waitUntil([&] { return queued() == facebookDevices; }));
    page->selectPublicPages();
    EXPECT_EQ(page->tickedAddresses(), QStringList{QStringLiteral("https://fb.example/posts/3")});
    page->setTicked(0, true);
    page->findChild<QToolButton *>(QStringLiteral("copyPosts"))->click();
    ASSERT_TRUE(waitUntil([&] { return frame->targets().size() == 2; }));
    EXPECT_EQ(frame->targets(), (QStringList{QStringLiteral("https://fb.example/posts/1"), QStringLiteral("https://fb.example/posts/3")}));

    // Where it is not offered.
    for (const char *command : {"DEZE_FACEBOOK_BLOCK", "DEZE_FACEBOOK_GROUP_ADD", "DEZE_INSTAGRAM_FOLLOW"}) {
        SCOPED_TRACE(command);
        const BatchFrame other(*Batch::specOf(QStringLiteral("BrowserBetchHostPage")), QString::fromLatin1(command));
        EXPECT_EQ(other.findChild<QToolButton *>(QStringLiteral("copyLastPostButton")), nullptr);
    }
}

// The private-message screen fed by a collection job's leads, opened as the collection list opens
// it: the card counts the leads, the source platform's personal accounts are offered and ticked,
// and Submit fetches the leads once the job exists.
class LeadFedMessages : public BatchScreens
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BatchScreens::SetUp());
        QList<QJsonObject> &rows = backEnd().state().tables[QStringLiteral("collected_rows")];
        const QStringList websites = {QStringLiteral("https://www.facebook.com/lead.one"), QStringLiteral("lead.two"),
                                      QStringLiteral("/profile.php?id=3")};
        for (int i = 0; i < websites.size(); ++i)
            rows << QJsonObject{{QStringLiteral("id"), 500 + i},          {QStringLiteral("uid"), 1001},
                                {QStringLiteral("kind"), QStringLiteral("facebook_user_geo")},
                                {QStringLiteral("device_id"), 301},      {QStringLiteral("at"), 1000 + i},
                                {QStringLiteral("create_at"), 1000 + i}, {QStringLiteral("search"), QStringLiteral("s")},
                                {QStringLiteral("location"), QStringLiteral("Paris")},
                                {QStringLiteral("website"), websites.at(i)}};
    }

    // The screen with what the collection list hands it.
    BatchFrame *open(const QString &sourceCmd)
    {
        const QVariantMap arguments = {{QStringLiteral("start"), 900},
                                       {QStringLiteral("end"), 2000},
                                       {QStringLiteral("deviceId"), 301},
                                       {QStringLiteral("sourceCmd"), sourceCmd},
                                       {QStringLiteral("taskCmd"), QStringLiteral("DEZE_FACEBOOK_MESSENGER")}};
        BatchFrame *frame = BatchScreens::open("BrowserBetchMessagePage", Batch::openingOf(arguments));
        if (!frame)
            return nullptr;
        EXPECT_TRUE(waitUntil([&] { return frame->kindLoaded() && (frame->leadCountLoaded() || sourceCmd.isEmpty()); }));
        return frame;
    }
};

TEST_F(LeadFedMessages, LeadsBecomeOneTaskEach)
{
    BatchFrame *frame = open(QStringLiteral("FACEBOOK_USER_GEO"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_FACEBOOK_MESSENGER"));
    EXPECT_EQ(frame->leadCount(), 3);
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::countTask(3));
    EXPECT_FALSE(frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->isVisibleTo(frame));
    EXPECT_EQ(frame->listedIds(), QList<qint64>{301}) << "the source's platform, public homepages left out";
    EXPECT_EQ(frame->ticked(), QSet<qint64>{301});
    ASSERT_TRUE(frame->attachment().has_value());
    EXPECT_EQ(frame->attachment()->label, &S::fileOption);

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Geo leads"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello==sep==Hi"));
    // A window that does not open is incomplete information on this screen.
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("10:00"), QStringLiteral("10:00")});
    expectRefused(frame, S::pifm());
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:00"), QStringLiteral("21:00")});
    frame->form().state->setValue(QStringLiteral("minGap"), QStringLiteral("30"));
    frame->form().state->setValue(QStringLiteral("maxGap"), QStringLiteral("60"));

    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    QStringList hosts;
    for (const QJsonObject &config : configsOn(postedTasks(), 301, "DEZE_FACEBOOK_MESSENGER")) {
        EXPECT_EQ(config.keys(), (QStringList{QStringLiteral("host"), QStringLiteral("text"), QStringLiteral("url")}));
        EXPECT_TRUE((QStringList{QStringLiteral("Hello"), QStringLiteral("Hi")}).contains(config.value(QStringLiteral("text")).toString()));
        hosts << config.value(QStringLiteral("host")).toString();
    }
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("https://www.facebook.com/lead.one"),
                                  QStringLiteral("https://www.facebook.com/lead.two"),
                                  QStringLiteral("https://www.facebook.com/profile.php?id=3")}));
    expectPaced(postedTasks(), 32400, 75600, 30);
}

// What the screen refuses: no leads at all before a job exists; a lead page that fails deletes
// the job instead of sending the pages that happened to answer.
TEST_F(LeadFedMessages, RefusalsAndRollBack)
{
    {
        BatchFrame *frame = open(QString());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->leadCount(), 0);
        frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Nobody"));
        frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello"));
        backEnd().clearRequests();
        EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused);
        EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/task/time_task/add")).isEmpty());
    }
    BatchFrame *frame = open(QStringLiteral("FACEBOOK_USER_GEO"));
    ASSERT_NE(frame, nullptr);
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Half a job"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello"));
    backEnd().setFault(QStringLiteral("GET /task/export/query/<kind>/<device>/<start>/<end>/<page>/<size>"),
                    Standin::Fault::envelope(500, QStringLiteral("export is down")));
    backEnd().clearRequests();
    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    EXPECT_EQ(result.outcome, BatchSubmit::Outcome::RolledBack);
    EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/common/betch_task")).isEmpty());
    EXPECT_EQ(backEnd().requestsTo(QStringLiteral("/b/task/time_task/del/%1").arg(result.jobId)).size(), 1);
    EXPECT_EQ(jobsNamed(QStringLiteral("Half a job")), 0);
    EXPECT_EQ(toasts.texts.last(), QStringLiteral("export is down"));
}

// WhatsApp messages to pasted numbers: the numbers cleaned, repeats kept, one whole chat message
// each from the WhatsApp devices; a file the library does not know is told, not dropped silently.
TEST_F(BatchScreens, WhatsappNumbers)
{
    MvTest::PickerAnswers<FileModel> answers;

    BatchFrame *frame = fromJobList(QStringLiteral("WS_SEND_MESSAGE"), S::betchTaskAddPerson());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->spec().screen, std::string("BrowserBetchMessageSingleWsPage"));
    const QList<qint64> listed = frame->listedIds();
    EXPECT_EQ(QSet<qint64>(listed.cbegin(), listed.cend()), (QSet<qint64>{302, 362})) << "the WhatsApp devices only";
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{302, 362}));
    const std::optional<Batch::DeviceRow> row = frame->chooser()->devices().rowById(362);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->subtitle, QStringLiteral("WhatsApp 362 +447700900362")) << "the device's number after its name";

    fill(frame, QStringLiteral("+44 (7700) 900-201\n447700900202\n - \n447700900202"), QStringLiteral("Numbers"));
    EXPECT_EQ(frame->targets(), (QStringList{QStringLiteral("447700900201"), QStringLiteral("447700900202"),
                                             QStringLiteral("447700900202")}));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello there"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3) << "a number listed twice is messaged twice";
    QStringList accounts;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        EXPECT_TRUE(config.contains(QStringLiteral("content")) && config.contains(QStringLiteral("host")));
        EXPECT_TRUE(config.value(QStringLiteral("content")).toString().contains(QStringLiteral("Hello there")));
        accounts << QString::number(config.value(QStringLiteral("host")).toInteger());
    }
    EXPECT_TRUE(accounts.contains(QStringLiteral("15555550177")) && accounts.contains(QStringLiteral("447700900362")))
        << "dealt over both devices";

    // Only a file that the library does not know: no task can be made, so no job stays.
    answers.next =
        QList<FileModel>{libraryFile(99, QStringLiteral("gone.png"), QStringLiteral("00000000000000000000000000000000"))};
    static_cast<PickerField *>(frame->findChild<QWidget *>(QStringLiteral("attachments")))->addButton()->click();
    MvTest::spin(std::chrono::milliseconds(50));
    frame->form().state->setValue(QStringLiteral("content"), QString());
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Lost file"));
    backEnd().clearRequests();
    const BatchSubmit::Result lostResult = MvTest::waitTask(frame->submit());
    EXPECT_EQ(lostResult.outcome, BatchSubmit::Outcome::RolledBack);
    EXPECT_EQ(lostResult.message, S::noFile());
    EXPECT_TRUE(backEnd().requestsTo(QStringLiteral("/b/common/betch_task")).isEmpty());
    EXPECT_EQ(jobsNamed(QStringLiteral("Lost file")), 0);
}

// Instagram group messages, opened by the Instagram page's tile: the card counts the links, each
// group of links becomes one task; the window is told before anything else.
TEST_F(BatchScreens, InstagramGroupMessages)
{
    BatchFrame *frame = fromTile(371, "BrowserBetchMessageSingleGroupPage");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_INSTAGRAM_MESSAGE_GROUP"));
    EXPECT_EQ(frame->listedIds(), QList<qint64>{371});
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{371}));
    auto *size = frame->findChild<QLineEdit *>(QStringLiteral("groupSize"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(), QStringLiteral("3"));
    EXPECT_EQ(size->actions().size(), 1) << "the numbers sign inside the field";
    EXPECT_FALSE(frame->findChild<QToolButton *>(QStringLiteral("labelButton"))->isVisible()) << "no label filter here";

    // Seven links (one repeated, kept), a link after a blank and a bare name, which are not targets.
    fill(frame, QStringLiteral("https://ig.example/1\nhttps://ig.example/2\nhttps://ig.example/3\n https://ig.example/x\n"
                               "shop.one\nhttps://ig.example/4\nhttps://ig.example/5\nhttps://ig.example/5\n"
                               "https://ig.example/6"),
         QStringLiteral("Groups"));
    EXPECT_EQ(frame->targets().size(), 7);
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::targetCount(7));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Welcome all"));

    // A window that ends when it starts: told first, whatever else is missing.
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:00"), QStringLiteral("09:00")});
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->clear();
    expectRefused(frame, S::dayStartEnd());

    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("09:00"), QStringLiteral("23:00")});
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Groups"));
    const BatchSubmit::Result result = MvTest::waitTask(frame->submit());
    ASSERT_EQ(result.outcome, BatchSubmit::Outcome::Done) << result.message.toStdString();
    QStringList hosts;
    for (const QJsonObject &config : configsOn(postedTasks(), 371, "DEZE_INSTAGRAM_MESSAGE_GROUP")) {
        EXPECT_EQ(config.value(QStringLiteral("text")).toString(), QStringLiteral("Welcome all"));
        hosts << config.value(QStringLiteral("host")).toString();
    }
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("https://ig.example/1,https://ig.example/2,https://ig.example/3"),
                                  QStringLiteral("https://ig.example/4,https://ig.example/5,https://ig.example/5"),
                                  QStringLiteral("https://ig.example/6")}));

    // A size that is not a number means groups of five.
    size->setText(QStringLiteral("many"));
    backEnd().clearRequests();
    ASSERT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Done);
    EXPECT_EQ(postedTasks().size(), 2);
}


// The synced WhatsApp contacts, opened by the batch-job list's "Create task [Address book]": the
// address books at first, nothing ticked; all friends on the other segment; a category narrows
// the list. Each ticked contact is messaged by its own device, the variants in turn; nothing
// ticked, or nothing to say, is refused.
TEST_F(BatchScreens, WhatsappSyncedContacts)
{
    QList<QJsonObject> &contacts = backEnd().state().tables[QStringLiteral("device_contacts")];
    const auto contact = [](qint64 id, qint64 device, qint64 number, const char *name, bool wa, qint64 category) {
        return QJsonObject{{"id", id},           {"uid", 1001},        {"browser_id", device}, {"number", number},
                           {"name", name},       {"wa", wa},           {"ws_reg", wa},         {"group_id", category}};
    };
    contacts << contact(9501, 302, 447700900501, "Ana", true, 0) << contact(9502, 302, 447700900502, "", false, 0)
             << contact(9503, 362, 447700900501, "Ana again", true, 7);

    BatchFrame *frame = fromJobList(QStringLiteral("WS_SEND_MESSAGE"), S::betchWsTask());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->spec().screen, std::string("BrowserBetchWsContactPostPage"));
    EXPECT_EQ(frame->titleText(), S::betchWsMessage());
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("windowField")), nullptr) << "the window is fixed";
    BatchTargetList *targets = frame->ownList();
    ASSERT_NE(targets, nullptr);
    ASSERT_TRUE(waitUntil([&] { return targets->loaded(); }));
    // The contacts seeded here, in list order (the devices as `BrowserIds` orders them).
    const qsizetype at302 = Settings::browserIds.get().indexOf(302);
    const qsizetype at362 = Settings::browserIds.get().indexOf(362);
    ASSERT_TRUE(at302 >= 0 && at362 >= 0);
    const auto inOrder = [&](QStringList of302, QStringList of362) { return at302 < at362 ? of302 + of362 : of362 + of302; };
    const auto keys = [&] {
        QStringList out;
        for (const Batch::OwnTarget &t : targets->targets())
            if (t.key.contains(QLatin1String(":4477009005")))
                out << t.key;
        return out;
    };
    EXPECT_EQ(keys(), inOrder({"302:447700900501"}, {"362:447700900501"})) << "the address books, per device";
    EXPECT_TRUE(targets->ticked().isEmpty());
    EXPECT_FALSE(targets->selectAll());
    const QCheckBox *allBox = targets->findChild<QCheckBox *>(QStringLiteral("selectAll"));
    ASSERT_NE(allBox, nullptr);
    EXPECT_TRUE(allBox->text().isEmpty()) << "the select-all box stands alone";
    MvTest::waitTask(targets->chooseMode(QStringLiteral("0")));
    EXPECT_EQ(keys(), inOrder({"302:447700900501", "302:447700900502"}, {"362:447700900501"}));
    for (const Batch::OwnTarget &t : targets->targets())
        if (t.key == QLatin1String("302:447700900502")) {
            EXPECT_EQ(t.title, QStringLiteral("+447700900502")) << "no name: the number";
            EXPECT_EQ(t.flagNumber, QStringLiteral("447700900502")) << "its country's flag before the number";
            // The pictures beside it: its account's, and the contact's own by its number.
            EXPECT_EQ(t.accountAvatar, BrowserExt::wsAvatarUrl(*Boxes::browsers().find(302)));
            EXPECT_FALSE(t.avatar.isEmpty());
            EXPECT_EQ(t.avatar, Tools::wsNumberAvatarUrl(QStringLiteral("447700900502")));
        }
    // An address-book contact's mark tells so in its tip; a contact outside the address book has none.
    EXPECT_EQ(markTipOf(targets, QStringLiteral("302:447700900501")), S::wacontact());
    EXPECT_EQ(markTipOf(targets, QStringLiteral("302:447700900502")), QString());

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Contacts"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello A==sep==Hello B"));
    expectRefused(frame, S::pifm(), "nobody ticked");

    for (const QString &key : keys())
        targets->setTicked(key, true);
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("  "));
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << "nothing to say";

    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello A==sep==Hello B"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 3);
    QStringList got;
    for (const QJsonObject &task : tasks) {
        const QJsonObject config = configOf(task);
        const QString content = config.value(QStringLiteral("content")).toString();
        got << QStringLiteral("%1 %2 %3")
                   .arg(task.value(QStringLiteral("device_id")).toInteger())
                   .arg(content.contains(QStringLiteral("447700900502@s.whatsapp.net")) ? "502" : "501",
                        content.contains(QStringLiteral("Hello A")) ? "A" : "B");
    }
    const QStringList expected = at302 < at362 ? QStringList{"302 501 A", "302 502 B", "362 501 A"}
                                               : QStringList{"362 501 A", "302 501 B", "302 502 A"};
    got.sort();
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(got, sortedExpected) << "each on its own device, the variants in turn over the list";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QJsonObject &task : tasks)
        EXPECT_LE(std::abs(task.value(QStringLiteral("next_start_at")).toInteger() - now), 86400 * 2);

    // A category narrows the list and clears the ticks.
    MvTest::waitTask(targets->chooseFilter({7}));
    EXPECT_EQ(keys(), QStringList{"362:447700900501"});
    EXPECT_TRUE(targets->ticked().isEmpty());
    // The filter's button keeps its title, whatever is chosen.
    EXPECT_EQ(targets->findChild<QToolButton *>(QStringLiteral("filterButton"))->text(), S::cate());
}

// The synced WhatsApp groups, opened by the WhatsApp page's tile: every group listed and ticked,
// "Can send" leaves the read-only one out and ticks all again; the same group of two devices is
// two targets, each messaged by its own device.
TEST_F(BatchScreens, WhatsappSyncedGroups)
{
    QList<QJsonObject> &groups = backEnd().state().tables[QStringLiteral("chat_groups")];
    const auto group = [](qint64 id, qint64 device, const char *name, bool onlyRead) {
        return QJsonObject{{"id", id},     {"uid", 1001},      {"name", name},     {"oid", QString::number(id)},
                           {"link", ""},   {"create_at", 0},   {"browser_id", device}, {"only_read", onlyRead}};
    };
    groups << group(120001, 302, "Team", false) << group(120002, 302, "News", true) << group(120001, 362, "Team", false);

    BatchFrame *frame = fromTile(302, "BrowserBetchWsGroupPostPage");
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->spec().screen, std::string("BrowserBetchWsGroupPostPage"));
    BatchTargetList *targets = frame->ownList();
    ASSERT_TRUE(waitUntil([&] { return targets->loaded(); }));
    const auto listed = [&] {
        QSet<QString> out;
        for (const Batch::OwnTarget &t : targets->targets())
            out.insert(t.key);
        return out;
    };
    EXPECT_TRUE(listed().contains(QStringLiteral("302:g_120002")));
    EXPECT_EQ(targets->ticked(), listed()) << "a fresh list starts ticked";
    // A row: the account's picture, the group's picture, and under the name the account's nick,
    // nothing where the account has none (362 has a name but no nick).
    for (const Batch::OwnTarget &t : targets->targets()) {
        if (t.key == QLatin1String("302:g_120001")) {
            EXPECT_EQ(t.subtitle, Boxes::browsers().find(302)->nick);
            EXPECT_FALSE(t.subtitle.isEmpty());
            EXPECT_EQ(t.accountAvatar, Tools::wsNumberAvatarUrl(Boxes::browsers().find(302)->account));
            EXPECT_FALSE(t.accountAvatar.isEmpty());
            EXPECT_EQ(t.avatar, Tools::wsNumberAvatarUrl(QStringLiteral("120001")));
        }
        if (t.key == QLatin1String("362:g_120001")) {
            ASSERT_TRUE(Boxes::browsers().find(362)->nick.isEmpty());
            EXPECT_EQ(t.subtitle, QString()) << "the nick alone, not the device's name";
        }
    }
    EXPECT_EQ(markTipOf(targets, QStringLiteral("302:g_120002")), S::onlyRead());
    EXPECT_EQ(markTipOf(targets, QStringLiteral("302:g_120001")), S::allowSend());
    targets->setTicked(QStringLiteral("302:g_120001"), false);
    MvTest::waitTask(targets->chooseMode(QStringLiteral("1")));
    EXPECT_FALSE(listed().contains(QStringLiteral("302:g_120002"))) << "the read-only group is left out";
    EXPECT_EQ(targets->ticked(), listed()) << "and every other ticked again";
    targets->setSelectAll(false);
    targets->setTicked(QStringLiteral("302:g_120001"), true);
    targets->setTicked(QStringLiteral("362:g_120001"), true);

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Groups"));
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << "nothing to say";
    EXPECT_EQ(toasts.texts.last(), S::pifm());

    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Meeting at ten"));
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    QSet<qint64> devices;
    for (const QJsonObject &task : tasks) {
        devices.insert(task.value(QStringLiteral("device_id")).toInteger());
        EXPECT_TRUE(configOf(task).value(QStringLiteral("content")).toString().contains(QStringLiteral("120001@g.us")));
    }
    EXPECT_EQ(devices, (QSet<qint64>{302, 362}));
}

// Mail from a generic browser device's tile: the kept inputs at a first opening, the recipients
// counted by the address grammar, blank titles refused, one mail a recipient; the inputs come back
// at the next opening, the restored recipients counted at once.
TEST_F(BatchStartUp, MailToPastedAddresses)
{
    for (const char *key : {"email_target", "email_title", "email_content", "email_min", "email_max", "email_day"})
        Settings::Key<QString>(QString::fromLatin1(key), QString()).remove();
    storeMailDesk(QStringLiteral("desk-9"));

    Navigation::go(QStringLiteral("/browser/391/browser_outlook_send"));
    BatchFrame *frame = shownFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->spec().screen, std::string("BrowserBetchOutlookSendPage"));
    EXPECT_TRUE(frame->listedIds().contains(391));
    frame->setSelectAll(false);
    frame->setTicked(391, true);
    const QJsonObject opened = frame->form().value();
    EXPECT_EQ(opened.value(QStringLiteral("minGap")).toString(), QStringLiteral("300"));
    EXPECT_EQ(opened.value(QStringLiteral("maxGap")).toString(), QStringLiteral("600"));
    EXPECT_EQ(opened.value(QStringLiteral("daily")).toString(), QStringLiteral("50"));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("startDayField")), nullptr);
    // The mail's column is wider than the other screens' 420.
    const auto *column = frame->findChild<QWidget *>(QStringLiteral("leftColumn"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->minimumWidth(), 500);
    EXPECT_EQ(column->maximumWidth(), 500);
    // The three editors number their lines, 90, 90 and 150 high.
    for (const auto &[id, height] : {std::pair<const char *, int>{"sendto", 90}, {"titles", 90}, {"bodies", 150}}) {
        SCOPED_TRACE(id);
        auto *editor = frame->findChild<LineNumberEdit *>(QString::fromLatin1(id));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->height(), height);
        EXPECT_GT(editor->marginWidth(), 0);
    }
    // The count card counts the recipients under a send mark.
    const auto *cardMark = frame->findChild<QLabel *>(QStringLiteral("targetCardMark"));
    ASSERT_NE(cardMark, nullptr);
    EXPECT_EQ(cardMark->pixmap().toImage(),
              Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::PaperPlane, 22, Theme::Primary).toImage());
    EXPECT_NE(cardMark->pixmap().toImage(),
              Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::Comment, 22, Theme::Primary).toImage())
        << "not the chat mark of the other screens";
    // The chooser's head: the select-all box alone; a row names its host after a laptop or a cast mark.
    for (QLabel *label : frame->chooser()->findChildren<QLabel *>())
        EXPECT_FALSE(label->isVisible() && label->text() == S::selAll()) << "no \"Select all\" caption";
    const std::optional<Batch::DeviceRow> row = frame->chooser()->devices().rowById(391);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->host, Batch::DeviceRow::Host::Elsewhere) << "no launch profile on this computer";
    EXPECT_EQ(Batch::hostMark(row->host).glyph, Icons::Md::Cast);
    EXPECT_EQ(Batch::hostMark(row->host).font.family(), Icons::material(14).family());
    EXPECT_EQ(Batch::hostMark(Batch::DeviceRow::Host::Here).glyph, Icons::Fa::Laptop);
    EXPECT_EQ(row->subtitle, QStringLiteral("desk-9"));
    const QModelIndex shown = frame->chooser()->view()->model()->index(frame->chooser()->devices().rowOf(391), 0);
    EXPECT_EQ(shown.data(Qt::ToolTipRole).toString(), QStringLiteral("desk-9"));

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Mail"));
    frame->form().state->setValue(QStringLiteral("sendto"),
                                  QStringLiteral("ana@example.com\nana@example.com\nnobody\nbob@example.org"));
    frame->form().state->setValue(QStringLiteral("titles"), QStringLiteral("   "));
    frame->form().state->setValue(QStringLiteral("bodies"), QStringLiteral("Body one==sep==Body two"));
    EXPECT_EQ(frame->targets(), (QStringList{"ana@example.com", "bob@example.org"}));
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::targetCount(2));
    expectRefused(frame, S::pifm(), "blank titles");

    frame->form().state->setValue(QStringLiteral("titles"), QStringLiteral("Hello\nNews"));
    frame->form().state->setValue(QStringLiteral("minGap"), QStringLiteral("900"));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 2);
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QJsonObject config = configOf(tasks.at(i));
        EXPECT_EQ(config.value(QStringLiteral("sendto")).toString(), frame->targets().at(i));
        EXPECT_TRUE(QStringList({"Hello", "News"}).contains(config.value(QStringLiteral("title")).toString()));
        EXPECT_TRUE(QStringList({"Body one", "Body two"}).contains(config.value(QStringLiteral("content")).toString()));
        EXPECT_EQ(tasks.at(i).value(QStringLiteral("device_id")).toInteger(), 391);
    }
    const qint64 gap = tasks.at(1).value(QStringLiteral("next_start_at")).toInteger()
                       - tasks.at(0).value(QStringLiteral("next_start_at")).toInteger();
    EXPECT_EQ(gap, 600) << "min 900 and max 600 make 600 apart";
    EXPECT_GE(tasks.at(0).value(QStringLiteral("next_start_at")).toInteger(), before) << "from now, no window";

    const BatchFrame again(*Batch::specOf(QStringLiteral("BrowserBetchOutlookSendPage")), QStringLiteral("DEZE_OUTLOOK_SEND"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("titles")).toString(), QStringLiteral("Hello\nNews"));
    EXPECT_EQ(again.form().value().value(QStringLiteral("minGap")).toString(), QStringLiteral("900"));
    EXPECT_EQ(again.targets().size(), 2) << "the restored recipients are counted at opening";
}

// Typing in the mail screen keeps its inputs once the typing rests, and writes only the inputs
// that changed: a long list of recipients is not written again at every key of the title.
TEST_F(BatchScreens, MailInputsAreKeptOnceTheTypingRests)
{
    const Batch::Spec &mail = *Batch::specOf(QStringLiteral("BrowserBetchOutlookSendPage"));
    QJsonObject form = mail.own.recall(QStringLiteral("DEZE_OUTLOOK_SEND"));
    QStringList written;
    QObject listening;
    QObject::connect(MvTest::store().sys, &Box::changed, &listening, [&](const QStringList &keys) { written << keys; });
    form.insert(QStringLiteral("sendto"), QStringLiteral("ana@example.com\nbob@example.org"));
    for (const QString &title : {QStringLiteral("H"), QStringLiteral("He"), QStringLiteral("Hello")}) {
        form.insert(QStringLiteral("titles"), title);
        mail.own.remember(QStringLiteral("DEZE_OUTLOOK_SEND"), form);
    }
    EXPECT_TRUE(written.isEmpty()) << "nothing while typing";
    ASSERT_TRUE(waitUntil([&] { return !written.isEmpty(); }));
    written.sort();
    EXPECT_EQ(written, (QStringList{"email_target", "email_title"})) << "once each, only what changed";
    EXPECT_EQ(Settings::Key<QString>(QStringLiteral("email_title"), QString()).get(), QStringLiteral("Hello"));

    // An opening before the typing rested finds what was typed.
    form.insert(QStringLiteral("titles"), QStringLiteral("Hello again"));
    mail.own.remember(QStringLiteral("DEZE_OUTLOOK_SEND"), form);
    EXPECT_EQ(mail.own.recall(QStringLiteral("DEZE_OUTLOOK_SEND")).value(QStringLiteral("titles")).toString(),
              QStringLiteral("Hello again"));
}

// A long list of recipients is counted once the typing rests, not at every key; a Submit right
// after an edit counts that edit first. A short list is counted at once (above).
TEST_F(BatchScreens, MailCountsALongListOnceTheTypingRests)
{
    for (const char *key : {"email_target", "email_title", "email_content"})
        Settings::Key<QString>(QString::fromLatin1(key), QString()).remove();
    // What the device route of a browser device hands the screen.
    BatchFrame *frame = open("BrowserBetchOutlookSendPage", QStringLiteral("DEZE_OUTLOOK_SEND"));
    ASSERT_NE(frame, nullptr);
    const auto recipients = [](int n) {
        QString out;
        for (int i = 0; i < n; ++i)
            out += QStringLiteral("buyer%1@example.com\n").arg(i);
        return out;
    };
    QLabel *count = frame->findChild<QLabel *>(QStringLiteral("targetCount"));
    frame->form().state->setValue(QStringLiteral("sendto"), recipients(5000));
    EXPECT_EQ(frame->targets().size(), 5000) << "pasted into a short list: counted at once";

    frame->form().state->setValue(QStringLiteral("sendto"), recipients(5001));
    EXPECT_EQ(frame->targets().size(), 5000) << "a key in a long list waits";
    ASSERT_TRUE(waitUntil([&] { return frame->targets().size() == 5001; }));
    EXPECT_EQ(count->text(), S::targetCount(5001));

    frame->form().state->setValue(QStringLiteral("sendto"), recipients(5002));
    frame->form().state->setValue(QStringLiteral("titles"), QString());
    EXPECT_EQ(MvTest::waitTask(frame->submit()).outcome, BatchSubmit::Outcome::Refused) << "blank titles";
    EXPECT_EQ(frame->targets().size(), 5002) << "the Submit counted the last edit";
    EXPECT_EQ(count->text(), S::targetCount(5002));
}

// A host name from the back-end stands in the row's tip as written, not taken for rich text.
TEST_F(BatchScreens, HostTipIsPlainText)
{
    const QString host = QStringLiteral("<b>desk</b> 9");
    storeMailDesk(host);
    BatchFrame *frame = open("BrowserBetchOutlookSendPage", QStringLiteral("DEZE_OUTLOOK_SEND"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->listedIds().contains(391));
    const QModelIndex shown = frame->chooser()->view()->model()->index(frame->chooser()->devices().rowOf(391), 0);
    const QString tip = shown.data(Qt::ToolTipRole).toString();
    EXPECT_EQ(Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip, host);
}

// A long list pasted into "Customer Email" comes in over several turns; a Submit meanwhile sends a
// mail to every recipient, and one right after a key sends the key's edit too; the kept list comes
// back whole at the next opening.
TEST_F(BatchScreens, MailSubmitsALongPasteWhole)
{
    for (const char *key : {"email_target", "email_title", "email_content"})
        Settings::Key<QString>(QString::fromLatin1(key), QString()).remove();
    storeMailDesk(QString());
    BatchFrame *frame = open("BrowserBetchOutlookSendPage", QStringLiteral("DEZE_OUTLOOK_SEND"));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->listedIds().contains(391));
    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Mail"));
    frame->form().state->setValue(QStringLiteral("titles"), QStringLiteral("Hello"));
    frame->form().state->setValue(QStringLiteral("bodies"), QStringLiteral("Body"));
    auto *to = frame->findChild<BatchRows::ListTextEdit *>(QStringLiteral("sendto"));
    ASSERT_NE(to, nullptr);
    // Few recipients, each as long as an address may be, make a long text.
    const QString domain = QString(60, u'm') + QLatin1Char('.') + QString(60, u's') + QStringLiteral(".example");
    QString recipients;
    for (int i = 0; i < 400; ++i)
        recipients += QStringLiteral("buyer%1").arg(i).leftJustified(60, u'x') + QLatin1Char('@') + domain + QLatin1Char('\n');
    ASSERT_GT(recipients.size(), BatchRows::ListTextEdit::IntakeChars);

    QApplication::clipboard()->setText(recipients);
    to->setFocus();
    to->paste();
    ASSERT_TRUE(to->takingIn());
    backEnd().clearRequests();
    const BatchSubmit::Result whole = MvTest::waitTask(frame->submit());
    ASSERT_EQ(whole.outcome, BatchSubmit::Outcome::Done) << whole.message.toStdString();
    EXPECT_EQ(postedTasks().size(), 400) << "a mail to every recipient";
    EXPECT_EQ(backEnd().requestsTo(QStringLiteral("/b/common/betch_task")).size(), 80) << "five to a request";
    ASSERT_TRUE(waitUntil([&] { return !to->takingIn(); }));
    EXPECT_EQ(to->toPlainText(), recipients);

    to->moveCursor(QTextCursor::End);
    QTest::keyClicks(to, QStringLiteral("zed@example.com"));
    backEnd().clearRequests();
    const BatchSubmit::Result typed = MvTest::waitTask(frame->submit());
    ASSERT_EQ(typed.outcome, BatchSubmit::Outcome::Done) << typed.message.toStdString();
    EXPECT_EQ(postedTasks().size(), 401);
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("targetCount"))->text(), S::targetCount(401));

    // The next opening takes the kept list in again and counts it.
    const BatchFrame again(*Batch::specOf(QStringLiteral("BrowserBetchOutlookSendPage")), QStringLiteral("DEZE_OUTLOOK_SEND"));
    auto *kept = again.findChild<BatchRows::ListTextEdit *>(QStringLiteral("sendto"));
    ASSERT_TRUE(waitUntil([&] { return !kept->takingIn() && again.targets().size() == 401; }));
    EXPECT_EQ(kept->toPlainText(), recipients + QStringLiteral("zed@example.com"));
}

} // namespace
