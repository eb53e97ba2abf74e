// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_fixture.h"
#include "sqlite_poke.h"
#include "util/box/box_write_group.h"
#include "util/box/plain_box.h"
#include "util/box/row_sealer.h"
#include "util/box/sealed_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPoint>
#include <QtEndian>
#include <gtest/gtest.h>
#include <temp_folder.h>
#include <wait.h>

using namespace BoxTest;

namespace {

// Boxes opened through the fixture use this key unless a test passes its own, and writeRawRow
// seals with it too, so a hand-made row can be opened by a box from open().
const QByteArray Key(32, '\x5a');

// Gives each test its own folder and the means to reach a box from two sides: through SealedBox,
// and through the SQLite file under it with poke. A box is closed by letting its pointer go, which
// is why many tests put one in a bare block before they look at the file or open it again.
class SealedBoxTest : public ::testing::Test
{
protected:
    // The record types must be known before a box that holds records is opened, since a row of an
    // unregistered type stops the open.
    void SetUp() override { registerRecords(); }

    // A call made while an earlier box of the same name is still held gives a second handle on the
    // same file. Throws BoxError when the file cannot be opened as a box.
    std::unique_ptr<SealedBox> open(const QString &name = QStringLiteral("sample"), const QByteArray &key = Key)
    {
        return SealedBox::open(folder.path(), name, key);
    }
    QString file(const QString &name = QStringLiteral("sample")) const
    {
        return folder.file(SealedBox::fileName(name));
    }

    // A row written as the store writes it, but with any value bytes at all.
    void writeRawRow(const QString &name, const QString &key, const QByteArray &valueBytes)
    {
        // The sealer takes the box name as well as the key, so a row made here for one name does
        // not open in a box of another.
        RowSealer sealer(Key, name);
        const QByteArray utf8 = key.toUtf8();
        // The prefix counts UTF-8 bytes, not characters, and is little-endian on any host. The key
        // "broken" gives 06 00 00 00, then its six bytes, then the value.
        const quint32 length = qToLittleEndian(quint32(utf8.size()));
        const QByteArray plain = QByteArray(reinterpret_cast<const char *>(&length), 4) + utf8 + valueBytes;
        // The row id comes from the key and also goes into the seal, which ties the data to its
        // row: the same data under another id does not authenticate.
        const QByteArray id = sealer.rowId(key);
        // The new row goes after the last one, so it is last in the box's order. IFNULL covers an
        // empty table, where MAX is null and the first seq becomes 1.
        poke(file(name), "INSERT INTO rows(seq, id, data) VALUES((SELECT IFNULL(MAX(seq), 0) + 1 FROM rows), ?1, ?2)",
             {id, sealer.seal(id, plain)});
    }

