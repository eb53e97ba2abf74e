// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The rows of the link, upkeep, chart and search-visit screens: their checks and what their jobs
// expand to, on a fixed clock and fixed draws.
#include "batch_table_job.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/batch/batch_submit.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <limits>

using namespace Batch;

namespace {

const QTimeZone UpkeepZone = QTimeZone::utc();

// 2026-05-01 10:00 UTC, and draws that replay the given indexes in turn.
BetchEnv upkeepEnv(QList<qint64> draws = {}, QTime at = QTime(10, 0))
{
    auto queue = std::make_shared<QList<qint64>>(std::move(draws));
    auto next = std::make_shared<qsizetype>(0);
    return BetchEnv{Tools::Clock{UpkeepZone, QDateTime(QDate(2026, 5, 1), at, UpkeepZone)},
                    [queue, next](qint64 bound) {
                        const qint64 v = queue->isEmpty() ? 0 : queue->at((*next)++ % queue->size());
                        return v % bound;
                    }};
}

BrowserModel upkeepAccount(qint64 id, const QString &home = {})
{
    BrowserModel b;
    b.id = id;
    b.name = QStringLiteral("Account %1").arg(id);
    b.home = home;
    return b;
}

QJsonObject configOf(const CompanyQueueTaskModel &task)
{
    return QJsonDocument::fromJson(task.config.toUtf8()).object();
}

Job upkeepJob(const char *command, QList<BrowserModel> accounts)
{
    Job job = BatchTest::tableJob(command, 9, 66);
    job.browsers = std::move(accounts);
    return job;
}

const qint64 May1 = QDateTime(QDate(2026, 5, 1), QTime(0, 0), UpkeepZone).toSecsSinceEpoch();

} // namespace

// With fixed draws every account gets exactly the links drawn for it, its own among them; the
// accept tasks follow ten minutes later for the accounts with a link of their own.
TEST(BatchUpkeep, BefriendingPairsWithFixedDraws)
{
    const Spec &spec = *specOf(QStringLiteral("BrowserBetchAddFriendPage"));
    Job job = upkeepJob("DEZE_FACEBOOK_ADD_FRIENDS",
                        {upkeepAccount(1, QStringLiteral("a")), upkeepAccount(2, QStringLiteral("b")),
                         upkeepAccount(3), upkeepAccount(4, QStringLiteral("c"))});
    job.secondKind.id = 77;
    job.secondKind.cmd = QStringLiteral("DEZE_FACEBOOK_AGREE_FRIEND");
    job.secondKind.name = QStringLiteral("Accept");
    job.form = {{QStringLiteral("numAdd"), QStringLiteral("2")}};
    // Candidates a, b, c: account 1 draws a, a (repeat), b; 2 draws c, b; 3 draws b, b, a; 4 draws c, a.
    const TBetchExpand::Expansion out = BatchSubmit::expand(spec, job, upkeepEnv({0, 0, 1, 2, 1, 1, 1, 0, 2, 0}));
    QStringList pairs;
    const qint64 now = May1 + 36000;
    for (const CompanyQueueTaskModel &task : out.tasks) {
        EXPECT_EQ(task.timeId, 9);
        EXPECT_EQ(task.target, 2);
        if (task.taskCmd == QLatin1String("DEZE_FACEBOOK_ADD_FRIENDS")) {
            EXPECT_EQ(task.nextStartAt, now);
            EXPECT_EQ(task.remark, QStringLiteral("Kind")) << "the kind's name alone";
            pairs << QStringLiteral("%1>%2").arg(task.deviceId).arg(configOf(task).value(QStringLiteral("host")).toString());
        } else {
            EXPECT_EQ(task.taskCmd, QStringLiteral("DEZE_FACEBOOK_AGREE_FRIEND"));
            EXPECT_EQ(task.taskId, 77);
            EXPECT_EQ(task.remark, QStringLiteral("Accept"));
            EXPECT_EQ(task.config, QStringLiteral("{}"));
            EXPECT_EQ(task.nextStartAt, now + 600);
            pairs << QStringLiteral("accept %1").arg(task.deviceId);
        }
    }
    EXPECT_EQ(pairs, (QStringList{"1>a", "1>b", "2>c", "2>b", "3>b", "3>a", "4>c", "4>a", "accept 1", "accept 2",
                                  "accept 4"}));

    // More than there are distinct links: each account gets each link once; 0 draws none.
    job.form = {{QStringLiteral("numAdd"), QStringLiteral("9")}};
    EXPECT_EQ(BatchSubmit::expand(spec, job, upkeepEnv({0, 1, 2})).tasks.size(), 4 * 3 + 3);
    job.form = {{QStringLiteral("numAdd"), QStringLiteral("0")}};
    EXPECT_EQ(BatchSubmit::expand(spec, job, upkeepEnv()).tasks.size(), 3) << "only the accept tasks";
    job.form = {{QStringLiteral("numAdd"), QStringLiteral("many")}};
    EXPECT_EQ(BatchSubmit::expand(spec, job, upkeepEnv({0, 1, 2})).tasks.size(), 4 * 2 + 3) << "not a number: 2";
}

