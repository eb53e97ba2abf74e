// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_invariants.h"
#include "util/tbetch/betch_picks.h"
#include "util/text/message_variants.h"

#include <QRandomGenerator>

using namespace BetchTest;
using namespace TBetchExpand;

namespace {

TEST(BetchPacing, TargetsAreDealtInConsecutiveSlices)
{
    using Slices = QList<QPair<qint64, qint64>>;
    const struct
    {
        qint64 targets, devices;
        Slices slices;
    } cases[] = {
        {5, 2, {{0, 3}, {3, 5}}},
        {7, 3, {{0, 3}, {3, 5}, {5, 7}}},
        {2, 5, {{0, 1}, {1, 2}, {0, 0}, {0, 0}, {0, 0}}},
        {0, 2, {{0, 0}, {0, 0}}},
        {3, 0, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(countDeviceTasks(c.targets, c.devices), c.slices) << c.targets << " over " << c.devices;
}

TEST(BetchPacing, FirstStartTime)
{
    const qint64 nine = 32400, eleven = 82800; // 09:00 to 23:00
    const struct
    {
        const char *name;
        qint64 now, startDay, expected;
    } cases[] = {
        {"before the window", at(2025, 6, 10, 7), 0, at(2025, 6, 10, 9)},
        {"inside the window", at(2025, 6, 10, 12, 0, 5), 0, at(2025, 6, 10, 12, 0, 5)},
        {"after the window", at(2025, 6, 10, 23, 30), 0, at(2025, 6, 11, 9)},
        {"start day today", at(2025, 6, 10, 12), at(2025, 6, 10), at(2025, 6, 10, 12)},
        {"start day past", at(2025, 6, 10, 12), at(2025, 6, 1), at(2025, 6, 10, 12)},
        {"start day later", at(2025, 6, 10, 23, 30), at(2025, 6, 14), at(2025, 6, 14, 9)},
        {"to a spring-forward day", at(2026, 3, 28, 23, 30), 0, at(2026, 3, 29) + nine},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getNow(nine, eleven, c.startDay, env(c.now)), c.expected) << c.name;
    // Now rounds up to the next whole second.
    BetchEnv e = env(0);
    e.clock.now = QDateTime::fromMSecsSinceEpoch(at(2025, 6, 10, 12) * 1000 + 1, QTimeZone::utc());
    EXPECT_EQ(getNow(0, 86399, 0, e), at(2025, 6, 10, 12) + 1);
}

TEST(BetchPacing, GapsCapsAndWindows)
{
    const qint64 start = at(2025, 6, 10, 9);
    const struct
    {
        const char *name;
        Pacing pacing;
        int tasks;
        QList<qint64> starts;
    } cases[] = {
        {"equal bounds give the minimum", {600, 600, 30, 32400, 82800, 0}, 3, {start, start + 600, start + 1200}},
        // The cycling draw gives 0, 1, 2: gaps 600, 601, 602.
        {"gaps drawn in [min, max)", {600, 1800, 30, 32400, 82800, 0}, 4, {start, start + 600, start + 1201, start + 1803}},
        {"the cap moves on to the next day", {60, 60, 3, 32400, 82800, 0}, 5,
         {start, start + 60, start + 120, at(2025, 6, 11, 9), at(2025, 6, 11, 9, 1)}},
        {"a gap past the window end", {7200, 7200, 30, 32400, 39600, 0}, 3, {start, start + 7200, at(2025, 6, 11, 9)}},
        {"a cap of 0 gives one task a day", {60, 60, 0, 32400, 82800, 0}, 2, {start, at(2025, 6, 11, 9)}},
    };
    for (const auto &c : cases) {
        const Expansion e = importCommonMessageFromData(kind(), 801, targets(c.tasks), devices(1), c.pacing,
                                                        QStringLiteral("one"), env(at(2025, 6, 10, 8)));
        EXPECT_EQ(startsOf(e.tasks, 301), c.starts) << c.name;
    }
}

// Across both daylight-saving changes of Berlin with the whole-day window: the cap and the window
// end move on to the next date's 00:00:01, never to an instant of the same date.
TEST(BetchPacing, DaylightSavingDaysKeepTheCapAndTheWindow)
{
    const struct
    {
        const char *name;
        qint64 now;
        QList<qint64> firstStarts;
    } cases[] = {
        {"October", at(2025, 10, 25, 20), {at(2025, 10, 25, 20), at(2025, 10, 25, 20, 5), at(2025, 10, 26, 0, 0, 1)}},
        {"March", at(2026, 3, 28, 20), {at(2026, 3, 28, 20), at(2026, 3, 28, 20, 5), at(2026, 3, 29, 0, 0, 1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Betch::QuentaGroupPost> posts;
        for (int i = 0; i < 100; ++i)
            posts.append({301 + i % 2, QStringLiteral("g"), QStringLiteral("t"), QString(), QString()});
        const Expansion e = importQuentaGroupPostPositionFromData(kind(), 801, posts, 300, 300, 2, env(c.now));
        expectPaced(e.tasks, 100, {300, 300, 2, WholeDayStart, WholeDayEnd, 0});
        const QList<qint64> starts = startsOf(e.tasks, 301);
        EXPECT_EQ(starts.mid(0, 3), c.firstStarts);
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(starts.last(), Berlin).date(),
                  QDateTime::fromSecsSinceEpoch(c.now, Berlin).date().addDays(24)); // 25 dates, two tasks each
    }
}

// On a date of 23 hours the window's end, counted from midnight, lies past the next midnight: a
// task that a gap takes beyond the date moves to the next date's window start, never to the small
// hours before it. The 25-hour date beside them keeps its window as well. Both windows (to 23:59:59
// and the default to 23:00) see the gap from 22:00 land on the next midnight.
TEST(BetchPacing, ShortAndLongDatesMoveOnToTheNextWindowStart)
{
    const struct
    {
        const char *zone;
        QDate date;
        qint64 hours; // the date's length
    } cases[] = {
        {"Europe/Berlin", QDate(2025, 3, 30), 23},
        {"Pacific/Apia", QDate(2013, 9, 29), 23},
        {"Pacific/Apia", QDate(2017, 9, 24), 23},
        {"Africa/Casablanca", QDate(2021, 5, 16), 23},
        {"America/St_Johns", QDate(2014, 3, 9), 23},
        {"Europe/Berlin", QDate(2025, 10, 26), 25},
    };
    for (const auto &c : cases) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        ASSERT_EQ(Tools::firstMomentOf(c.date.addDays(1), zone) - Tools::firstMomentOf(c.date, zone), c.hours * 3600)
            << c.zone << " " << c.date.toString(Qt::ISODate).toStdString();
        const auto local = [&zone](QDate day, int hour) {
            return QDateTime(day, QTime(hour, 0), zone).toSecsSinceEpoch();
        };
        for (const qint64 dayEnd : {qint64(86399), qint64(82800)}) {
            SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString() + " window end "
                         + std::to_string(dayEnd));
            const BetchEnv env{Tools::Clock{zone, QDateTime::fromSecsSinceEpoch(local(c.date, 20), QTimeZone::utc())},
                               [](qint64) { return qint64(0); }};
            const Pacing pacing{7200, 7200, 30, 32400, dayEnd, 0};
            const Expansion e = importCommonMessageFromData(kind(), 801, targets(6), devices(1), pacing,
                                                            QStringLiteral("one"), env);
            expectPaced(e.tasks, 6, pacing, zone);
            const QDate next = c.date.addDays(1);
            EXPECT_EQ(startsOf(e.tasks, 301), (QList<qint64>{local(c.date, 20), local(c.date, 22), local(next, 9),
                                                             local(next, 11), local(next, 13), local(next, 15)}));
        }
    }
}

// Days whose midnight comes twice (the clocks go back from 01:00 to 00:00) begin at the first one;
// a day whose midnight is skipped begins when the clocks land.
struct ZoneDay
{
    const char *zone;
    QDate date;
    qint64 first; // the date's first second, Unix time
};

const ZoneDay zoneDays[] = {
    {"Atlantic/Azores", QDate(2025, 10, 26), 1761436800},  // 00:00 +00:00, again at 00:00 -01:00
    {"Atlantic/Azores", QDate(2024, 10, 27), 1729987200},
    {"America/Havana", QDate(2025, 11, 2), 1762056000},    // 00:00 -04:00, again at 00:00 -05:00
    {"America/Havana", QDate(2026, 3, 8), 1772946000},     // no midnight: 01:00 -04:00
    {"Europe/Berlin", QDate(2025, 10, 26), 1761429600},    // the change at 03:00, midnight once
};

TEST(LocalDaysTest, DatesBeginAtTheirFirstMidnight)
{
    for (const ZoneDay &c : zoneDays) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString());
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        EXPECT_EQ(Tools::firstMomentOf(c.date, zone), c.first);
        // Walking on from the day before, as a timeline does.
        LocalDays walk(zone);
        EXPECT_EQ(walk.dayOf(c.first - 7200), c.date.addDays(-1));
        EXPECT_EQ(walk.dayOf(c.first - 1), c.date.addDays(-1));
        EXPECT_EQ(walk.dayOf(c.first), c.date);
        EXPECT_EQ(walk.dayOf(c.first + 1800), c.date);
        EXPECT_EQ(walk.nextDayAt(c.date.addDays(-1), 0), c.first);
        // Asked afresh.
        LocalDays fresh(zone);
        EXPECT_EQ(fresh.midnight(c.date), c.first);
        EXPECT_EQ(fresh.dayOf(c.first + 1800), c.date);
        EXPECT_EQ(fresh.midnight(c.date), c.first);
    }
}

// A daily cap holds on those days, with the timeline coming from the day before and with the job
// starting on the day itself.
TEST(BetchPacing, DoubleMidnightDaysKeepTheCapAndBeginAtTheFirst)
{
    for (const ZoneDay &c : zoneDays) {
        for (const bool startThatDay : {false, true}) {
            SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString()
                         + (startThatDay ? " starting that day" : " from the day before"));
            const QTimeZone zone(c.zone);
            const qint64 now = c.first - 4 * 3600; // 20:00 or so the evening before
            auto next = std::make_shared<qint64>(0);
            const BetchEnv env{Tools::Clock{zone, QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc())},
                               [next](qint64 bound) { return (*next)++ % bound; }};
            const Pacing pacing{600, 600, 5, 0, 86399, startThatDay ? c.first : 0};
            QList<Betch::ChatPair> pairs;
            for (int i = 0; i < 30; ++i)
                pairs.append({7, QStringLiteral("chat"), QStringLiteral("hi"), QString(), 1});
            const Expansion e = importCommonGroupChatMessageFromData(kind(), 801, pairs, pacing, env);
            expectPaced(e.tasks, 30, pacing, zone);
            const QList<qint64> starts = startsOf(e.tasks, 7);
            // The day's first task at its first midnight, five on the day, the next at the next one.
            const qsizetype onTheDay = startThatDay ? 0 : 5;
            EXPECT_EQ(starts.at(onTheDay), c.first);
            for (qsizetype i = onTheDay; i < onTheDay + 5; ++i)
                EXPECT_EQ(QDateTime::fromSecsSinceEpoch(starts.at(i), zone).date(), c.date) << i;
            EXPECT_EQ(starts.at(onTheDay + 5), Tools::firstMomentOf(c.date.addDays(1), zone));
        }
    }
}