    // A test's local boxes are destroyed before the fixture, so the folder outlives the handles
    // that work in it.
    MvTest::TempFolder folder;
};

// Each field differs from a plain default, so one lost on the way to the file shows up in a
// comparison.
Card sampleCard()
{
    Card card;
    card.id = 7;
    card.title = QStringLiteral("Ünïcode ✓ title");
    card.rate = 2.5;
    card.pinned = true;
    // The last id is 2^53 + 1, which a double cannot hold: a store that passed integers through a
    // double would return 9007199254740992.
    card.ids = {1, -2, 9007199254740993};
    card.main = {1, QStringLiteral("main")};
    // The second tag has a null text, which has to survive inside a record that is itself inside a
    // record.
    card.tags = {{2, QStringLiteral("a")}, {3, QString()}};
    return card;
}

// Runs one table of values through both ways of writing and checks them twice, first from the open
// box and then from a new one that has only the file to read.
TEST_F(SealedBoxTest, EveryKindOfValueReadsBackAfterWriteAndAfterReopen)
{
    const QVariantMap map{{QStringLiteral("n"), qint64(1)},
                          {QStringLiteral("list"), QVariantList{QStringLiteral("x"), 2.5, false}},
                          {QStringLiteral("inner"), QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}}}};
    // The second card is default-made, so a record with nothing set is stored beside a full one.
    const Folder nested{QStringLiteral("box"), {sampleCard(), Card{}}};
    struct Case
    {
        const char *key;
        QVariant written;
        QVariant read; // what a reader gets back, here and after a restart
    };
    // The two value columns differ where the store has one form for several types: an int comes
    // back as qint64, and a QStringList as a QVariantList of texts.
    const QList<Case> cases = {
        {"text", QStringLiteral("hello"), QStringLiteral("hello")},
        {"empty text", QString(), QString()},
        {"unicode", QStringLiteral("中文 ✓ émoji 😀"), QStringLiteral("中文 ✓ émoji 😀")},
        {"int", 42, qint64(42)},
        {"big int", qint64(-9007199254740993), qint64(-9007199254740993)},
        {"real", 0.1, 0.1},
        {"true", true, true},
        {"false", false, false},
        {"text list", QStringList{QStringLiteral("a"), QStringLiteral("b")},
         QVariantList{QStringLiteral("a"), QStringLiteral("b")}},
        {"int list", QVariantList{qint64(3), qint64(1)}, QVariantList{qint64(3), qint64(1)}},
        {"empty list", QVariantList(), QVariantList()},
        {"map", map, map},
        {"record", QVariant::fromValue(sampleCard()), QVariant::fromValue(sampleCard())},
        {"records in records", QVariant::fromValue(nested), QVariant::fromValue(nested)},
        {"list of records", QVariantList{QVariant::fromValue(Tag{5, QStringLiteral("t")})},
         QVariantList{QVariant::fromValue(Tag{5, QStringLiteral("t")})}},
    };
    // Each value is written with put, and with putAllLater under "later " + its key.
    auto check = [&](const Box &box, const char *when) {
        for (const Case &c : cases)
            for (const QString &key : {QString::fromUtf8(c.key), QStringLiteral("later ") + QString::fromUtf8(c.key)}) {
                SCOPED_TRACE(std::string(when) + ": " + key.toStdString());
                const QVariant value = box.get(key);
                // The type needs its own check because QVariant compares numbers across types:
                // QVariant(42) equals QVariant(qint64(42)), so the value check alone would let a
                // wrong integer type through.
                EXPECT_EQ(value.metaType(), c.read.metaType());
                EXPECT_EQ(value, c.read);
            }
    };

    {
        auto box = open();
        QList<QPair<QString, QVariant>> later;
        for (const Case &c : cases) {
            box->put(QString::fromUtf8(c.key), c.written);
            later.append({QStringLiteral("later ") + QString::fromUtf8(c.key), c.written});
        }
        box->putAllLater(later);
        // Checked before the writer is waited for, so the values given to putAllLater must be
        // readable whether or not they are in the file yet.
        check(*box, "after the write");
        MvTest::waitTask(box->whenWritten());
    }
    auto reopened = open();
    check(*reopened, "after reopening");
    // An assert, not an expect, because the next line dereferences the record and must not run
    // without one.
    ASSERT_TRUE(reopened->record<Folder>(QStringLiteral("records in records")));
    EXPECT_EQ(reopened->record<Folder>(QStringLiteral("records in records"))->cards.at(0).tags.at(1).id, 3);
    EXPECT_EQ(reopened->get(QStringLiteral("absent"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_FALSE(reopened->contains(QStringLiteral("absent")));
}

// Each block closes its box, so the next one starts from what the file holds. Both order and
// values are followed through single writes, batches, a full replacement and a clear.
TEST_F(SealedBoxTest, WritesKeepTheirOrderAndLastOnReopen)
{
    {
        auto box = open();
        box->put(QStringLiteral("a"), 1);
        box->put(QStringLiteral("b"), 2);
        box->put(QStringLiteral("c"), 3);
        box->put(QStringLiteral("b"), 20); // a new value keeps its place
        box->remove(QStringLiteral("a"));
        // A key named twice in a batch takes its place from the first mention and its value from
        // the last, so d is 40. The key c was there already: it becomes 30 and stays between b and
        // d.
        box->putAll({{QStringLiteral("d"), 4}, {QStringLiteral("c"), 30}, {QStringLiteral("d"), 40}});
        // The absent key x is passed over and does not stop c from being removed.
        box->removeAll({QStringLiteral("x"), QStringLiteral("c")});
        EXPECT_EQ(box->keys(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
    }
    {
        auto box = open();
        EXPECT_EQ(box->keys(), (QStringList{QStringLiteral("b"), QStringLiteral("d")}));
        EXPECT_EQ(box->get(QStringLiteral("b")), qint64(20));
        EXPECT_EQ(box->get(QStringLiteral("d")), qint64(40));
        box->put(QStringLiteral("e"), 5);
        // The old keys b, d and e go. Of the new ones y comes first, by its first mention, and
        // ends with 3, by its last.
        box->replaceAll({{QStringLiteral("y"), 1}, {QStringLiteral("x"), 2}, {QStringLiteral("y"), 3}});
        EXPECT_EQ(box->keys(), (QStringList{QStringLiteral("y"), QStringLiteral("x")}));
    }
    {
        auto box = open();
        EXPECT_EQ(box->keys(), (QStringList{QStringLiteral("y"), QStringLiteral("x")}));
        EXPECT_EQ(box->get(QStringLiteral("y")), qint64(3));
        // The put after the clear must be the one row found on reopen, so the clear may not reach
        // the file after it.
        box->clear();
        box->put(QStringLiteral("z"), 1);
    }
    auto box = open();
    EXPECT_EQ(box->keys(), QStringList{QStringLiteral("z")});
    EXPECT_EQ(box->size(), 1);
}

// Many removals (enough for the key list to sweep out its holes) and writes after them keep the
// insertion order, in memory and on reopen.
TEST_F(SealedBoxTest, OrderSurvivesManyRemovals)
{
    QStringList expected;
    {
        auto box = open();
        QList<QPair<QString, QVariant>> entries;
        for (int i = 0; i < 300; ++i)
            entries.append({QStringLiteral("k%1").arg(i), i});
        box->putAll(entries);
        QStringList gone;
        // Every third key stays: 100 of the 300 are expected and 200 go.
        for (int i = 0; i < 300; ++i)
            (i % 3 == 0 ? expected : gone).append(QStringLiteral("k%1").arg(i));
        // Of the 200 keys to remove, 150 go in one batch and 50 one at a time, so both ways of
        // removing leave holes in the order.
        box->removeAll(gone.mid(0, 150));
        for (const QString &key : gone.mid(150))
            box->remove(key);
        box->remove(QStringLiteral("k0"));
        // The first expected key is k0, just removed from the box. That leaves 99, and k1 coming
        // back at the end makes it 100 again.
        expected.removeFirst();
        box->put(QStringLiteral("k1"), 1); // removed before: now the last
        box->put(QStringLiteral("k3"), 33); // kept: keeps its place
        expected.append(QStringLiteral("k1"));
        EXPECT_EQ(box->keys(), expected);
        EXPECT_EQ(box->size(), expected.size());
    }
    auto box = open();
    EXPECT_EQ(box->keys(), expected);
    EXPECT_EQ(box->get(QStringLiteral("k3")), qint64(33));
}

TEST_F(SealedBoxTest, ListenersRunAfterTheWriteForTheirKeysOnly)
{
    auto box = open();
    QObject context;
    int onA = 0, onAny = 0;
    QVariant seenInListener;
    box->listen({QStringLiteral("a")}, &context, [&] {
        ++onA;
        seenInListener = box->get(QStringLiteral("a"));
    });
    // An empty key list means all keys of the box.
    box->listen({}, &context, [&] { ++onAny; });

    box->put(QStringLiteral("a"), QStringLiteral("new"));
    EXPECT_EQ(box->get(QStringLiteral("a")), QStringLiteral("new")); // read at once
    EXPECT_EQ(onA, 0); // not inside the write: on the event loop
    // Both counters are waited for, because the listeners run only once the event loop does.
    MvTest::waitUntil([&] { return onA > 0 && onAny > 0; });
    EXPECT_EQ(onA, 1);
    EXPECT_EQ(onAny, 1);
    EXPECT_EQ(seenInListener, QStringLiteral("new"));

    // The two numbers are running totals since the start of the test, not the calls made by the
    // step, so a step added or moved changes the numbers of those after it.
    struct Step
    {
        const char *name;
        std::function<void()> write;
        int onA;
        int onAny;
    };
    // A write of several keys counts once: "several keys" changes both a and b, yet each total
    // rises by one. Removing, replacing and clearing count as changes of a too, as long as a is
    // among the keys touched.
    const Step steps[] = {
        {"another key", [&] { box->put(QStringLiteral("b"), 1); }, 1, 2},
        {"several keys", [&] { box->putAll({{QStringLiteral("b"), 2}, {QStringLiteral("a"), 3}}); }, 2, 3},
        {"delete", [&] { box->remove(QStringLiteral("a")); }, 3, 4},
        {"delete of another key", [&] { box->removeAll({QStringLiteral("b")}); }, 3, 5},
        {"replace all", [&] { box->replaceAll({{QStringLiteral("a"), 1}}); }, 4, 6},
        {"clear", [&] { box->clear(); }, 5, 7},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.write();
        // The wait is on onAny because it moves at each step. onA stays the same when only b is
        // written, so waiting for it would return before anything was delivered.
        MvTest::waitUntil([&] { return onAny == step.onAny; }); // every write is heard by the listener of all keys
        EXPECT_EQ(onA, step.onA);
        EXPECT_EQ(onAny, step.onAny);
    }
}

// Every listener of the box hears a write in one pass after it: those made after the write do
// not hear it, a broken connection or a context that went stops hearing, and a listener that
// writes is told its own write in a later pass.
TEST_F(SealedBoxTest, ListenersHearAWriteInOnePassAfterIt)
{
    auto box = open();
    QObject kept;
    // Held by pointer so that the context can be destroyed in the middle of the test.
    auto gone = std::make_unique<QObject>();
    QStringList heard;
    QList<QMetaObject::Connection> broken;
    // Ten listeners for each of k0 to k3. Those of k1 are 1, 5, 9 and so on up to 37.
    for (int i = 0; i < 40; ++i)
        box->listen({QStringLiteral("k%1").arg(i % 4)}, &kept, [&heard, i] { heard << QStringLiteral("kept%1").arg(i); });
    box->listen({}, gone.get(), [&] { heard << QStringLiteral("gone"); });
    broken << box->listen({QStringLiteral("k0")}, &kept, [&] { heard << QStringLiteral("broken"); });
    // The echo is written on the first k1 write only. It is a key this listener does not follow,
    // so of those registered here only the listener of all keys hears it.
    box->listen({QStringLiteral("k1")}, &kept, [&] {
        heard << QStringLiteral("writer");
        if (!box->contains(QStringLiteral("echo")))
            box->put(QStringLiteral("echo"), 1);
    });

    box->put(QStringLiteral("k1"), 1);
    box->listen({QStringLiteral("k1")}, &kept, [&] { heard << QStringLiteral("late"); }); // made after the write
    // Cut after the write but before the event loop has run. It would hear k0 only, so its absence
    // shows after the k0 write further down.
    QObject::disconnect(broken.at(0));
    QStringList expected;
    for (int i = 1; i < 40; i += 4)
        expected << QStringLiteral("kept%1").arg(i);
    // Listeners run in the order they were made: the ten of k1, then "gone", then "writer". The
    // second "gone" is the echo, told in a pass of its own, which makes 13 entries.
    expected << QStringLiteral("gone") << QStringLiteral("writer") << QStringLiteral("gone"); // then the echo
    MvTest::waitUntil([&] { return heard.size() >= expected.size(); });
    EXPECT_EQ(heard, expected);

    heard.clear();
    gone.reset();
    // Two writes before the event loop runs again. They are told one after the other, so all the
    // listeners of k0 come before those of k1.
    box->put(QStringLiteral("k0"), 2);
    box->put(QStringLiteral("k1"), 3);
    expected.clear();
    for (int i = 0; i < 40; i += 4)
        expected << QStringLiteral("kept%1").arg(i);
    for (int i = 1; i < 40; i += 4)
        expected << QStringLiteral("kept%1").arg(i);
    // The listener made after the first write is an ordinary one by now and comes last. Neither
    // "gone", whose context was destroyed, nor "broken" appears, so 22 entries are expected.
    expected << QStringLiteral("writer") << QStringLiteral("late");
    MvTest::waitUntil([&] { return heard.size() >= expected.size(); });
    EXPECT_EQ(heard, expected);
}

// Whatever way a write takes to the file, another handle on the file reads it once the write is
// done: at once for a write on the calling thread, once the writer is done for a group or a large
// write; and a box closed without a crash leaves everything in the file itself, the journal
// checkpointed.
TEST_F(SealedBoxTest, AnotherHandleReadsEveryWriteAndACloseLeavesItInTheFile)
{
    auto box = open();
    // Opens a new handle for each read and closes it again, so the answer comes from the file and
    // not from the memory of the box under test.
    const auto other = [&](const QString &key) { return open()->get(key); };

    box->put(QStringLiteral("direct"), 1);
    EXPECT_EQ(other(QStringLiteral("direct")), QVariant(1)) << "in the journal when put returns";

    {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("grouped"), 2);
    }
    QCoreApplication::processEvents(); // the group leaves for the writer
    MvTest::waitTask(box->whenWritten());
    EXPECT_EQ(other(QStringLiteral("grouped")), QVariant(2));

    const QString answer(20'000, QLatin1Char('a')); // a long value goes as a large write does
    box->put(QStringLiteral("long"), answer);
    EXPECT_EQ(box->get(QStringLiteral("long")), answer) << "read at once";
    box->putAllLater({{QStringLiteral("later"), 3}});
    box->put(QStringLiteral("meanwhile"), 4); // behind the large write
    MvTest::waitTask(box->whenWritten());
    QCoreApplication::processEvents();
    // The first wait covers the large writes. Running the event loop then lets a write held back
    // behind them leave, and the second wait covers that one.
    MvTest::waitTask(box->whenWritten());
    EXPECT_EQ(other(QStringLiteral("long")), answer);
    EXPECT_EQ(other(QStringLiteral("later")), QVariant(3));
    EXPECT_EQ(other(QStringLiteral("meanwhile")), QVariant(4));

    // Left for the close: a group not yet written and a large write under way.
    {
        const BoxWriteGroup::Collect collect;
        box->put(QStringLiteral("at close"), 5);
    }
    box->putAllLater({{QStringLiteral("flying"), 6}});
    box.reset();
    // SQLite removes the journal file when the last connection closes in order. The handles made
    // by "other" are gone by now, so that last connection is the box just closed.
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral("-wal"))) << "the journal was checkpointed";
    auto reopened = open();
    for (const auto &[key, value] : QList<QPair<QString, int>>{
             {"direct", 1}, {"grouped", 2}, {"later", 3}, {"meanwhile", 4}, {"at close", 5}, {"flying", 6}})
        EXPECT_EQ(reopened->get(key), QVariant(value)) << key.toStdString();
}

// The texts go in by put, inside a record and by putAll, and are looked for both while the box is
// open and after it has closed.
TEST_F(SealedBoxTest, NeitherKeysNorValuesAreReadableOnDisk)
{
    const QString token = QStringLiteral("tok-7f3a9c2e51d84b06");
    const QString key = QStringLiteral("secret-key-name");
    Card card = sampleCard();
    card.title = QStringLiteral("card-title-in-clear");
    {
        auto box = open();
        box->put(key, token);
        box->putRecord(QStringLiteral("card"), card);
        box->putAll({{QStringLiteral("other"), token}});
        // The write-ahead journal holds the newest rows while the box is open.
        for (const QString &text : {token, key, card.title})
            EXPECT_EQ(filesContaining(folder.path(), text), QStringList()) << text.toStdString();
    }
    for (const QString &text : {token, key, card.title})
        EXPECT_EQ(filesContaining(folder.path(), text), QStringList()) << text.toStdString();
    // Shows that the token really was stored, so the empty searches above do not come from a write
    // that never happened.
    EXPECT_EQ(open()->get(key), token);
}

TEST_F(SealedBoxTest, ADamagedOrForeignFileFailsClearlyAndIsLeftAsItWas)
{
    // One way to spoil a box: "damage" works on the closed file, "message" is a part of the error
    // text expected, and "key" is the key used to open it afterwards.
    struct Case
    {
        const char *name;
        std::function<void()> damage;
        const char *message;
        QByteArray key = Key;
    };
    const Case cases[] = {
        {"not a database",
         [&] {
             QFile f(file());
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(8192, 'x'));
         },
         "damaged box file"},
        {"a flipped byte in a row",
         [&] {
             QByteArray data = poke(file(), "SELECT data FROM rows ORDER BY seq LIMIT 1");
             // Changes one bit and leaves the length as it was, so only the authentication can
             // notice.
             data[20] = char(data[20] ^ 1);
             poke(file(), "UPDATE rows SET data = ?1 WHERE seq = (SELECT MIN(seq) FROM rows)", {data});
         },
         "does not authenticate"},
        {"rows swapped within the box",
         [&] {
             // The data is genuine and sealed under the right key, but it ends up in the last row,
             // whose id belongs to another key.
             const QByteArray first = poke(file(), "SELECT data FROM rows ORDER BY seq LIMIT 1");
             poke(file(), "UPDATE rows SET data = ?1 WHERE seq = (SELECT MAX(seq) FROM rows)", {first});
         },
         "does not authenticate"},
        {"a row taken from another box",
         [&] {
             {
                 // The other box has the same key, so it is the box name that keeps its row from
                 // opening here. The block closes it before its file is read.
                 auto other = open(QStringLiteral("other"));
                 other->put(QStringLiteral("k"), QStringLiteral("from another box"));
             }
             const QByteArray foreign = poke(file(QStringLiteral("other")), "SELECT data FROM rows LIMIT 1");
             poke(file(), "UPDATE rows SET data = ?1 WHERE seq = (SELECT MIN(seq) FROM rows)", {foreign});
         },
         "does not authenticate"},
        {"truncated to nothing",
         [&] {
             // To SQLite an empty file is a valid database with no tables. It has to be refused
             // here, or a box that lost its content would pass for a new one.
             QFile f(file());
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         "damaged box file"},
        {"truncated to one byte",
         [&] {
             QFile f(file());
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("S");
         },
         "damaged box file"},
        {"its rows table dropped", [&] { poke(file(), "DROP TABLE rows"); }, "damaged box file"},
        {"another box key", [] {}, "another box key", QByteArray(32, '\x01')},
        // Its rows still tell the key apart: no key check is written under a key that cannot open them.
        {"another box key, its key check gone",
         [&] { poke(file(), "DELETE FROM meta WHERE name = 'check'"); },
         "does not authenticate",
         QByteArray(32, '\x01')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new box, so the damage of one does not carry over to the next.
        // For the first there is nothing to remove, which does no harm.
        QFile::remove(file());
        {
            auto box = open();
            // Two rows are needed: with one, MIN(seq) and MAX(seq) would name the same row and the
            // copy between rows would change nothing.
            box->put(QStringLiteral("k"), QStringLiteral("kept"));
            box->put(QStringLiteral("j"), 2);
        }
        c.damage();
        // Taken after the damage, because the comparison is about what the failed open does to the
        // file.
        const QByteArray before = fileBytes(file());
        try {
            open(QStringLiteral("sample"), c.key);
            ADD_FAILURE() << "opened";
        } catch (const BoxError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"sample\""))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.message))) << e.what();
        }
        EXPECT_EQ(fileBytes(file()), before);
    }
}

