// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_fixture.h"
#include "sqlite_poke.h"
#include "util/box/box_write_group.h"
#include "util/box/sealed_box.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <temp_folder.h>
#include <unistd.h>
#include <wait.h>

#include <optional>

using namespace BoxTest;

namespace {

const QByteArray GroupKey(32, '\x3c');

class BoxWriteGroupTest : public ::testing::Test
{
protected:
    void SetUp() override { registerRecords(); }
    void TearDown() override
    {
        BoxWriteGroup::instance().flush();
        BoxWriteGroup::instance().setWindow(0);
    }

    std::unique_ptr<SealedBox> open(const QString &name) { return SealedBox::open(folder.path(), name, GroupKey); }

    // Every key with its value, in the box's order.
    static QList<QPair<QString, QVariant>> content(const Box &box)
    {
        QList<QPair<QString, QVariant>> out;
        for (const QString &key : box.keys())
            out.append({key, box.get(key)});
        return out;
    }

    MvTest::TempFolder folder;
};

// Writes of every kind, some while a group collects and some outside one.
void writeScript(Box &box, bool grouped)
{
    const auto step = [grouped](bool inGroup, const auto &write) {
        std::optional<BoxWriteGroup::Collect> collect;
        if (grouped && inGroup)
            collect.emplace();
        write();
    };
    Card card;
    card.id = 4;
    card.title = QStringLiteral("card");
    step(true, [&] { box.put(QStringLiteral("a"), 1); });
    step(true, [&] { box.put(QStringLiteral("b"), QStringLiteral("two")); });
    step(true, [&] { box.put(QStringLiteral("a"), 11); }); // keeps its place
    step(true, [&] { box.remove(QStringLiteral("b")); });
    step(true, [&] { box.put(QStringLiteral("c"), QVariant::fromValue(card)); });
    step(true, [&] { box.put(QStringLiteral("b"), QStringLiteral("again")); }); // back, now last
    step(false, [&] { box.put(QStringLiteral("c"), 3); });                     // takes the collected ones along
    step(true, [&] { box.putAll({{QStringLiteral("d"), 4}, {QStringLiteral("e"), 5}}); });
    step(true, [&] { box.removeAll({QStringLiteral("e"), QStringLiteral("a")}); });
    step(true, [&] { box.put(QStringLiteral("a"), 12); });
}

TEST_F(BoxWriteGroupTest, CollectedWritesReachTheFileInOrderAsDirectWritesDo)
{
    auto direct = open(QStringLiteral("direct"));
    auto grouped = open(QStringLiteral("grouped"));
    writeScript(*direct, false);
    writeScript(*grouped, true);

    const QList<QPair<QString, QVariant>> expected = {{QStringLiteral("c"), 3},
                                                      {QStringLiteral("b"), QStringLiteral("again")},
                                                      {QStringLiteral("d"), 4},
                                                      {QStringLiteral("a"), 12}};
    // Readers see every write at once.
    EXPECT_EQ(content(*direct), expected);
    EXPECT_EQ(content(*grouped), expected);
    // The file has what came up to the direct write, not yet what was collected after it.
    EXPECT_EQ(open(QStringLiteral("grouped"))->keys(), (QStringList{"a", "c", "b"}));
    EXPECT_TRUE(BoxWriteGroup::instance().pending());

    ASSERT_TRUE(BoxWriteGroup::instance().flush());
    EXPECT_FALSE(BoxWriteGroup::instance().pending());
    EXPECT_EQ(content(*open(QStringLiteral("grouped"))), expected);
    EXPECT_EQ(content(*open(QStringLiteral("direct"))), expected);
}

TEST_F(BoxWriteGroupTest, AGroupIsWrittenAtTheEndOfTheTurnOnQuitAndWhenTheBoxCloses)
{
    auto box = open(QStringLiteral("sample"));
    {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("turn"), 1);
    }
    ASSERT_TRUE(BoxWriteGroup::instance().pending());
    QCoreApplication::processEvents();
    EXPECT_FALSE(BoxWriteGroup::instance().pending()); // handed to the store's writer
    MvTest::waitTask(box->whenWritten());
    EXPECT_TRUE(open(QStringLiteral("sample"))->contains(QStringLiteral("turn")));

