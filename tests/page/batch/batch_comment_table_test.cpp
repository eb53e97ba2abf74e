// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The rows of the commenting screens: which builder the run mode and the frequency scope choose,
// the passes of comment listening, the checks and what the jobs expand to, on a fixed clock.
#include "batch_table_job.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/batch/batch_submit.h"

#include <generated/l10n.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Batch;

namespace {

const QTimeZone CommentZone = QTimeZone::utc();

// 2026-05-01 10:00 UTC; gaps drawn as their minimum.
BetchEnv commentEnv()
{
    return BetchEnv{Tools::Clock{CommentZone, QDateTime(QDate(2026, 5, 1), QTime(10, 0), CommentZone)},
                    [](qint64) { return qint64(0); }};
}

qint64 commentAt(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 5, day), QTime(hour, minute), CommentZone).toSecsSinceEpoch();
}

const Spec &commentRow(const char *screen)
{
    const Spec *spec = specOf(QString::fromLatin1(screen));
    EXPECT_NE(spec, nullptr) << screen;
    return *spec;
}

Job commentJob(const char *command, int accounts, QStringList targets)
{
    Job job = BatchTest::tableJob(command, 9, 70);
    for (int i = 0; i < accounts; ++i) {
        BrowserModel b;
        b.id = 301 + i;
        b.name = QStringLiteral("Account %1").arg(301 + i);
        job.browsers << b;
    }
    job.targets = std::move(targets);
    job.content = QStringLiteral("Nice");
    return job;
}

QStringList commentLinks(int n, const char *stem = "https://x.test/p")
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i);
    return out;
}

QList<qint64> commentStartsOf(const QList<CompanyQueueTaskModel> &tasks, qint64 device)
{
    QList<qint64> out;
    for (const CompanyQueueTaskModel &t : tasks)
        if (t.deviceId == device)
            out << t.nextStartAt;
    return out;
}

QJsonObject commentConfigOf(const CompanyQueueTaskModel &task)
{
    return QJsonDocument::fromJson(task.config.toUtf8()).object();
}

// A draft that passes the frame's own checks, with the row's form.
BatchRules::Draft commentDraft(qsizetype targets, const QJsonObject &form, QString content = QStringLiteral("Nice"))
{
    BatchRules::Draft draft;
    draft.targets = targets;
    draft.dayStart = 32400;
    draft.dayEnd = 82800;
    draft.jobName = QStringLiteral("Job");
    draft.ticked = 1;
    draft.kindLoaded = true;
    draft.content = std::move(content);
    draft.form = form;
    return draft;
}

} // namespace