TEST_F(SealedBoxTest, AValueThatCannotBeStoredChangesNothing)
{
    {
        auto box = open();
        box->put(QStringLiteral("k"), QStringLiteral("before"));
        try {
            // QPoint is neither a registered record nor one of the plain kinds, so it has no
            // stored form.
            box->put(QStringLiteral("k"), QVariant::fromValue(QPoint(1, 2)));
            ADD_FAILURE() << "stored";
        } catch (const BoxError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"sample\", key \"k\""))) << e.what();
        }
        // The good entry stands before the bad one, so a batch stored entry by entry would leave
        // "new" behind.
        EXPECT_THROW(box->putAll({{QStringLiteral("new"), 1}, {QStringLiteral("k"), QVariant::fromValue(QPoint())}}),
                     BoxError);
        // Must fail before the old entries are dropped; the check of k below would not find
        // "before" otherwise.
        EXPECT_THROW(box->replaceAll({{QStringLiteral("bad"), QVariant::fromValue(QPoint())}}), BoxError);
        EXPECT_EQ(box->get(QStringLiteral("k")), QStringLiteral("before"));
        EXPECT_FALSE(box->contains(QStringLiteral("new")));
    }
    // Memory was checked above; this reads the file, which must hold nothing of the refused writes
    // either.
    auto box = open();
    EXPECT_EQ(box->keys(), QStringList{QStringLiteral("k")});
    EXPECT_EQ(box->get(QStringLiteral("k")), QStringLiteral("before"));
}