// Each link every day at the chosen hour, dealt over the accounts; the first day is today even
// when its hour has passed, and the days follow the calendar across a clock change.
TEST(BatchUpkeep, ChartDaysAtTheChosenHour)
{
    const Spec &spec = *specOf(QStringLiteral("BrowserBetchAccountChartPage"));
    Job job = upkeepJob("DEZE_TIKTOK_CHART_ACCOUNT", {upkeepAccount(1), upkeepAccount(2)});
    job.targets = {QStringLiteral("http://l/1"), QStringLiteral("http://l/2"), QStringLiteral("http://l/3")};
    job.form = {{QStringLiteral("chartDay"), QStringLiteral("7")}, {QStringLiteral("execDay"), QStringLiteral("11:00")}};
    const TBetchExpand::Expansion later = BatchSubmit::expand(spec, job, upkeepEnv());
    ASSERT_EQ(later.tasks.size(), 21);
    for (qsizetype i = 0; i < later.tasks.size(); ++i) {
        const CompanyQueueTaskModel &task = later.tasks.at(i);
        EXPECT_EQ(task.nextStartAt, May1 + 11 * 3600 + (i / 3) * 86400);
        EXPECT_EQ(task.deviceId, (i % 3) % 2 == 0 ? 1 : 2);
        EXPECT_EQ(configOf(task).value(QStringLiteral("host")).toString(), job.targets.at(i % 3));
    }
    job.form[QStringLiteral("execDay")] = QStringLiteral("09:00");
    EXPECT_EQ(BatchSubmit::expand(spec, job, upkeepEnv()).tasks.first().nextStartAt, May1 + 9 * 3600)
        << "09:00 has passed at 10:00: today all the same";

    // Berlin moves its clocks on 2026-03-29: each day is counted from its own local midnight.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    job.form = {{QStringLiteral("chartDay"), QStringLiteral("4")}, {QStringLiteral("execDay"), QStringLiteral("09:00")}};
    const BetchEnv spring{Tools::Clock{berlin, QDateTime(QDate(2026, 3, 28), QTime(10, 0), berlin)}, {}};
    const TBetchExpand::Expansion days = BatchSubmit::expand(spec, job, spring);
    ASSERT_EQ(days.tasks.size(), 12);
    for (int day = 0; day < 4; ++day)
        EXPECT_EQ(days.tasks.at(day * 3).nextStartAt,
                  QDateTime(QDate(2026, 3, 28).addDays(day), QTime(0, 0), berlin).toSecsSinceEpoch() + 9 * 3600)
            << day;
}