// The run mode and the frequency scope choose the builder: "once" shares the targets out, "all"
// gives every account every target; scope "one" gives each account its own clock from the first
// start, "all" one clock the accounts follow in turn. Screens without the scope always run per
// account. Two accounts, four targets, a gap of 60 s, from 10:00.
TEST(CommentTable, RunModeAndScopeChooseTheBuilder)
{
    struct Case
    {
        const char *screen;
        const char *command;
        const char *runMode;
        const char *scope;
        const char *builder;
        qsizetype perAccount;     // tasks of each account
        bool secondFollowsFirst;  // the second account begins after the first one's last task
    };
    const Case cases[] = {
        {"BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_COMMENT", "once", "one", "importDezeTaskFromData", 2, false},
        {"BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_COMMENT", "once", "all", "importDezeTaskFromData", 2, true},
        {"BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_COMMENT", "all", "one", "importEveryDezeTaskFromData", 4, false},
        {"BrowserBetchCommentSimpleSinglePage", "DEZE_TIKTOK_COMMENT", "all", "all", "importEveryDezeTaskFromData", 4, true},
        {"BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT", "once", "one", "importLiveCommonDezeTaskFromData", 2, false},
        {"BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT", "once", "all", "importLiveCommonDezeTaskFromData", 2, true},
        {"BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT", "all", "one", "importEveryLiveCommonDezeTaskFromData", 4, false},
        {"BrowserBetchLiveCommentPage", "DEZE_TIKTOK_LIVE_COMMENT", "all", "all", "importEveryLiveCommonDezeTaskFromData", 4, true},
        {"BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT", "once", "one", "importSyncLiveCommonDezeTaskFromData", 2, false},
        {"BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT", "once", "all", "importSyncLiveCommonDezeTaskFromData", 2, true},
        {"BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT", "all", "one", "importEverySyncLiveCommonDezeTaskFromData", 4, false},
        {"BrowserBetchSyncLiveCommentPage", "DEZE_TIKTOK_SYNC_LIVE_COMMENT", "all", "all", "importEverySyncLiveCommonDezeTaskFromData", 4, true},
        {"BrowserBetchCommentSinglePage", "DEZE_VK_HOME_COMMENT", "once", "one", "importDezeTaskCommentFromData", 2, false},
        {"BrowserBetchCommentSinglePage", "DEZE_VK_HOME_COMMENT", "all", "one", "importDezeTaskAllCommentFromData", 4, false},
        {"BrowserBetchCommentPage", "DEZE_VK_HOME_COMMENT", "once", "one", "importDezeTaskCommentFromData", 2, false},
        {"BrowserBetchCommentPage", "DEZE_VK_HOME_COMMENT", "all", "one", "importDezeTaskAllCommentFromData", 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.runMode + "/" + c.scope);
        const Spec &spec = commentRow(c.screen);
        EXPECT_STREQ(spec.submit.builder(QString::fromLatin1(c.runMode)), c.builder);
        Job job = commentJob(c.command, 2, commentLinks(4));
        job.runMode = QString::fromLatin1(c.runMode);
        job.scope = QString::fromLatin1(c.scope);
        job.form.insert(QStringLiteral("syncText"), commentLinks(4, "https://x.test/sync").join(QLatin1Char('\n')));
        const TBetchExpand::Expansion out = BatchSubmit::expand(spec, job, commentEnv());
        const QList<qint64> first = commentStartsOf(out.tasks, 301);
        const QList<qint64> second = commentStartsOf(out.tasks, 302);
        ASSERT_EQ(first.size(), c.perAccount);
        ASSERT_EQ(second.size(), c.perAccount);
        EXPECT_EQ(first.first(), commentAt(1, 10));
        EXPECT_EQ(first.at(1) - first.at(0), 60);
        EXPECT_EQ(second.first(), c.secondFollowsFirst ? first.last() + 60 : commentAt(1, 10));
    }
}

