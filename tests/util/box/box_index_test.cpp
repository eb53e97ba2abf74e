// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/box/box_index.h"

#include <QHash>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

struct Item
{
    qint64 seq = 0;
    int value = 0;
};

// The index beside a plain model of it: a hash for the values and a list for the order.
struct Model
{
    QHash<QString, int> values;
    QStringList order;

    void put(const QString &key, int value)
    {
        if (!values.contains(key))
            order.append(key);
        values.insert(key, value);
    }
    void erase(const QString &key)
    {
        if (values.remove(key))
            order.removeOne(key);
    }
};

void expectSame(const BoxIndex<Item> &index, const Model &model, const QStringList &universe)
{
    ASSERT_EQ(index.size(), model.values.size());
    ASSERT_EQ(index.keys(), model.order);
    for (const QString &key : universe) {
        const Item *item = index.find(key);
        ASSERT_EQ(item != nullptr, model.values.contains(key)) << key.toStdString();
        ASSERT_EQ(index.contains(key), model.values.contains(key));
        if (item)
            ASSERT_EQ(item->value, model.values.value(key)) << key.toStdString();
    }
}

// Mixed inserts, replacements and removals over a small key set: long probe runs, runs that wrap
// around the table's end, removals inside runs, growth and the sweep of holes all happen here.
TEST(BoxIndexTest, AgreesWithAPlainModelThroughMixedWrites)
{
    QStringList universe;
    for (int i = 0; i < 400; ++i)
        universe.append(QStringLiteral("chat_%1").arg(i));
    for (const quint32 seed : {1u, 7u, 42u}) {
        QRandomGenerator random(seed);
        BoxIndex<Item> index;
        Model model;
        qint64 next = 1;
        for (int step = 0; step < 6000; ++step) {
            const QString &key = universe.at(int(random.bounded(quint32(universe.size()))));
            const int value = int(random.bounded(1000u));
            // Phases of mostly writes and mostly removals, so the index grows and empties again.
            const bool removing = (step / 1500) % 2 == 1 ? random.bounded(4u) != 0 : random.bounded(4u) == 0;
            if (removing) {
                EXPECT_EQ(index.erase(key), model.values.contains(key));
                model.erase(key);
            } else {
                Item *there = index.find(key);
                if (there)
                    there->value = value;
                else
                    index.insert(key, Item{next++, value});
                model.put(key, value);
            }
            if (step % 250 == 0)
                expectSame(index, model, universe);
        }
        expectSame(index, model, universe);
        index.clear();
        expectSame(index, Model{}, universe);
    }
}

// Opening appends every row and indexes them at once; the table made in one pass must find what
// the table made key by key finds, also once writes follow. The largest count holds its entries in
// a block of the huge-page size.
TEST(BoxIndexTest, AppendedRowsAreFoundAsInsertedOnes)
{
    for (const int count : {0, 1, 5, 16, 17, 1000, 5000, 44000}) {
        BoxIndex<Item> index;
        Model model;
        QStringList universe;
        index.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString key = QStringLiteral("%1:8613%2").arg(i % 7).arg(i);
            universe.append(key);
            index.append(key, Item{i + 1, i});
            model.put(key, i);
        }
        universe.append(QStringLiteral("absent"));
        expectSame(index, model, universe);
        // Looked up out of order too, not only in the order they were appended.
        for (qsizetype i = universe.size() - 1; i >= 0; i -= 3)
            ASSERT_EQ(index.contains(universe.at(i)), model.values.contains(universe.at(i)));
        for (int i = 0; i < count; i += 2) {
            index.erase(universe.at(i));
            model.erase(universe.at(i));
        }
        index.insert(QStringLiteral("new"), Item{count + 1, -1});
        model.put(QStringLiteral("new"), -1);
        universe.append(QStringLiteral("new"));
        expectSame(index, model, universe);
    }
}

// Rows appended to an index that holds entries already (a box that read its rows and was written
// since) are indexed together with those.
TEST(BoxIndexTest, RowsAppendedAfterOthersAreFoundWithThem)
{
    BoxIndex<Item> index;
    Model model;
    QStringList universe;
    for (int i = 0; i < 300; ++i) {
        const QString key = QStringLiteral("k%1").arg(i);
        universe.append(key);
        if (i < 100)
            index.insert(key, Item{i + 1, i});
        else
            index.append(key, Item{i + 1, i});
        model.put(key, i);
        if (i == 199)
            ASSERT_TRUE(index.contains(QStringLiteral("k150")));
    }
    index.erase(QStringLiteral("k3"));
    model.erase(QStringLiteral("k3"));
    index.append(QStringLiteral("k3"), Item{301, 3});
    model.put(QStringLiteral("k3"), 3);
    expectSame(index, model, universe);
}

// A key appended twice (two rows of one key) is stored once, with the later row's value at the
// later row's place.
TEST(BoxIndexTest, AKeyAppendedTwiceKeepsTheLaterRow)
{
    BoxIndex<Item> index;
    index.append(QStringLiteral("a"), Item{1, 1});
    index.append(QStringLiteral("b"), Item{2, 2});
    index.append(QStringLiteral("a"), Item{3, 3});
    index.indexAppended();
    EXPECT_EQ(index.size(), 2);
    EXPECT_EQ(index.keys(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(index.find(QStringLiteral("a"))->value, 3);
    EXPECT_EQ(index.find(QStringLiteral("a"))->seq, 3);
}

TEST(BoxIndexTest, KeysKeepTheirSequenceOrder)
{
    BoxIndex<Item> index;
    index.reserve(3);
    index.insert(QStringLiteral("b"), Item{5, 1});
    index.insert(QStringLiteral("a"), Item{9, 2});
    // A sequence below the last still takes its place in the order.
    index.insert(QStringLiteral("c"), Item{7, 3});
    // A stored key given again keeps its place and takes the new value.
    index.insert(QStringLiteral("b"), Item{12, 4});
    EXPECT_EQ(index.keys(), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    EXPECT_EQ(index.find(QStringLiteral("b"))->value, 4);
    EXPECT_EQ(index.find(QStringLiteral("b"))->seq, 5);
    EXPECT_EQ(index.find(QStringLiteral("c"))->value, 3);
    EXPECT_EQ(index.find(QString()), nullptr);
    EXPECT_FALSE(index.erase(QStringLiteral("d")));
}

} // namespace
