// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_plugins.h"
#include "main/start_up.h"
#include "own_process.h"
#include "page/routes/navigation.h"
#include "private_keyring.h"
#include "real_start.h"
#include "server.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_keychain.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "util/store/secret_service.h"
#include "util/store/settings.h"
#include "wait.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <host.h>
#include <plugin_registry.h>

// Each test runs in a process of its own (MvTest::runsInOwnProcess): Qt keeps the first session bus it
// is given for the life of the process, these tests give it one of their own, and the first of them
// loads what the next asserts is not loaded yet.
namespace {

// The product's own read finds the entry on the Secret Service without QtKeychain's libsecret.
// Which of the two reads answers must not hang on the machine's speed: a call the service answers
// after the read's time limit leaves the entry to QtKeychain, so these reads wait for the answers.
TEST(SecretService, TheCredentialStoreReadsWithoutLibsecret)
{
    if (MvTest::runsInOwnProcess())
        return;
    SecretService::setCallTimeoutForTest(SecretService::NoCallTimeout);
    MvTest::PrivateKeyring keyring;
    ASSERT_TRUE(keyring.startAsSessionKeyring());
    ASSERT_FALSE(MvTest::libsecretLoaded());
    const QByteArray key = MvTest::everyByte().left(32);
    MvTest::keepAsQtKeychainDoes(keyring.bus(), QStringLiteral("Morvane"), QStringLiteral("box-key"), key);
    KeychainKeyStore keys;
    EXPECT_EQ(MvTest::waitTask(keys.fetchKey()), std::optional<QByteArray>(key));
    EXPECT_FALSE(MvTest::libsecretLoaded());
}

// The real start-up with no key store set: the box key comes from the desktop's Secret Service
// (its reads wait for the answers, as above).
TEST(KeyStoreStart, TheStartReadsTheBoxKeyFromTheSecretService)
{
    if (MvTest::runsInOwnProcess())
        return;
    SecretService::setCallTimeoutForTest(SecretService::NoCallTimeout);
    MvTest::PrivateKeyring keyring;
    ASSERT_TRUE(keyring.startAsSessionKeyring());

    Standin::Server server;
    server.listen();
    MvTest::pointHostsAt(server.baseUrl());
    MvTest::TempFolder documents;
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    WaCredentials::setStore(std::make_shared<MemorySecretStore>());

    // Boxes sealed with a key that the keyring keeps as QtKeychain keeps it.
    QByteArray key = MvTest::everyByte().mid(100, 32);
    Tools::setAppDocDir(documents.path());
    auto first = std::make_shared<MemoryKeyStore>();
    first->key = key;
    DBUtil::setKeyStore(first);
    MvTest::waitTask(DBUtil::getInstance());
    Settings::phone.set(15555550100);
    DBUtil::close();
    DBUtil::setKeyStore(nullptr);
    MvTest::keepAsQtKeychainDoes(keyring.bus(), QStringLiteral("Morvane"), QStringLiteral("box-key"), key);
    ASSERT_FALSE(MvTest::libsecretLoaded());

    auto view = std::make_unique<QWidget>();
    view->resize(1200, 800);
    view->show();
    MvHost host{MV_HOST_ABI, view.get(), &registry};
    MvTest::waitTask(startUp(&host));
    EXPECT_TRUE(Navigation::router() != nullptr && DBUtil::isOpen()) << "the start reached the window";
    EXPECT_EQ(Settings::phone.get(), 15555550100) << "the boxes opened with the kept key";
    EXPECT_FALSE(MvTest::libsecretLoaded()) << "the key was read without QtKeychain's libsecret";

    MvTest::endStart(view);
}

} // namespace