// The passes of comment listening: each account passes over its own links every interval inside
// the window, on each of the days; the fields fall back when they are not whole numbers; an
// interval under 600 s, no link or no day to listen on is refused before anything is sent.
TEST(CommentTable, ListenPassRules)
{
    struct Case
    {
        const char *name;
        const char *during;
        const char *days;
        const char *num;
        int links;
        int accounts;
        qint64 dayStart, dayEnd;
        bool futureStart; // the start day lies after today (else: today, from now)
        QString refusal;  // empty: accepted
        qsizetype tasks;
        qint64 firstStart;
        qsizetype firstDayPasses; // passes of the first account on the first day
        qint64 postNum;
    };
    const qint64 nine = 32400, eleven = 82800;
    const Case cases[] = {
        {"hourly, window 09-23, future day", "3600", "1", "5", 1, 1, nine, eleven, true, {}, 15, commentAt(3, 9), 15, 5},
        {"three links, two days", "3600", "2", "5", 3, 1, nine, eleven, true, {}, 90, commentAt(3, 9), 15, 5},
        {"letters fall back to 1500 s", "often", "1", "5", 1, 1, nine, eleven, true, {}, 34, commentAt(3, 9), 34, 5},
        {"600 s is accepted", "600", "1", "5", 1, 1, nine, eleven, true, {}, 85, commentAt(3, 9), 85, 5},
        {"599 s is refused", "599", "1", "5", 1, 1, nine, eleven, true, S::minSec(600), 0, 0, 0, 0},
        {"no days", "3600", "0", "5", 1, 1, nine, eleven, true, S::pifm(), 0, 0, 0, 0},
        {"negative days", "3600", "-2", "5", 1, 1, nine, eleven, true, S::pifm(), 0, 0, 0, 0},
        {"no link", "3600", "1", "5", 0, 1, nine, eleven, true, S::pifm(), 0, 0, 0, 0},
        {"emptied days mean 20", "3600", "", "5", 1, 1, nine, eleven, true, {}, 20 * 15, commentAt(3, 9), 15, 5},
        {"emptied posts mean 5", "3600", "1", "", 1, 1, nine, eleven, true, {}, 15, commentAt(3, 9), 15, 5},
        {"posts as typed", "3600", "1", "7", 1, 1, nine, eleven, true, {}, 15, commentAt(3, 9), 15, 7},
        {"five links on two accounts", "3600", "1", "5", 5, 2, nine, eleven, true, {}, 75, commentAt(3, 9), 15, 5},
        {"a whole day: at most a day's passes", "3600", "1", "5", 1, 1, 0, 86399, true, {}, 24, commentAt(3, 0), 24, 5},
        {"today from now, then the window", "3600", "2", "5", 1, 1, nine, eleven, false, {}, 14 + 15, commentAt(1, 10), 14, 5},
    };
    const Spec &spec = commentRow("BrowserBetchCommentListenPage");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject form{{QStringLiteral("during"), QString::fromLatin1(c.during)},
                               {QStringLiteral("days"), QString::fromLatin1(c.days)},
                               {QStringLiteral("num"), QString::fromLatin1(c.num)}};
        BatchRules::Draft draft = commentDraft(c.links, form, QString());
        draft.dayStart = c.dayStart;
        draft.dayEnd = c.dayEnd;
        const std::optional<BatchRules::Refusal> refusal = BatchRules::firstRefusal(spec, draft);
        if (!c.refusal.isEmpty()) {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->text, c.refusal);
            continue;
        }
        ASSERT_FALSE(refusal.has_value()) << refusal->text.toStdString();
        Job job = commentJob("DEZE_FACEBOOK_COMMENT_LISTEN", c.accounts, commentLinks(c.links));
        job.form = form;
        job.pacing = {0, 0, 1, c.dayStart, c.dayEnd, c.futureStart ? commentAt(3, 0) : 0};
        const TBetchExpand::Expansion out = BatchSubmit::expand(spec, job, commentEnv());
        ASSERT_EQ(out.tasks.size(), c.tasks);
        EXPECT_EQ(BatchSubmit::taskCount(spec, job, commentEnv()), c.tasks);
        // Made in pieces, as Submit posts them: the same tasks in the same order.
        const std::unique_ptr<TBetchExpand::TaskStream> stream = spec.submit.stream(job, commentEnv());
        qsizetype at = 0;
        for (QList<CompanyQueueTaskModel> piece = stream->next(7); !piece.isEmpty(); piece = stream->next(7)) {
            ASSERT_LE(piece.size(), 7);
            for (const CompanyQueueTaskModel &t : std::as_const(piece)) {
                ASSERT_LT(at, out.tasks.size());
                const CompanyQueueTaskModel &whole = out.tasks.at(at++);
                EXPECT_TRUE(t.nextStartAt == whole.nextStartAt && t.deviceId == whole.deviceId
                            && t.config == whole.config && t.remark == whole.remark);
            }
        }
        EXPECT_EQ(at, out.tasks.size());
        EXPECT_EQ(out.tasks.first().nextStartAt, c.firstStart);
        const QDate firstDay = QDateTime::fromSecsSinceEpoch(c.firstStart, CommentZone).date();
        QSet<qint64> passes;
        for (const CompanyQueueTaskModel &t : out.tasks)
            if (t.deviceId == 301 && QDateTime::fromSecsSinceEpoch(t.nextStartAt, CommentZone).date() == firstDay)
                passes.insert(t.nextStartAt);
        EXPECT_EQ(passes.size(), c.firstDayPasses);
        EXPECT_EQ(commentConfigOf(out.tasks.first()),
                  (QJsonObject{{"host", "https://x.test/p1"}, {"num", c.postNum}}));
    }
    // A job of absurd length is counted at once, past the bound.
    Job endless = commentJob("DEZE_FACEBOOK_COMMENT_LISTEN", 2, commentLinks(5));
    endless.form = QJsonObject{{QStringLiteral("during"), "600"}, {QStringLiteral("days"), "4000000000000"}};
    endless.pacing = {0, 0, 1, 0, 86399, commentAt(3, 0)};
    EXPECT_EQ(BatchSubmit::taskCount(spec, endless, commentEnv()), qint64(4'000'000'000'000) * 144 * 5);

    // Five links on two accounts: the first takes three, the second two, in every pass.
    Job shared = commentJob("DEZE_FACEBOOK_COMMENT_LISTEN", 2, commentLinks(5));
    shared.form = QJsonObject{{QStringLiteral("during"), "3600"}, {QStringLiteral("days"), "1"}};
    shared.pacing = {0, 0, 1, 32400, 82800, commentAt(3, 0)};
    const TBetchExpand::Expansion out = BatchSubmit::expand(spec, shared, commentEnv());
    QSet<QString> second;
    for (const CompanyQueueTaskModel &t : out.tasks)
        if (t.deviceId == 302)
            second.insert(commentConfigOf(t).value(QStringLiteral("host")).toString());
    EXPECT_EQ(second, (QSet<QString>{QStringLiteral("https://x.test/p4"), QStringLiteral("https://x.test/p5")}));
}