TEST_F(SealedBoxTest, StoredRecordsOfUnknownTypesOrWithoutRequiredFieldsNameBoxAndKey)
{
    // The box is a temporary, closed at the end of this statement, so the file and its tables
    // exist and are free for the raw rows.
    open()->put(QStringLiteral("fine"), 1);
    // A record with its required field 0 missing: found when the value is read.
    writeRawRow(QStringLiteral("sample"), QStringLiteral("broken"),
                QCborValue(Record::Tag, QCborArray{9101, QCborMap{{1, QStringLiteral("no id")}}}).toCbor());
    {
        // The row authenticates and its type is registered, so the box opens. The missing field
        // costs only this one key, and the others stay readable.
        auto box = open();
        EXPECT_EQ(box->get(QStringLiteral("fine")), qint64(1));
        try {
            box->get(QStringLiteral("broken"));
            ADD_FAILURE() << "read";
        } catch (const BoxError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"sample\", key \"broken\"")))
                << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("required"))) << e.what();
        }
        EXPECT_TRUE(box->contains(QStringLiteral("broken"))); // still stored, nothing lost
    }
    // A record whose type nobody registered: the box does not open.
    writeRawRow(QStringLiteral("sample"), QStringLiteral("alien"),
                QCborValue(Record::Tag, QCborArray{777777, QCborMap()}).toCbor());
    try {
        // The broken row is still in the file, yet the error must name "alien": an unknown type is
        // found on opening, a missing field only on reading.
        open();
        ADD_FAILURE() << "opened";
    } catch (const BoxError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"sample\", key \"alien\""))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("777777"))) << e.what();
    }
}

