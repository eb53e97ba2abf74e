// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_fixture.h"
#include "sqlite_poke.h"
#include "util/box/box_file.h"
#include "util/box/box_set_aside.h"
#include "util/box/sealed_box.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <temp_folder.h>

#include <stdexcept>

using namespace BoxTest;

namespace {

// Shared by each open in these tests, so a value put through one box can be read back through the
// next.
const QByteArray CreationKey(32, '\x5a');

// Stands for the process being killed: creation stops where the hook runs.
struct Killed : std::runtime_error
{
    Killed()
        : std::runtime_error("killed")
    {
    }
};

class BoxCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerRecords();
        // A damaged box holding the operator's data would be asked about: nothing here may ask.
        BoxSetAside::setAsk([this](const QString &, const QString &reason) {
            // Kept rather than failed on the spot: expectEmptyAndUsable compares the list with an
            // empty one, so an unexpected question shows its reason.
            asked << reason;
            return false;
        });
    }
    void TearDown() override
    {
        // Both hooks are static and hold lambdas that point into this fixture, so they must be
        // cleared before it is destroyed, also when an assertion ended the test early.
        BoxFile::setBeforeRenameForTest(nullptr);
        BoxSetAside::setAsk(nullptr);
    }

    std::unique_ptr<SealedBox> open() { return BoxSetAside::open(folder.path(), QStringLiteral("sample"), CreationKey, false, true); }
    QString file() const { return folder.file(SealedBox::fileName(QStringLiteral("sample"))); }
    QString temp() const { return file() + QStringLiteral(".creating"); }
    // Sorted by name, so lists taken from it can be compared in a fixed order.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The box opens empty, takes a value and gives it back after a reopen.
    void expectEmptyAndUsable()
    {
        {
            // The inner scope destroys this box first, so the second open has to read the value
            // from disk.
            auto box = open();
            EXPECT_EQ(box->keys(), QStringList());
            box->put(QStringLiteral("k"), QStringLiteral("kept"));
        }
        EXPECT_EQ(open()->get(QStringLiteral("k")), QStringLiteral("kept"));
        EXPECT_EQ(asked, QStringList());
    }

    MvTest::TempFolder folder;
    QStringList asked;
};

TEST_F(BoxCreationTest, AKillBeforeTheFileTakesItsNameLeavesNothingUnderTheBoxName)
{
    for (const bool withJournal : {false, true}) {
        SCOPED_TRACE(withJournal ? "tables written, journal left" : "tables written");
        // The first pass ends with a finished box under this name; the second needs it missing
        // again to reach creation.
        QFile::remove(file());
        BoxFile::setBeforeRenameForTest([&] {
            EXPECT_FALSE(QFile::exists(file()));
            throw Killed();
        });
        EXPECT_THROW(open(), Killed);
        EXPECT_FALSE(QFile::exists(file()));
        // Without a leftover the rest would only test an ordinary first creation.
        ASSERT_TRUE(QFile::exists(temp()));
        if (withJournal) {
            // SQLite looks for a write-ahead log under the database's name plus "-wal", so a stale
            // one would lie beside the next file created under the temporary name.
            QFile wal(temp() + QStringLiteral("-wal"));
            ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
            wal.write(QByteArray(4096, '\x37'));
        }

        BoxFile::setBeforeRenameForTest(nullptr);
        expectEmptyAndUsable();
        // The filter matches substrings, so this covers the journal as well as the temporary file.
        EXPECT_EQ(files().filter(QStringLiteral(".creating")), QStringList());
        EXPECT_EQ(files().filter(QStringLiteral(".damaged")), QStringList());
    }
}

TEST_F(BoxCreationTest, WhatAnInterruptedCreationLeftIsRemovedAndNothingElse)
{
    struct Case
    {
        const char *name;
        QByteArray bytes; // the leftover file's contents; empty leaves it empty
        const char *sql = nullptr; // or a statement run on it
    };
    // The second case holds 15 bytes, far short of SQLite's 100-byte header. The last starts as an
    // empty file, which SQLite accepts as an empty database, and the statement then gives it one
    // table.
    const Case cases[] = {
        {"an empty file", {}},
        {"a few bytes of a header", QByteArrayLiteral("SQLite format 3")},
        {"not a database", QByteArray(8192, 'x')},
        {"only the meta table", {}, "CREATE TABLE meta(name TEXT PRIMARY KEY, value BLOB NOT NULL)"},
    };
    // Names that are not this box's leftover: kept as they are.
    const QStringList others = {QStringLiteral("sample.box.creating-1"), QStringLiteral("sample.box.creatingx"),
                                QStringLiteral("other.box.creating"), QStringLiteral("sample.box.damaged-20240101-120000")};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &name : files())
            QFile::remove(folder.file(name));
        for (const QString &name : others) {
            QFile f(folder.file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not ours");
        }
        {
            // Closed at the end of this scope, so the bytes are on disk before poke opens the
            // file.
            QFile f(temp());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        if (c.sql)
            poke(temp(), c.sql);
        QFile shm(temp() + QStringLiteral("-shm"));
        ASSERT_TRUE(shm.open(QIODevice::WriteOnly));
        shm.write(QByteArray(100, '\x01'));
        // The variable lives until the pass ends, so the buffered bytes need an explicit close to
        // be written before the box opens.
        shm.close();

        expectEmptyAndUsable();
        // Only two of the other names contain this text; the temporary file or its "-shm"
        // companion would add a third entry.
        EXPECT_EQ(files().filter(QStringLiteral("sample.box.creating")),
                  (QStringList{QStringLiteral("sample.box.creating-1"), QStringLiteral("sample.box.creatingx")}));
        // A removed file fails here too, since fileBytes gives an empty array for one it can't
        // open.
        for (const QString &name : others)
            EXPECT_EQ(fileBytes(folder.file(name)), QByteArray("not ours")) << name.toStdString();
    }
}

} // namespace