// What the comment rows check, in their order, and what each refuses.
TEST(CommentTable, ChecksInTheirOrder)
{
    const QJsonObject listen{{QStringLiteral("during"), "100"}, {QStringLiteral("days"), "0"}};
    // Over the limit is told before the interval, the interval before the window.
    BatchRules::Draft many = commentDraft(100001, listen, QString());
    many.dayStart = many.dayEnd;
    EXPECT_EQ(BatchRules::firstRefusal(commentRow("BrowserBetchCommentListenPage"), many)->text, S::singleBetchMax(100000));
    many.targets = 3;
    const std::optional<BatchRules::Refusal> interval = BatchRules::firstRefusal(commentRow("BrowserBetchCommentListenPage"), many);
    EXPECT_EQ(interval->text, S::minSec(600));
    EXPECT_EQ(interval->kind, BatchRules::Refusal::Fail);

    // Live copying: the rooms must pair up, told before the window; a sync line without a scheme
    // does not count.
    const Spec &copy = commentRow("BrowserBetchSyncLiveCommentPage");
    const QJsonObject rooms{{QStringLiteral("syncText"), "https://live.test/a\nlive.test/b\nhttps://live.test/c"}};
    BatchRules::Draft pairs = commentDraft(3, rooms, QString());
    pairs.dayStart = pairs.dayEnd;
    const std::optional<BatchRules::Refusal> mismatch = BatchRules::firstRefusal(copy, pairs);
    EXPECT_EQ(mismatch->text, S::syncHostNotMatch());
    EXPECT_EQ(mismatch->kind, BatchRules::Refusal::Fail);
    pairs.targets = 2;
    EXPECT_EQ(BatchRules::firstRefusal(copy, pairs)->text, S::dayStartEnd());
    pairs.dayStart = 32400;
    EXPECT_FALSE(BatchRules::firstRefusal(copy, pairs).has_value());
    // Nothing in either list: no job without a task.
    EXPECT_EQ(BatchRules::firstRefusal(copy, commentDraft(0, {{QStringLiteral("syncText"), "live.test/x"}}, {}))->text,
              S::pifm());

    // Comments need a text or a file; a private message alone is not a comment.
    const Spec &home = commentRow("BrowserBetchCommentSinglePage");
    BatchRules::Draft bare = commentDraft(2, {{QStringLiteral("msgText"), "Hello"}}, QString());
    EXPECT_EQ(BatchRules::firstRefusal(home, bare)->text, S::pifm());
    bare.files = QStringLiteral("md5a");
    EXPECT_FALSE(BatchRules::firstRefusal(home, bare).has_value());
    EXPECT_EQ(BatchRules::firstRefusal(commentRow("BrowserBetchLiveCommentPage"), commentDraft(2, {}, QString()))->text,
              S::pifm());
    for (const char *screen : {"BrowserBetchCommentSinglePage", "BrowserBetchCommentSimpleSinglePage",
                               "BrowserBetchCommentPage", "BrowserBetchLiveCommentPage"})
        EXPECT_EQ(commentRow(screen).submit.checks, (QList<Check>{Check::TargetMax, Check::Window, Check::Required})) << screen;
}

