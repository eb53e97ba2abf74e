// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/store/key_store_keychain.h"
#include "util/store/secret_service.h"

#include <private_keyring.h>
#include <wait.h>

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <gtest/gtest.h>

namespace {

using namespace MvTest;

// The product's own read finds the entry on the Secret Service without QtKeychain's libsecret.
// (First in the file: a test before it in the same process may have loaded libsecret.)
TEST(SecretService, TheCredentialStoreReadsWithoutLibsecret)
{
    PrivateKeyring keyring;
    ASSERT_TRUE(keyring.startKeyring());
    qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.address().toUtf8());
    // Not a KDE desktop, where QtKeychain keeps its entries in KWallet.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("KDE_FULL_SESSION");
    ASSERT_FALSE(libsecretLoaded());
    const QByteArray key = everyByte().left(32);
    keepAsQtKeychainDoes(keyring.bus(), QStringLiteral("Morvane"), QStringLiteral("box-key"), key);
    KeychainKeyStore keys;
    EXPECT_EQ(MvTest::waitTask(keys.fetchKey()), std::optional<QByteArray>(key));
    EXPECT_FALSE(libsecretLoaded());
    QDBusConnection::disconnectFromBus(QStringLiteral("qt_default_session_bus"));
}

// What QtKeychain wrote is read back over fresh sessions (a new key exchange each time); other
// entries are not there; a locked entry and a bus without the service give nothing, for QtKeychain
// to answer.
TEST(SecretService, ReadsWhatQtKeychainKept)
{
    PrivateKeyring keyring;
    const QDBusConnection bus = keyring.bus();
    EXPECT_EQ(MvTest::waitTask(SecretService::find(bus, QStringLiteral("Morvane"), QStringLiteral("box-key"))), std::nullopt)
        << "no service on the bus";

    ASSERT_TRUE(keyring.startKeyring());
    qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.address().toUtf8());
    const QByteArray secret = everyByte();
    MvTest::waitTask(KeychainSecretStore().write(QStringLiteral("Morvane test"), QStringLiteral("entry"), secret));
    for (int read = 0; read < 24; ++read)
        ASSERT_EQ(MvTest::waitTask(SecretService::find(bus, QStringLiteral("Morvane test"), QStringLiteral("entry"))),
                  std::optional<QByteArray>(secret))
            << "read " << read;
    const struct
    {
        const char *service;
        const char *account;
    } absent[] = {{"Morvane test", "other"}, {"Other", "entry"}, {"Morvane test", ""}};
    for (const auto &entry : absent)
        EXPECT_EQ(MvTest::waitTask(SecretService::find(bus, QString::fromUtf8(entry.service), QString::fromUtf8(entry.account))),
                  std::nullopt)
            << entry.service << "/" << entry.account;

    const QDBusMessage alias = callSecrets(bus, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                                           QStringLiteral("ReadAlias"), {QStringLiteral("default")});
    ASSERT_EQ(alias.type(), QDBusMessage::ReplyMessage);
    const QDBusMessage locked = callSecrets(bus, QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
                                            QStringLiteral("Lock"), {QVariant::fromValue(QList<QDBusObjectPath>{qvariant_cast<QDBusObjectPath>(alias.arguments().at(0))})});
    ASSERT_EQ(locked.type(), QDBusMessage::ReplyMessage) << locked.errorMessage().toStdString();
    EXPECT_EQ(MvTest::waitTask(SecretService::find(bus, QStringLiteral("Morvane test"), QStringLiteral("entry"))), std::nullopt)
        << "a locked entry";
    QDBusConnection::disconnectFromBus(QStringLiteral("qt_default_session_bus"));
}

} // namespace