TEST_F(SealedBoxTest, APlainFormIsMovedOnceIntoTheSealedBoxAndRemoved)
{
    const QString plain = folder.file(PlainBox::fileName(QStringLiteral("Sample")));
    const QString token = QStringLiteral("plain-token-0123456789");
    // Builds the unsealed file by hand, one row per call. The key is passed as UTF-8 bytes and
    // cast, so that the column holds text.
    auto writePlain = [&](const QString &key, const QByteArray &value) {
        poke(plain, "CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, value BLOB NOT NULL)");
        poke(plain, "INSERT OR REPLACE INTO plain(key, value) VALUES(CAST(?1 AS TEXT), ?2)", {key.toUtf8(), value});
    };
    writePlain(QStringLiteral("token"), Record::encodeAny(token).toCbor());
    writePlain(QStringLiteral("card"), Record::encodeAny(QVariant::fromValue(sampleCard())).toCbor());
    writePlain(QStringLiteral("list"), Record::encodeAny(QVariantList{1, 2}).toCbor());
    // Makes sure that the search finds the token while it lies in the clear; the empty result
    // after the move would prove little without it.
    ASSERT_EQ(filesContaining(folder.path(), token).size(), 1);

    {
        auto box = open(QStringLiteral("Sample"));
        EXPECT_EQ(box->get(QStringLiteral("token")), token);
        EXPECT_EQ(box->record<Card>(QStringLiteral("card")), sampleCard());
        EXPECT_EQ(box->get(QStringLiteral("list")), (QVariantList{qint64(1), qint64(2)}));
        // The moved entries keep the order in which they were written to the plain file.
        EXPECT_EQ(box->keys(), (QStringList{QStringLiteral("token"), QStringLiteral("card"), QStringLiteral("list")}));
        box->put(QStringLiteral("token"), QStringLiteral("newer"));
    }
    EXPECT_FALSE(QFile::exists(plain));
    EXPECT_EQ(filesContaining(folder.path(), token), QStringList());
    // A second open must not bring the old value back: "newer" was written after the move and has
    // to stay.
    EXPECT_EQ(open(QStringLiteral("Sample"))->get(QStringLiteral("token")), QStringLiteral("newer"));
}

// The move is all or nothing. One unreadable value stops the open, and the plain file stays as the
// only copy until it can be read whole.
TEST_F(SealedBoxTest, APlainFormThatCannotBeReadIsKeptAndNothingIsMoved)
{
    const QString plain = folder.file(PlainBox::fileName(QStringLiteral("sample")));
    poke(plain, "CREATE TABLE plain(key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    poke(plain, "INSERT INTO plain(key, value) VALUES('good', ?1)", {Record::encodeAny(1).toCbor()});
    // Two bytes that are not valid CBOR. The length is given so that exactly these two are stored.
    poke(plain, "INSERT INTO plain(key, value) VALUES('bad', ?1)", {QByteArray("\xff\xff", 2)});
    try {
        open();
        ADD_FAILURE() << "opened";
    } catch (const BoxError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"sample\", key \"bad\""))) << e.what();
    }
    EXPECT_TRUE(QFile::exists(plain));
    poke(plain, "DELETE FROM plain WHERE key = 'bad'");
    auto box = open();
    // The failed open left nothing behind that keeps a later one from moving the plain file: with
    // the bad row gone, "good" arrives as the only key.
    EXPECT_EQ(box->keys(), QStringList{QStringLiteral("good")});
}

} // namespace