// The pickers and switches of the comment rows by platform and command.
TEST(CommentTable, PickersAndSwitchesByPlatform)
{
    struct Case
    {
        const char *screen;
        qint64 platform;
        const char *command;
        MessageText comment; // the comment picker's heading, null: none
        const char *exts;
        MessageText friendSwitch; // the second switch, null: the row has none
        bool message;             // the private message block
        const char *messageExts;  // its picker, "": none
    };
    const char *home = "BrowserBetchCommentSinglePage";
    const char *post = "BrowserBetchCommentSimpleSinglePage";
    const char *leads = "BrowserBetchCommentPage";
    const char *pictures = "jpg,png,gif,jpeg";
    const Case cases[] = {
        {home, 2, "DEZE_FACEBOOK_HOME_COMMENT", &S::fileOption, "all", &S::addFriend, true, "all"},
        {home, 3, "DEZE_INSTAGRAM_HOME_COMMENT", nullptr, "", &S::follow, true, pictures},
        {home, 15, "DEZE_PINTEREST_HOME_COMMENT", nullptr, "", &S::addFriend, true, ""},
        {home, 5, "DEZE_TIKTOK_HOME_COMMENT", nullptr, "", &S::follow, false, ""},
        {home, 9, "DEZE_TWITTER_HOME_COMMENT", &S::commentImgOption, pictures, &S::addFriend, true, pictures},
        {home, 12, "DEZE_VK_HOME_COMMENT", &S::commentImgOption, pictures, &S::follow, true, pictures},
        {leads, 2, "DEZE_FACEBOOK_HOME_COMMENT", &S::commentImgOption, "all", &S::addFriend, true, "all"},
        {leads, 3, "DEZE_INSTAGRAM_HOME_COMMENT", nullptr, "", &S::follow, true, pictures},
        {leads, 8, "DEZE_REDDIT_HOME_COMMENT", nullptr, "", &S::addFriend, true, ""},
        {leads, 11, "DEZE_FACEBOOK_HOME_COMMENT", &S::commentImgOption, pictures, &S::addFriend, true, pictures},
        {post, 2, "DEZE_FACEBOOK_POST_COMMENT", &S::fileOption, "all", nullptr, false, ""},
        {post, 2, "DEZE_FACEBOOK_POST_REVIEW", nullptr, "", nullptr, false, ""},
        {post, 3, "DEZE_INSTAGRAM_COMMENT", &S::fileOption, "mp3,mp4,mov,png,jpg,jpeg", nullptr, false, ""},
        {post, 9, "DEZE_TWITTER_COMMENT", &S::imgOption, pictures, nullptr, false, ""},
        {post, 11, "DEZE_THREADS_COMMENT", &S::imgOption, pictures, nullptr, false, ""},
        {post, 7, "DEZE_YOUTUBE_COMMENT", nullptr, "", nullptr, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.command + " " + std::to_string(c.platform));
        const Spec &spec = commentRow(c.screen);
        const QString command = QString::fromLatin1(c.command);
        const std::optional<Attachment> picker = spec.content.attachment(c.platform, command);
        ASSERT_EQ(picker.has_value(), c.comment != nullptr);
        if (picker) {
            EXPECT_EQ(picker->label, c.comment);
            EXPECT_EQ(picker->exts, QString::fromLatin1(c.exts));
        }
        QStringList ids;
        QString friendLabel;
        const QList<FormSection> own = spec.own.sections ? spec.own.sections(c.platform, command) : QList<FormSection>{};
        for (const FormSection &section : own)
            for (const FieldSpec &row : section.rows) {
                ids << row.id;
                if (row.id == QLatin1String("friend"))
                    friendLabel = row.labelKey();
                // A row of switches lists them as its options.
                for (const FieldOption &option : row.options)
                    if (option.value == QJsonValue(QStringLiteral("friend"))) {
                        ids << option.value.toString();
                        friendLabel = option.label();
                    }
            }
        EXPECT_EQ(friendLabel, c.friendSwitch ? c.friendSwitch() : QString());
        EXPECT_EQ(ids.contains(QStringLiteral("msgText")), c.message);
        EXPECT_EQ(ids.contains(QStringLiteral("msgFiles")), *c.messageExts != 0);
    }
    EXPECT_EQ(commentRow(leads).targets.leadKindsLeftOut, QStringList{QStringLiteral("FACEBOOK_USER_ID_URL")});
}