TEST(BetchPacing, RepacingGroupsByDeviceInFirstSeenOrder)
{
    QList<Betch::ChatPair> pairs;
    for (qint64 device : {7, 9, 7, 9})
        pairs.append({device, QStringLiteral("chat"), QStringLiteral("hi"), QString(), 1});
    const Expansion e = importCommonGroupChatMessageFromData(kind(), 801, pairs, {600, 600, 30, 32400, 82800, 0},
                                                             env(at(2025, 6, 10, 10)));
    ASSERT_EQ(e.tasks.size(), 4);
    const qint64 t0 = at(2025, 6, 10, 10);
    EXPECT_EQ((QList<qint64>{e.tasks[0].deviceId, e.tasks[1].deviceId, e.tasks[2].deviceId, e.tasks[3].deviceId}),
              (QList<qint64>{7, 7, 9, 9}));
    EXPECT_EQ(startsOf(e.tasks, 7), (QList<qint64>{t0, t0 + 600}));
    EXPECT_EQ(startsOf(e.tasks, 9), (QList<qint64>{t0, t0 + 600}));
    EXPECT_EQ(e.tasks[0].remark, QStringLiteral("Messenger"));
}

// Gaps and intervals as long as the operator can type them: a windowed timeline moves on to the
// next day's window start, one without a window stops at the last second of year 9999; no start
// time runs off the end of the numbers into the past.
TEST(BetchPacing, GapsOfAnyLengthNeverRunPastTheLastStart)
{
    constexpr qint64 Huge = std::numeric_limits<qint64>::max();
    const qint64 now = at(2025, 6, 10, 10);
    const qint64 nine = at(2025, 6, 10, 9);
    const struct
    {
        const char *name;
        std::function<Expansion()> run;
        QList<qint64> starts;
    } cases[] = {
        {"windowed",
         [&] { return importCommonMessageFromData(kind(), 1, targets(3), devices(1), {Huge, Huge, 30, 32400, 82800, 0}, "one", env(now)); },
         {now, nine + 86400, nine + 2 * 86400}},
        {"windowed, drawn",
         [&] { return importCommonMessageFromData(kind(), 1, targets(2), devices(1), {Huge - 2, Huge, 30, 32400, 82800, 0}, "one", env(now)); },
         {now, nine + 86400}},
        {"mail", [&] { return importMailSendMessageFromData(kind(), 1, QList<Betch::MailRecord>(3, {"a@b.c", "t", "c"}), devices(1), Huge, Huge, 30, env(now)); },
         {now, LatestStart, LatestStart}},
        {"search visits", [&] { return importCommonSeoFromData(kind(), 1, {"k", "", "", 3, false, false}, devices(1), Huge, Huge, env(now)); },
         {now, LatestStart, LatestStart}},
        {"listings", [&] { return importQuentaPostPositionSplitFromData(kind(), 1, {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}}, devices(1), Huge, Huge, env(now)); },
         {now, LatestStart, LatestStart}},
        {"page posts", [&] { return importPublicPagePostFromData(kind(), 1, {{"p", 301, {"a", "b", "c"}}}, Huge, env(now)); },
         {now, LatestStart, LatestStart}},
        {"listening", [&] { return importCommonHostSplitListenFromData(kind(), 1, {"l"}, devices(1), Huge, 2, 32400, 82800, 5, 0, env(now)); },
         {now, nine + 86400}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(startsOf(c.run().tasks, 301), c.starts) << c.name;
}

TEST(BetchPicks, RotateAsTheToolsDo)
{
    TextPick text;
    QStringList picks;
    for (int i = 0; i < 5; ++i)
        picks << text.pick(QStringLiteral("A ==sep== B==sep==A"));
    EXPECT_EQ(picks, QStringList({"A", "B", "A", "B", "A"}));
    EXPECT_EQ(TextPick().pick(QString()), QString());

    FilePick files;
    picks.clear();
    for (int i = 0; i < 4; ++i)
        picks << files.pick(QStringLiteral("f1，f2,f3"));
    EXPECT_EQ(picks, QStringList({"f1", "f2", "f3", "f1"}));

    // Random texts sharing variants, against the foundation's rotations with a carried used list.
    QRandomGenerator random(7);
    const QStringList names{"a", "b", "c", "d", " ", ""};
    TextPick fastText;
    FilePick fastFiles;
    QStringList usedText, usedFiles;
    for (int i = 0; i < 2000; ++i) {
        QStringList parts;
        for (int n = random.bounded(5); n > 0; --n)
            parts << names[random.bounded(names.size())];
        const int count = random.bounded(3);
        const Tools::Rotation t = Tools::randomMutMsgText(parts.join(QStringLiteral("==sep==")), usedText);
        usedText = t.used;
        ASSERT_EQ(fastText.pick(parts.join(QStringLiteral("==sep=="))), t.chosen) << i;
        const Tools::Rotation f = Tools::randomMsgFile(parts.join(QLatin1Char(',')), count, usedFiles);
        usedFiles = f.used;
        ASSERT_EQ(fastFiles.pick(parts.join(QLatin1Char(',')), count), f.chosen) << i;
    }
}

// An empty file name is a member of the rotation, in the job's pick as in the tools'.
TEST(BetchPicks, EmptyNamesTakeTheirTurn)
{
    const struct
    {
        const char *name;
        QStringList texts;
        QStringList picks;
    } cases[] = {
        {"an empty list between two", {"f1,f2,f3", "", "f1,f2,f3"}, {"f1", "", "f2"}},
        {"an empty piece inside", {"a,,b", "a,,b", "a,,b", "a,,b"}, {"a", "", "b", "a"}},
        {"a trailing comma", {"x,", "x,", "x,"}, {"x", "", "x"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilePick pick;
        QStringList used;
        QStringList fast;
        QStringList tools;
        for (const QString &text : c.texts) {
            fast << pick.pick(text);
            const Tools::Rotation r = Tools::randomMsgFile(text, 1, used);
            used = r.used;
            tools << r.chosen;
        }
        EXPECT_EQ(fast, c.picks);
        EXPECT_EQ(tools, c.picks);
    }
}

// A few long texts picked in turn, each pick going on where the last pick of the same text
// stopped, against the foundation's rotations: overlapping variants, names shared between the
// texts, several files a pick, and used lists cleared by other texts in between.
TEST(BetchPicks, LongTextsInTurnRotateAsTheToolsDo)
{
    QStringList variants;
    for (int v = 0; v < 20; ++v)
        variants << QStringLiteral("variant %1").arg(v);
    const QStringList texts{variants.join(QStringLiteral("==sep==")),
                            variants.mid(5, 10).join(QStringLiteral("==sep==")),
                            QStringLiteral("variant 3==sep==other==sep==variant 19"), QStringLiteral("lone")};
    QStringList names;
    for (int n = 0; n < 9; ++n)
        names << QStringLiteral("f%1").arg(n);
    const QStringList files{names.join(QLatin1Char(',')), names.mid(2, 5).join(QLatin1Char(',')),
                            QStringLiteral("f8,g1,f0"), QStringLiteral("f4")};
    QRandomGenerator random(23);
    TextPick text;
    FilePick file;
    QStringList usedText, usedFiles;
    for (int i = 0; i < 5000; ++i) {
        // Long runs of one text, as a job has, broken by the others.
        const qsizetype t = random.bounded(10) < 7 ? 0 : random.bounded(texts.size());
        const Tools::Rotation expectedText = Tools::randomMutMsgText(texts[t], usedText);
        usedText = expectedText.used;
        ASSERT_EQ(text.pick(texts[t]), expectedText.chosen) << i;
        const qsizetype f = random.bounded(10) < 7 ? 0 : random.bounded(files.size());
        const int count = 1 + random.bounded(3);
        const Tools::Rotation expectedFiles = Tools::randomMsgFile(files[f], count, usedFiles);
        usedFiles = expectedFiles.used;
        ASSERT_EQ(file.pick(files[f], count), expectedFiles.chosen) << i;
    }
}

} // namespace