    // A window no test waits for: only the quit writes the group.
    BoxWriteGroup::instance().setWindow(3'600'000);
    QTimer::singleShot(0, [&] {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("quit"), 2);
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_EQ(open(QStringLiteral("sample"))->get(QStringLiteral("quit")), QVariant(2));

    {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("closed"), 3);
    }
    box.reset();
    EXPECT_EQ(open(QStringLiteral("sample"))->get(QStringLiteral("closed")), QVariant(3));
}

// The frames of one socket read are one turn; the next read, ready at once, comes in the next
// turn. By then the first turn's group has left for the file (the store's writer has it, or
// it waits only for the writer's write under way).
TEST_F(BoxWriteGroupTest, AGroupLeavesForTheFileBeforeTheNextSocketReadIsHandled)
{
    auto box = open(QStringLiteral("frames"));
    int fds[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    QSocketNotifier reads(fds[0], QSocketNotifier::Read);
    int turn = 0;
    QList<bool> pendingAtStart;
    QObject::connect(&reads, &QSocketNotifier::activated, [&] {
        char byte = 0;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1);
        pendingAtStart << (BoxWriteGroup::instance().pending() && !box->writing());
        {
            const BoxWriteGroup::Collect collect;
            box->put(QStringLiteral("turn%1").arg(turn), turn);
        }
        // The next frame is there before this turn ends.
        if (++turn < 5) {
            ASSERT_EQ(::write(fds[1], "f", 1), 1);
        }
    });
    ASSERT_EQ(::write(fds[1], "f", 1), 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (turn < 5 && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    // The notifier stops watching before its descriptor goes: a file the store opens next may
    // get the same number, and a notifier left on it would read that file as frames.
    reads.setEnabled(false);
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_EQ(pendingAtStart, QList<bool>(5, false));
    MvTest::waitTask(box->whenWritten());
    EXPECT_EQ(open(QStringLiteral("frames"))->size(), 5);
}

TEST_F(BoxWriteGroupTest, AGroupThatCannotBeWrittenIsReportedAndKeptForTheNextFlush)
{
    auto box = open(QStringLiteral("sample"));
    box->put(QStringLiteral("before"), 1);
    poke(folder.file(SealedBox::fileName(QStringLiteral("sample"))),
         "CREATE TRIGGER refuse_rows BEFORE INSERT ON rows BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    QStringList reports;
    const auto connection = QObject::connect(&BoxWriteGroup::instance(), &BoxWriteGroup::failed,
                                             [&](const QString &name, const QString &error) {
                                                 reports << name + QStringLiteral(": ") + error;
                                             });
    {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("after"), 2);
    }
    EXPECT_FALSE(BoxWriteGroup::instance().flush());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().startsWith(QStringLiteral("sample: "))) << reports.first().toStdString();
    EXPECT_EQ(box->get(QStringLiteral("after")), QVariant(2)); // memory keeps what readers saw
    EXPECT_TRUE(BoxWriteGroup::instance().pending());
    // A direct write cannot pass the collected ones: it fails with them.
    EXPECT_THROW(box->put(QStringLiteral("direct"), 3), BoxError);
    EXPECT_FALSE(box->contains(QStringLiteral("direct")));

    poke(folder.file(SealedBox::fileName(QStringLiteral("sample"))), "DROP TRIGGER refuse_rows");
    EXPECT_TRUE(BoxWriteGroup::instance().flush());
    QObject::disconnect(connection);
    const auto reopened = open(QStringLiteral("sample"));
    EXPECT_EQ(reopened->keys(), (QStringList{"before", "after"}));
    EXPECT_EQ(reopened->get(QStringLiteral("after")), QVariant(2));
}

// Ids put first, in groups and outside them, mixed with other writes of the same keys.
QList<bool> idScript(Box &box, bool grouped)
{
    QList<bool> put;
    const auto step = [grouped](bool inGroup, const auto &write) {
        std::optional<BoxWriteGroup::Collect> collect;
        if (grouped && inGroup)
            collect.emplace();
        write();
    };
    const QString ids = QStringLiteral("ids");
    step(false, [&] { box.put(ids, QVariantList{qint64(3)}); });
    step(true, [&] {
        put << box.putIdFirst(ids, 4) << box.putIdFirst(ids, 3) << box.putIdFirst(ids, 5)
            << box.putIdFirst(QStringLiteral("new"), 1);
        box.put(QStringLiteral("text"), QStringLiteral("not a list"));
        put << box.putIdFirst(QStringLiteral("text"), 2);
    });
    step(true, [&] {
        put << box.putIdFirst(QStringLiteral("gone"), 7);
        box.remove(QStringLiteral("gone"));
        put << box.putIdFirst(QStringLiteral("later"), 1);
        box.put(QStringLiteral("later"), 9); // the last write wins
    });
    step(false, [&] { put << box.putIdFirst(ids, 6); });
    step(true, [&] {
        put << box.putIdFirst(ids, 7);
        const QVariant held = box.get(ids); // a reader's copy is not changed under it
        put << box.putIdFirst(ids, 8) << box.putIdFirst(ids, 5);
        EXPECT_EQ(held.toList().size(), 5);
    });
    // A list written whole in the group replaces the one grown in place, and grows again.
    step(true, [&] {
        box.put(QStringLiteral("other"), QVariantList{qint64(1), qint64(2)});
        put << box.putIdFirst(QStringLiteral("other"), 2) << box.putIdFirst(QStringLiteral("other"), 0);
    });
    return put;
}

TEST_F(BoxWriteGroupTest, IdsPutFirstReadAndReachTheFileAsWholeListWritesDo)
{
    auto direct = open(QStringLiteral("direct"));
    auto grouped = open(QStringLiteral("grouped"));
    const QList<bool> expectedPut = {true, false, true, true, true, true, true, true, true, true, false, false, true};
    EXPECT_EQ(idScript(*direct, false), expectedPut);
    EXPECT_EQ(idScript(*grouped, true), expectedPut);

    const auto list = [](std::initializer_list<qint64> ids) {
        QVariantList out;
        for (qint64 id : ids)
            out << id;
        return QVariant(out);
    };
    const QList<QPair<QString, QVariant>> expected = {{QStringLiteral("ids"), list({8, 7, 6, 5, 4, 3})},
                                                      {QStringLiteral("new"), list({1})},
                                                      {QStringLiteral("text"), list({2})},
                                                      {QStringLiteral("later"), 9},
                                                      {QStringLiteral("other"), list({0, 1, 2})}};
    EXPECT_EQ(content(*direct), expected);
    EXPECT_EQ(content(*grouped), expected);
    ASSERT_TRUE(BoxWriteGroup::instance().flush());
    EXPECT_EQ(content(*open(QStringLiteral("grouped"))), expected);
    EXPECT_EQ(content(*open(QStringLiteral("direct"))), expected);
}

// Items put first grow the list in memory within a group and reach the file as a whole write does.
TEST_F(BoxWriteGroupTest, ItemsPutFirstReadAndReachTheFileAsWholeListWritesDo)
{
    const QString list = QStringLiteral("list");
    const auto script = [&](Box &box, bool grouped) {
        const auto step = [grouped](const auto &write) {
            std::optional<BoxWriteGroup::Collect> collect;
            if (grouped)
                collect.emplace();
            write();
        };
        step([&] { box.put(list, QVariantList{QStringLiteral("c")}); });
        step([&] {
            box.putFirst(list, {QStringLiteral("b")});
            const QVariant held = box.get(list); // a reader's copy is not changed under it
            box.putFirst(list, {QStringLiteral("z"), QStringLiteral("a")});
            EXPECT_EQ(held.toList().size(), 2);
            box.putFirst(QStringLiteral("new"), {1, 2});
            box.put(QStringLiteral("text"), QStringLiteral("not a list"));
            box.putFirst(QStringLiteral("text"), {3});
        });
        step([&] {
            box.putFirst(QStringLiteral("gone"), {4});
            box.remove(QStringLiteral("gone"));
        });
    };
    auto direct = open(QStringLiteral("direct"));
    auto grouped = open(QStringLiteral("grouped"));
    script(*direct, false);
    script(*grouped, true);
    const QList<QPair<QString, QVariant>> expected = {
        {list, QVariantList{QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("new"), QVariantList{1, 2}},
        {QStringLiteral("text"), QVariantList{3}}};
    EXPECT_EQ(content(*direct), expected);
    EXPECT_EQ(content(*grouped), expected);
    ASSERT_TRUE(BoxWriteGroup::instance().flush());
    EXPECT_EQ(content(*open(QStringLiteral("grouped"))), expected);
    EXPECT_EQ(content(*open(QStringLiteral("direct"))), expected);
}

// A large write is read at once and told once; the file gets it from a worker, and the box's
// writes made meanwhile reach the file after it, in their order.
TEST_F(BoxWriteGroupTest, ALargeWriteReachesTheFileLaterWithTheWritesMadeMeanwhile)
{
    auto box = open(QStringLiteral("large"));
    box->put(QStringLiteral("a"), 1);
    QList<QStringList> told;
    QObject::connect(box.get(), &Box::changed, [&](const QStringList &keys) { told << keys; });
    QList<QPair<QString, QVariant>> cards;
    for (int i = 0; i < 3000; ++i) {
        Card card;
        card.id = i;
        card.title = QStringLiteral("card %1").arg(i);
        cards.append({QStringLiteral("k%1").arg(i), QVariant::fromValue(card)});
    }
    box->putAllLater(cards);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).size(), 3000);
    EXPECT_EQ(box->record<Card>(QStringLiteral("k2999"))->title, QStringLiteral("card 2999")) << "read at once";
    // Meanwhile: a write, a removal, and another large write of keys the first one holds.
    box->put(QStringLiteral("a"), 2);
    box->remove(QStringLiteral("k5"));
    Card again;
    again.title = QStringLiteral("again");
    box->putAllLater({{QStringLiteral("k6"), QVariant::fromValue(again)}, {QStringLiteral("z"), 26}});
    MvTest::waitTask(box->whenWritten());
    ASSERT_TRUE(BoxWriteGroup::instance().flush());
    const auto expected = content(*box);
    EXPECT_EQ(expected.size(), 3001);
    EXPECT_EQ(content(*open(QStringLiteral("large"))), expected);

    // A write that goes to the file at once waits for the one under way.
    box->putAllLater(cards);
    box->clear();
    EXPECT_EQ(open(QStringLiteral("large"))->size(), 0);
    // So does closing the box.
    box->putAllLater(cards);
    box.reset();
    EXPECT_EQ(open(QStringLiteral("large"))->size(), 3000);
}

