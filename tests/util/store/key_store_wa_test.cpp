// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/store/key_store_keychain.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

// Checks that account credentials move out of the settings into a secret store and can be read
// back, using an in-memory store the tests can inspect. The helpers build records, write and read
// the settings list directly, and parse what landed in the store, so results are checked at both
// ends. WaCredentials is reached through static calls, so the fixture resets it and hands it a
// store before each test, then undoes that. The last test does without the fixture and runs
// KeychainKeyStore over the same kind of store.
WaAccount account(qint64 id, const QString &key, const QString &password)
{
    WaAccount a;
    a.id = id;
    a.uid = 1001;
    a.name = QStringLiteral("Company %1").arg(id);
    a.originId = QStringLiteral("org-%1").arg(id);
    a.apikey = key;
    a.apipwd = password;
    return a;
}

QList<WaAccount> storedAccounts()
{
    QList<WaAccount> out;
    for (const QVariant &item : Settings::waBusinessApi.get())
        out << item.value<WaAccount>();
    return out;
}

void storeInSettings(const QList<WaAccount> &accounts)
{
    QVariantList list;
    for (const WaAccount &a : accounts)
        list << QVariant::fromValue(a);
    Settings::waBusinessApi.set(list);
}

// A missing entry gives empty bytes, which parse to an empty object, so its fields read as empty
// strings and the comparison fails instead of crashing.
QJsonObject entry(const MemorySecretStore &store, qint64 id)
{
    return QJsonDocument::fromJson(
               store.entries.value(QStringLiteral("Morvane/") + WaCredentials::entryOf(id)))
        .object();
}

class WaCredentialsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        WaCredentials::forget();
        WaCredentials::setStore(secrets);
    }
    void TearDown() override
    {
        WaCredentials::forget();
        WaCredentials::setStore(nullptr);
        MvTest::closeStore();
    }

    MvTest::TempFolder documents;
    // Shared, so a test can look at the entries or set failing on the very object WaCredentials
    // works with.
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
};

TEST_F(WaCredentialsTest, KeptAccountsLeaveTheirCredentialsInTheStore)
{
    // Account 8 has no key, which shows that one empty credential does not keep the other from
    // being stored.
    const QList<WaAccount> kept =
        WaCredentials::keep({account(7, QStringLiteral("key-7"), QStringLiteral("pwd-7")),
                             account(8, QString(), QStringLiteral("pwd-8"))});
    ASSERT_EQ(kept.size(), 2);
    for (const WaAccount &a : kept) {
        EXPECT_TRUE(a.apikey.isEmpty());
        EXPECT_TRUE(a.apipwd.isEmpty());
        EXPECT_FALSE(a.name.isEmpty()) << "the rest of the record stays";
    }
    // The entries are polled for, so the test does not rely on them being written by the time
    // keep() returns.
    ASSERT_TRUE(MvTest::waitUntil([&] { return secrets->entries.size() == 2; }));
    EXPECT_EQ(entry(*secrets, 7).value(QStringLiteral("apikey")).toString(), QStringLiteral("key-7"));
    EXPECT_EQ(entry(*secrets, 8).value(QStringLiteral("apipwd")).toString(), QStringLiteral("pwd-8"));
    EXPECT_EQ(WaCredentials::filled(kept.at(0)).apipwd, QStringLiteral("pwd-7"));
    EXPECT_EQ(WaCredentials::filled(account(99, QString(), QString())).apikey, QString());

    // An account gone from the list takes its entry with it; a changed one is written again.
    WaCredentials::keep({account(8, QStringLiteral("new-8"), QStringLiteral("pwd-8"))});
    ASSERT_TRUE(MvTest::waitUntil([&] { return secrets->entries.size() == 1; }));
    EXPECT_EQ(entry(*secrets, 8).value(QStringLiteral("apikey")).toString(), QStringLiteral("new-8"));
    EXPECT_EQ(WaCredentials::filled(account(7, QString(), QString())).apikey, QString());
}

TEST_F(WaCredentialsTest, TheMoveEmptiesTheSettingsBoxAndReadsTheRestBack)
{
    // Account 5 plays one moved earlier: its entry is in the store and its settings record is
    // blank. Account 4 still has both values in the settings.
    secrets->entries.insert(QStringLiteral("Morvane/") + WaCredentials::entryOf(5),
                            QJsonDocument(QJsonObject{{"apikey", "key-5"}, {"apipwd", "pwd-5"}}).toJson());
    storeInSettings({account(4, QStringLiteral("key-4"), QStringLiteral("pwd-4")), account(5, QString(), QString())});
    MvTest::waitTask(WaCredentials::moveStored());
    for (const WaAccount &a : storedAccounts()) {
        EXPECT_TRUE(a.apikey.isEmpty()) << a.id;
        EXPECT_TRUE(a.apipwd.isEmpty()) << a.id;
    }
    EXPECT_EQ(entry(*secrets, 4).value(QStringLiteral("apipwd")).toString(), QStringLiteral("pwd-4"));
    EXPECT_EQ(WaCredentials::filled(account(4, QString(), QString())).apikey, QStringLiteral("key-4"));
    EXPECT_EQ(WaCredentials::filled(account(5, QString(), QString())).apipwd, QStringLiteral("pwd-5"));

    // A second start finds nothing left to move.
    WaCredentials::forget();
    // The settings are blank by now and forget() has run, so key-4 has to come from the store.
    MvTest::waitTask(WaCredentials::moveStored());
    EXPECT_EQ(WaCredentials::filled(account(4, QString(), QString())).apikey, QStringLiteral("key-4"));
}

TEST_F(WaCredentialsTest, AStoreThatCannotBeReachedLosesNothing)
{
    secrets->failing = true;
    storeInSettings({account(4, QStringLiteral("key-4"), QStringLiteral("pwd-4"))});
    MvTest::waitTask(WaCredentials::moveStored());
    // With the store failing, the settings hold the only copy, so the move has to finish without
    // blanking it.
    ASSERT_EQ(storedAccounts().size(), 1);
    EXPECT_EQ(storedAccounts().first().apikey, QStringLiteral("key-4"));
    EXPECT_EQ(storedAccounts().first().apipwd, QStringLiteral("pwd-4"));
}

// The box key keeps its entry and its bytes over the entry store.
TEST(KeychainKeyStore, KeepsTheBoxKeyUnderItsEntry)
{
    auto entries = std::make_shared<MemorySecretStore>();
    KeychainKeyStore keys(entries);
    EXPECT_EQ(MvTest::waitTask(keys.fetchKey()), std::nullopt);
    // The length is given because the data starts with a NUL, where a plain C string would end.
    // The 12 bytes are the four escapes, the seven of " binary" and the literal's closing NUL.
    const QByteArray key("\x00\x01\xfe\xff binary", 12);
    MvTest::waitTask(keys.storeKey(key));
    EXPECT_EQ(entries->entries.keys(), QStringList{QStringLiteral("Morvane/box-key")});
    EXPECT_EQ(entries->entries.value(QStringLiteral("Morvane/box-key")), key);
    EXPECT_EQ(MvTest::waitTask(keys.fetchKey()), std::optional<QByteArray>(key));
    entries->failing = true;
    // An empty store gave nullopt above, while an unreadable one must throw, so that "no key yet"
    // and "cannot tell" stay apart. The catch is written out because the message is checked too.
    try {
        MvTest::waitTask(keys.fetchKey());
        ADD_FAILURE() << "a store that cannot be read gives no key";
    } catch (const KeyStoreUnavailable &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("cannot read the box key")));
    }
}

} // namespace
