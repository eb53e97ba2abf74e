// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/tick_set.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Exercises TickSet both over records whose id is read through a member pointer and over plain
// qint64 lists that are their own ids. Each test drives one set from start to finish, so a step
// begins with the ticks the previous one left, and reordering steps changes what is expected. The
// second test separates the select-all box, a stored choice, from whether the listed rows happen
// to be ticked.
struct TickCard
{
    QString key;
    bool done = false;
};

const QList<TickCard> TickCards{{QStringLiteral("a")}, {QStringLiteral("b"), true}, {QStringLiteral("c")}};

TEST(TickSet, TicksOneAllOrNoneAndKeepsTheListOrder)
{
    TickSet<QString> ticks;
    EXPECT_TRUE(ticks.tick(QStringLiteral("c"), true));
    EXPECT_FALSE(ticks.tick(QStringLiteral("c"), true)) << "no change, nothing to redraw";
    ticks.toggle(QStringLiteral("a"));
    EXPECT_EQ(ticks.count(), 2);
    const QList<TickCard> picked = ticks.picked(TickCards, &TickCard::key);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].key, QStringLiteral("a")) << "in the list's order, not the ticking order";
    EXPECT_EQ(picked[1].key, QStringLiteral("c"));

    ticks.setAll(true, TickCards, &TickCard::key);
    EXPECT_TRUE(ticks.all());
    EXPECT_EQ(ticks.count(), 3);
    ticks.setAll(false, TickCards, &TickCard::key);
    EXPECT_FALSE(ticks.all());
    EXPECT_TRUE(ticks.isEmpty());

    // The set is empty at this point, so the result is the predicate's alone: b is done and stays
    // out, a and c go in.
    ticks.tickWhere(TickCards, &TickCard::key, [](const TickCard &c) { return !c.done; });
    EXPECT_EQ(ticks.ids(), (QSet<QString>{QStringLiteral("a"), QStringLiteral("c")}));
}

TEST(TickSet, TheSelectAllBoxIsTheUsersChoice)
{
    TickSet<qint64> ticks;
    const QList<qint64> listed{1, 2, 3};
    ticks.setAll(true, listed);
    ticks.tick(2, false);
    EXPECT_TRUE(ticks.all()) << "unticking one row leaves the box as chosen";
    EXPECT_FALSE(ticks.everyTicked(listed)) << "drawn from the rows, it would be unticked";

    // A list loaded again is ticked whole while the box is ticked, and left alone when not.
    const QList<qint64> reloaded{1, 2, 3, 4};
    // Row 2 was unticked and row 4 is new, so the reload has to tick both.
    EXPECT_TRUE(ticks.tickAllAgain(reloaded));
    EXPECT_TRUE(ticks.everyTicked(reloaded));
    ticks.setAllBox(false);
    ticks.clear();
    EXPECT_FALSE(ticks.tickAllAgain(reloaded));
    EXPECT_TRUE(ticks.isEmpty());

    EXPECT_FALSE(TickSet<qint64>().everyTicked(QList<qint64>{})) << "an empty list is not all ticked";
}

} // namespace