TEST_F(BoxWriteGroupTest, ALargeWriteThatCannotBeStoredIsReportedAndWrittenAgain)
{
    auto box = open(QStringLiteral("large"));
    poke(folder.file(SealedBox::fileName(QStringLiteral("large"))),
         "CREATE TRIGGER refuse_rows BEFORE INSERT ON rows BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    QStringList reports;
    const auto connection = QObject::connect(&BoxWriteGroup::instance(), &BoxWriteGroup::failed,
                                             [&](const QString &name, const QString &) { reports << name; });
    box->putAllLater({{QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}});
    MvTest::waitTask(box->whenWritten());
    // The failed flight is reported; the write group may already have tried it once more (and
    // reported that too) by the time the wait returns.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.count(QStringLiteral("large")), reports.size());
    EXPECT_EQ(box->get(QStringLiteral("y")), QVariant(2)); // memory keeps what readers saw
    EXPECT_TRUE(BoxWriteGroup::instance().pending());

    poke(folder.file(SealedBox::fileName(QStringLiteral("large"))), "DROP TRIGGER refuse_rows");
    EXPECT_TRUE(BoxWriteGroup::instance().flush());
    QObject::disconnect(connection);
    EXPECT_EQ(content(*open(QStringLiteral("large"))), content(*box));
}

} // namespace
