// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/message_variants.h"

#include <gtest/gtest.h>

using namespace Tools;

namespace {

// Calls again and again with the answered used list, as the scheduler does across its tasks.
QStringList rotate(const QString &text, int calls, QStringList used = {})
{
    QStringList answers;
    for (int i = 0; i < calls; ++i) {
        Rotation r = randomMutMsgText(text, used);
        answers << r.chosen;
        used = r.used;
    }
    return answers;
}

TEST(RandomMutMsgText, CyclesThroughTheVariantsInOrder)
{
    const QString text = QStringLiteral("A==sep==B==sep==A");
    Rotation first = randomMutMsgText(text, {});
    EXPECT_EQ(first.chosen, QStringLiteral("A"));
    Rotation second = randomMutMsgText(text, first.used);
    EXPECT_EQ(second.chosen, QStringLiteral("B"));
    EXPECT_EQ(second.used, QStringList({"A", "B"}));
    Rotation third = randomMutMsgText(text, second.used);
    EXPECT_EQ(third.chosen, QStringLiteral("A"));
    EXPECT_EQ(third.used, QStringList({"A"}));
}

TEST(RandomMutMsgText, Pieces)
{
    struct Case
    {
        const char *name;
        const char *text;
        QStringList answers;
    } cases[] = {
        {"trimmed, a trailing marker adds nothing", "  Hi there \n==sep==\n Hello ==sep==\n", {"Hi there", "Hello", "Hi there"}},
        {"empty pieces dropped", "==sep====sep==  ==sep==X", {"X", "X"}},
        {"one variant always", "only", {"only", "only", "only"}},
        {"no variant", "  ==sep==  ", {"", ""}},
        {"marker inside a word splits it", "one==sep==two==sep==three", {"one", "two", "three", "one"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rotate(QString::fromUtf8(c.text), int(c.answers.size())), c.answers);
    }
}

TEST(RandomMutMsgText, UsedListFromElsewhere)
{
    // A used list that already holds B skips it; one that holds everything starts over.
    EXPECT_EQ(randomMutMsgText(QStringLiteral("A==sep==B==sep==C"), {"A", "B"}).chosen, QStringLiteral("C"));
    const Rotation again = randomMutMsgText(QStringLiteral("A==sep==B"), {"B", "A", "Z"});
    EXPECT_EQ(again.chosen, QStringLiteral("A"));
    EXPECT_EQ(again.used, QStringList({"A"}));
    // No variant answers a new empty list.
    EXPECT_TRUE(randomMutMsgText(QString(), {"A"}).used.isEmpty());
    // A single variant is appended every time.
    EXPECT_EQ(randomMutMsgText(QStringLiteral("A"), {"A"}).used, QStringList({"A", "A"}));
}

TEST(RandomMsgFile, WalksTheNamesCountAtATime)
{
    const QString names = QStringLiteral("a.jpg,b.jpg\uFF0Cc.jpg");
    Rotation first = randomMsgFile(names, 2, {});
    EXPECT_EQ(first.chosen, QStringLiteral("a.jpg,b.jpg"));
    Rotation second = randomMsgFile(names, 2, first.used);
    EXPECT_EQ(second.chosen, QStringLiteral("c.jpg"));
    EXPECT_EQ(second.used, QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    Rotation third = randomMsgFile(names, 2, second.used);
    EXPECT_EQ(third.chosen, QStringLiteral("a.jpg,b.jpg"));
    EXPECT_EQ(third.used, QStringList({"a.jpg", "b.jpg"}));
}

TEST(RandomMsgFile, Counts)
{
    struct Case
    {
        const char *name;
        const char *names;
        int count;
        QStringList used;
        const char *chosen;
        QStringList usedAfter;
    } cases[] = {
        {"count 0 takes every unused name", "a,b,c", 0, {"b"}, "a,c", {"b", "a", "c"}},
        {"count beyond the list", "a,b", 5, {}, "a,b", {"a", "b"}},
        {"duplicates dropped", "a,a,b", 1, {"a"}, "b", {"a", "b"}},
        {"names are not trimmed", "a, a", 0, {}, "a, a", {"a", " a"}},
        {"one name always", "only.png", 3, {"only.png"}, "only.png", {"only.png", "only.png"}},
        {"a full used list starts over", "a,b", 1, {"x", "y"}, "a", {"a"}},
        {"an empty piece is a member", "a,,b,", 0, {}, "a,,b", {"a", "", "b"}},
        {"the empty text is one empty name", "", 2, {"a"}, "", {"a", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Rotation r = randomMsgFile(QString::fromUtf8(c.names), c.count, c.used);
        EXPECT_EQ(r.chosen, QString::fromUtf8(c.chosen));
        EXPECT_EQ(r.used, c.usedAfter);
    }
}

} // namespace
