// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/pick/pick_rules.h"
#include "record_ids.h"

#include <gtest/gtest.h>

namespace {

// Checks the PickRules helpers as plain functions, with no dialog or widget involved. Most tests
// run a table of cases and name the current one with SCOPED_TRACE, so a failure points to its row.
// Rec is a minimal record whose tag stays empty; only its id matters, and MvTest::idsOf reduces
// record lists to ids for comparison.
struct Rec
{
    int id = 0;
    QString tag;
};

// Ticks (+id) and unticks (-id) in order, then the chosen ids in ticking order.
TEST(PickRules, SelectionKeepsTickingOrderAndForgetsUnticks)
{
    struct Case
    {
        const char *name;
        QList<int> steps;
        QList<int> chosen;
    };
    const Case cases[] = {
        {"ticks in order", {3, 1, 2}, {3, 1, 2}},
        {"a second tick changes nothing", {3, 1, 3}, {3, 1}},
        {"an untick drops it", {3, 1, 2, -1}, {3, 2}},
        {"a tick after an untick counts from there", {3, 1, 2, -3, 3}, {1, 2, 3}},
        {"untick all", {1, 2, -2, -1}, {}},
        {"untick of an unchosen id", {1, -5}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new selection for each case, so no ticks carry over. In the re-tick case 3, 1, 2 loses
        // 3 and becomes 1, 2; ticking 3 again appends it, giving 1, 2, 3.
        PickRules::Selection<Rec> s;
        for (int step : c.steps) {
            // The sign carries the action, so 0 cannot serve as an id in the steps: it would be
            // taken as an untick.
            if (step > 0)
                s.add(QVariant(step), Rec{step, {}});
            else
                s.remove(QVariant(-step));
        }
        EXPECT_EQ(MvTest::idsOf(s.records()), c.chosen);
        EXPECT_EQ(s.size(), c.chosen.size());
    }
}

TEST(PickRules, SubmitRefusesMoreThanOneInSingleMode)
{
    struct Case
    {
        bool single;
        int chosen;
        PickRules::Submit result;
    };
    // Choosing nothing still closes, even in single mode; only a second record is refused there.
    const Case cases[] = {{true, 0, PickRules::Submit::Close}, {true, 1, PickRules::Submit::Close},
                          {true, 2, PickRules::Submit::TooMany}, {false, 5, PickRules::Submit::Close}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.single << " " << c.chosen);
        EXPECT_EQ(PickRules::submit(c.single, c.chosen), c.result);
    }
}

TEST(PickRules, MergeAppendsOnlyNewIdsInAnswerOrder)
{
    struct Case
    {
        const char *name;
        QList<int> held, answer, merged;
    };
    // Merging only adds. Held 1, 2 with answer 2, 7, 1 gains just 7, and held records missing from
    // the answer are kept.
    const Case cases[] = {
        {"empty answer keeps the list", {1, 2}, {}, {1, 2}},
        {"new ones after the held ones", {1, 2}, {5, 4}, {1, 2, 5, 4}},
        {"held ones are skipped, order kept", {1, 2}, {2, 7, 1}, {1, 2, 7}},
        {"an answer naming one twice adds it once", {}, {3, 3, 4}, {3, 4}},
        {"unticked in the dialog stays", {1, 2, 3}, {2}, {1, 2, 3}},
    };
    const auto idOf = [](const Rec &r) { return QVariant(r.id); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Rec> held, answer;
        for (int id : c.held)
            held << Rec{id, {}};
        for (int id : c.answer)
            answer << Rec{id, {}};
        EXPECT_EQ(MvTest::idsOf(PickRules::merge(held, answer, idOf)), c.merged);
    }
}

TEST(PickRules, SingleFieldTakesOnlyAOneRecordAnswer)
{
    // No answer, an empty one and one with two records all give nothing; the first of several is
    // not taken.
    EXPECT_FALSE(PickRules::single<Rec>(std::nullopt));
    EXPECT_FALSE(PickRules::single<Rec>(QList<Rec>{}));
    EXPECT_FALSE(PickRules::single<Rec>(QList<Rec>{{1, {}}, {2, {}}}));
    const std::optional<Rec> one = PickRules::single<Rec>(QList<Rec>{{4, {}}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->id, 4);
}

TEST(PickRules, FieldHeightPagesAndOwnerGuard)
{
    // The heights fit 50 plus 40 for each started pair, up to 240: 5 records make 3 pairs and 170,
    // while 9 make 5 pairs, whose 250 is held to 240.
    const QList<QPair<int, int>> heights{{0, 50}, {1, 90}, {2, 90}, {5, 170}, {8, 210}, {9, 240}, {20, 240}};
    for (const auto &[count, height] : heights)
        EXPECT_EQ(PickRules::fieldHeight(count), height) << count;
    // Each row is total, page size, expected pages. A partly filled page counts, so 51 by 50 gives
    // 2, and a total of 0 gives 0.
    const QList<QList<int>> pages{{0, 50, 0}, {1, 50, 1}, {50, 50, 1}, {51, 50, 2}, {120, 50, 3}, {130, 50, 3}};
    for (const QList<int> &p : pages)
        EXPECT_EQ(PickRules::pageCount(p[0], p[1]), p[2]) << p[0];
    EXPECT_FALSE(PickRules::ownerKnown(0));
    EXPECT_TRUE(PickRules::ownerKnown(1001));
}

} // namespace