// The records of the live rooms: the comment gaps as typed (even the wrong way round) or 20 and
// 60, the like where the screen has no switch; live copying pairs the rooms in order and an
// emptied duration sends 2 s.
TEST(CommentTable, LiveRecords)
{
    Job live = commentJob("DEZE_TIKTOK_LIVE_COMMENT", 1, commentLinks(1));
    live.content = QStringLiteral("Hi\nWow==sep==Great");
    live.form = QJsonObject{{QStringLiteral("minSec"), "90"}, {QStringLiteral("maxSec"), "30"}};
    TBetchExpand::Expansion out = BatchSubmit::expand(commentRow("BrowserBetchLiveCommentPage"), live, commentEnv());
    ASSERT_EQ(out.tasks.size(), 1);
    EXPECT_EQ(out.tasks.first().config,
              QStringLiteral(R"({"host":"https://x.test/p1","text":"Hi\nWow","url":"","min_sec":90,"max_sec":30,"like":true})"));
    live.form = QJsonObject{{QStringLiteral("minSec"), ""}, {QStringLiteral("like"), false}};
    out = BatchSubmit::expand(commentRow("BrowserBetchLiveCommentPage"), live, commentEnv());
    EXPECT_EQ(commentConfigOf(out.tasks.first()).value(QStringLiteral("min_sec")).toInteger(), 20);
    EXPECT_EQ(commentConfigOf(out.tasks.first()).value(QStringLiteral("max_sec")).toInteger(), 60);
    EXPECT_FALSE(commentConfigOf(out.tasks.first()).value(QStringLiteral("like")).toBool(true));

    Job copy = commentJob("DEZE_TIKTOK_SYNC_LIVE_COMMENT", 1, commentLinks(2));
    copy.form = QJsonObject{{QStringLiteral("syncText"), "https://live.test/a\n\nhttps://live.test/b"},
                            {QStringLiteral("time"), ""}};
    out = BatchSubmit::expand(commentRow("BrowserBetchSyncLiveCommentPage"), copy, commentEnv());
    ASSERT_EQ(out.tasks.size(), 2);
    EXPECT_EQ(out.tasks.at(0).config,
              QStringLiteral(R"({"host":"https://x.test/p1","sync_host":"https://live.test/a","time":2,"min_sec":20,"max_sec":60})"));
    EXPECT_EQ(commentConfigOf(out.tasks.at(1)).value(QStringLiteral("sync_host")).toString(), QStringLiteral("https://live.test/b"));
    // Lists that no longer pair up make no task (Submit then deletes the job).
    copy.targets << QStringLiteral("https://x.test/p3");
    EXPECT_TRUE(BatchSubmit::expand(commentRow("BrowserBetchSyncLiveCommentPage"), copy, commentEnv()).tasks.isEmpty());
}