// The rows whose task count an operator's number sets are counted without making a task: the
// count is what the expansion makes, and a number of any size is answered at once.
TEST(BatchUpkeep, TypedCountsAreCountedBeforeAnyTaskIsMade)
{
    const QStringList links{QStringLiteral("http://l/1"), QStringLiteral("http://l/2"), QStringLiteral("http://l/3")};
    const QString huge = QString::number(std::numeric_limits<qint64>::max());
    struct Case
    {
        const char *what;
        const char *screen;
        const char *command;
        const char *field;
        QString value;
        int accounts;
        qint64 tasks;
        bool built; // small enough to compare with what the expansion makes
    };
    const QList<Case> cases{
        {"visits", "BrowserBetchSeoPage", "DEZE_GOOGLE_SEO", "perTimes", QStringLiteral("4"), 3, 12, true},
        {"visits, no account", "BrowserBetchSeoPage", "DEZE_GOOGLE_SEO", "perTimes", QStringLiteral("4"), 0, 0, true},
        {"visits past the limit", "BrowserBetchSeoPage", "DEZE_GOOGLE_SEO", "perTimes", QStringLiteral("500000"), 3, 1500000, false},
        {"visits past the numbers", "BrowserBetchSeoPage", "DEZE_GOOGLE_SEO", "perTimes", huge, 3,
         std::numeric_limits<qint64>::max(), false},
        {"chart days", "BrowserBetchAccountChartPage", "DEZE_TIKTOK_CHART_ACCOUNT", "chartDay", QStringLiteral("5"), 2, 15, true},
        {"chart, no account", "BrowserBetchAccountChartPage", "DEZE_TIKTOK_CHART_ACCOUNT", "chartDay", QStringLiteral("5"), 0, 0, true},
        {"chart past the limit", "BrowserBetchAccountChartPage", "DEZE_TIKTOK_CHART_ACCOUNT", "chartDay", QStringLiteral("400000"), 2,
         1200000, false},
        {"chart past the numbers", "BrowserBetchAccountChartPage", "DEZE_TIKTOK_CHART_ACCOUNT", "chartDay", huge, 2,
         std::numeric_limits<qint64>::max(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Spec &spec = *specOf(QString::fromLatin1(c.screen));
        QList<BrowserModel> accounts;
        for (int i = 1; i <= c.accounts; ++i)
            accounts << upkeepAccount(i);
        Job job = upkeepJob(c.command, accounts);
        job.targets = links;
        job.form = {{QString::fromLatin1(c.field), c.value}, {QStringLiteral("execDay"), QStringLiteral("11:00")}};
        EXPECT_EQ(BatchSubmit::taskCount(spec, job, upkeepEnv()), c.tasks);
        if (c.built)
            EXPECT_EQ(BatchSubmit::expand(spec, job, upkeepEnv()).tasks.size(), c.tasks);
    }
}

// What each row makes of its job.
TEST(BatchUpkeep, RowsExpandTheirJob)
{
    // Invite links shared out: 7 over 3 accounts, the link under "link" and "host" 0.
    {
        Job job = upkeepJob("WS_JOIN_GROUP", {upkeepAccount(1), upkeepAccount(2), upkeepAccount(3)});
        for (int i = 1; i <= 7; ++i)
            job.targets << QStringLiteral("https://chat.example/%1").arg(i);
        job.scope = QStringLiteral("one");
        const TBetchExpand::Expansion out = BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchHostSplitPage")), job, upkeepEnv());
        QList<qint64> devices;
        for (const CompanyQueueTaskModel &task : out.tasks)
            devices << task.deviceId;
        EXPECT_EQ(devices, (QList<qint64>{1, 1, 1, 2, 2, 3, 3}));
        EXPECT_EQ(out.tasks.first().config, QStringLiteral(R"({"link":"https://chat.example/1","host":0})"));
    }
    // Live viewing: the stay time falls back to 600, the like flag and the variants in turn.
    {
        Job job = upkeepJob("DEZE_FACEBOOK_LIVE_VIEW", {upkeepAccount(1), upkeepAccount(2)});
        job.targets = {QStringLiteral("https://live/1"), QStringLiteral("https://live/2"), QStringLiteral("https://live/3")};
        job.content = QStringLiteral("A==sep==B");
        job.form = {{QStringLiteral("stay"), QStringLiteral("soon")}, {QStringLiteral("thumb"), false}};
        const TBetchExpand::Expansion out = BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchHostViewPage")), job, upkeepEnv());
        ASSERT_EQ(out.tasks.size(), 6);
        QStringList texts;
        for (const CompanyQueueTaskModel &task : out.tasks) {
            const QJsonObject config = configOf(task);
            EXPECT_EQ(config.keys(), (QStringList{"host", "sec", "text", "thumb"}));
            EXPECT_EQ(config.value(QStringLiteral("sec")).toInteger(), 600);
            EXPECT_FALSE(config.value(QStringLiteral("thumb")).toBool(true));
            texts << config.value(QStringLiteral("text")).toString();
        }
        EXPECT_EQ(texts, (QStringList{"A", "B", "A", "B", "A", "B"}));
    }
    // Profiles: the signature variants and the covers in turn, the place for everyone.
    {
        Job job = upkeepJob("DEZE_FACEBOOK_INFO",
                            {upkeepAccount(1), upkeepAccount(2), upkeepAccount(3), upkeepAccount(4), upkeepAccount(5)});
        job.form = {{QStringLiteral("sign"), QStringLiteral("A==sep==B==sep==C")},
                    {QStringLiteral("covers"), QJsonArray{QStringLiteral("c1"), QStringLiteral("c2")}},
                    {QStringLiteral("avatars"), QJsonArray()},
                    {QStringLiteral("place"), QStringLiteral("Lyon")}};
        const TBetchExpand::Expansion out = BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchHostInfoPage")), job, upkeepEnv());
        QStringList got;
        for (const CompanyQueueTaskModel &task : out.tasks) {
            const QJsonObject c = configOf(task);
            EXPECT_EQ(task.nextStartAt, 0);
            got << c.value(QStringLiteral("sign")).toString() + c.value(QStringLiteral("cover")).toString()
                       + c.value(QStringLiteral("avatar")).toString() + c.value(QStringLiteral("place")).toString();
        }
        EXPECT_EQ(got, (QStringList{"Ac1Lyon", "Bc2Lyon", "Cc1Lyon", "Ac2Lyon", "Bc1Lyon"}));

        // A signature of blanks gives every account an empty one.
        job.form.insert(QStringLiteral("sign"), QStringLiteral("   "));
        for (const CompanyQueueTaskModel &task :
             BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchHostInfoPage")), job, upkeepEnv()).tasks)
            EXPECT_EQ(configOf(task).value(QStringLiteral("sign")).toString(QStringLiteral("?")), QString());
    }
    // Account-only tasks: one each, nothing to say, at once.
    {
        const Job job = upkeepJob("DEZE_FACEBOOK_CLEAN", {upkeepAccount(1), upkeepAccount(2)});
        const TBetchExpand::Expansion out = BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchHostEmptyPage")), job, upkeepEnv());
        ASSERT_EQ(out.tasks.size(), 2);
        EXPECT_EQ(out.tasks.at(1).config, QStringLiteral("{}"));
        EXPECT_EQ(out.tasks.at(1).nextStartAt, 0);
    }
    // Search visits: the executions per account, the script and confirmation as written.
    {
        Job job = upkeepJob("DEZE_GOOGLE_SEO", {upkeepAccount(1), upkeepAccount(2), upkeepAccount(3)});
        job.pacing = {15, 30, 0, 0, 0, 0};
        job.form = {{QStringLiteral("keyword"), QStringLiteral("red \"shoes\"")},
                    {QStringLiteral("mode"), QStringLiteral("url")},
                    {QStringLiteral("matchText"), QStringLiteral("shop.example")},
                    {QStringLiteral("script"), QJsonArray{QStringLiteral("click:Buy: now"), QStringLiteral("sleep:3")}},
                    {QStringLiteral("perTimes"), QStringLiteral("2")},
                    {QStringLiteral("reset"), false},
                    {QStringLiteral("ip"), true}};
        const TBetchExpand::Expansion out = BatchSubmit::expand(*specOf(QStringLiteral("BrowserBetchSeoPage")), job, upkeepEnv({7}));
        ASSERT_EQ(out.tasks.size(), 6);
        EXPECT_EQ(out.tasks.first().config,
                  QStringLiteral(R"({"keyword":"red \"shoes\"","submit":"url=>shop.example","operates":"click:Buy: now|sleep:3","reset":false,"ip_random":true})"));
        EXPECT_EQ(out.tasks.at(0).nextStartAt, May1 + 36000);
        EXPECT_EQ(out.tasks.at(1).nextStartAt, May1 + 36000 + 15 + 7);
        EXPECT_EQ(out.tasks.at(2).nextStartAt, May1 + 36000) << "every account starts now";
    }
}

// The checks of the rows, in their order; the refusals that keep an empty or misread job from
// being created.
TEST(BatchUpkeep, RefusalsOfTheRows)
{
    using Draft = BatchRules::Draft;
    struct Case
    {
        const char *what;
        const char *screen;
        qsizetype targets;
        qint64 dayStart;
        QJsonObject form;
        QList<BrowserModel> ticked;
        QString refusal; // empty: goes on
    };
    const QList<BrowserModel> two = {upkeepAccount(1, QStringLiteral("a")), upkeepAccount(2)};
    const QList<BrowserModel> noHome = {upkeepAccount(1), upkeepAccount(2)};
    const QJsonObject seo{{QStringLiteral("keyword"), QStringLiteral("k")},
                          {QStringLiteral("matchText"), QStringLiteral("m")},
                          {QStringLiteral("script"), QJsonArray{QStringLiteral("click:x")}},
                          {QStringLiteral("perTimes"), QStringLiteral("200")}};
    const auto with = [](QJsonObject form, const char *key, const QJsonValue &value) {
        form.insert(QString::fromLatin1(key), value);
        return form;
    };
    const Case cases[] = {
        {"friend requests: the limit before the window", "BrowserBetchHostSimpleSplitPage", 100001, 90000, {}, two, S::singleBetchMax(100000)},
        {"friend requests: no link", "BrowserBetchHostSimpleSplitPage", 0, 32400, {}, two, S::pifm()},
        {"follows: the window first", "BrowserBetchHostSimplePage", 100001, 90000, {}, two, S::dayStartEnd()},
        {"join groups", "BrowserBetchHostSplitPage", 3, 32400, {}, two, {}},
        {"chart: days 0", "BrowserBetchAccountChartPage", 3, 0, {{"chartDay", "0"}}, two, S::pifm()},
        {"chart: days not a number", "BrowserBetchAccountChartPage", 3, 0, {{"chartDay", "week"}}, two, S::pifm()},
        {"chart: negative days", "BrowserBetchAccountChartPage", 3, 0, {{"chartDay", "-2"}}, two, S::pifm()},
        {"chart: no link", "BrowserBetchAccountChartPage", 0, 0, {{"chartDay", "7"}}, two, S::pifm()},
        {"chart", "BrowserBetchAccountChartPage", 3, 0, {{"chartDay", "7"}}, two, {}},
        {"profiles: nothing to change", "BrowserBetchHostInfoPage", 0, 0, {{"sign", ""}}, two, S::pifm()},
        {"profiles: a signature of blanks", "BrowserBetchHostInfoPage", 0, 0, {{"sign", "   "}}, two, {}},
        {"profiles: a place alone", "BrowserBetchHostInfoPage", 0, 0, {{"place", "Lyon"}}, two, {}},
        {"profiles: an avatar alone", "BrowserBetchHostInfoPage", 0, 0, {{"avatars", QJsonArray{"d1"}}}, two, {}},
        {"account only", "BrowserBetchHostEmptyPage", 0, 0, {}, two, {}},
        {"account only: nobody", "BrowserBetchHostEmptyPage", 0, 0, {}, {}, S::pifm()},
        {"befriending: nothing to draw from", "BrowserBetchAddFriendPage", 0, 0, {{"numAdd", "2"}}, noHome, S::addFriendNoHome()},
        {"befriending: no draw and no accept", "BrowserBetchAddFriendPage", 0, 0, {{"numAdd", "0"}}, noHome, S::pifm()},
        {"befriending", "BrowserBetchAddFriendPage", 0, 0, {{"numAdd", "2"}}, two, {}},
        {"live viewing: no link", "BrowserBetchHostViewPage", 0, 32400, {}, two, S::pifm()},
        {"search visits", "BrowserBetchSeoPage", 0, 0, seo, two, {}},
        {"search visits: no keyword", "BrowserBetchSeoPage", 0, 0, with(seo, "keyword", ""), two, S::pifm()},
        {"search visits: no match", "BrowserBetchSeoPage", 0, 0, with(seo, "matchText", ""), two, S::pifm()},
        {"search visits: a bar in a step", "BrowserBetchSeoPage", 0, 0,
         with(seo, "script", QJsonArray{"click:a|b"}), two, S::seoSeparator()},
        {"search visits: an arrow in the match", "BrowserBetchSeoPage", 0, 0, with(seo, "matchText", "a=>b"), two,
         S::seoSeparator()},
        {"search visits: no execution", "BrowserBetchSeoPage", 0, 0, with(seo, "perTimes", "0"), two, S::pifm()},
        {"search visits: executions not a number", "BrowserBetchSeoPage", 0, 0, with(seo, "perTimes", "x"), two, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Spec *spec = specOf(QString::fromLatin1(c.screen));
        ASSERT_NE(spec, nullptr);
        const Draft draft{c.targets, c.dayStart, 82800, QStringLiteral("job"), c.ticked.size(), true, QString(), QString(),
                          c.form, c.ticked};
        const std::optional<BatchRules::Refusal> refusal = BatchRules::firstRefusal(*spec, draft);
        EXPECT_EQ(refusal ? refusal->text : QString(), c.refusal);
    }
}
