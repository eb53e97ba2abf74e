// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/store/secret_service.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <private_keyring.h>
#include <wait.h>

#include <thread>

namespace {

using namespace MvTest;

// The calls of a test wait for the service's answers: what a read gives must not hang on how
// fast a loaded machine lets the service answer.
class AnswersAwaited
{
public:
    explicit AnswersAwaited(std::chrono::milliseconds limit = SecretService::NoCallTimeout)
    {
        SecretService::setCallTimeoutForTest(limit);
    }
    ~AnswersAwaited() { SecretService::setCallTimeoutForTest(std::nullopt); }
    AnswersAwaited(const AnswersAwaited &) = delete;
    AnswersAwaited &operator=(const AnswersAwaited &) = delete;
};

// An entry kept as QtKeychain keeps it is read back over fresh sessions (a new key exchange each
// time), also once the crypto was readied on another thread; other entries are not there; a locked entry and a bus without the service give nothing,
// for QtKeychain to answer. (QtKeychain itself is not run here: its GLib connection to the bus
// would end the process when the test's bus goes.)
TEST(SecretService, ReadsWhatIsKeptAsQtKeychainKeepsIt)
{
    const AnswersAwaited awaited;
    PrivateKeyring keyring;
    const QDBusConnection bus = keyring.bus();
    EXPECT_EQ(MvTest::waitTask(SecretService::find(bus, QStringLiteral("Morvane"), QStringLiteral("box-key"))), std::nullopt)
        << "no service on the bus";

    ASSERT_TRUE(keyring.startKeyring());
    const QByteArray secret = everyByte();
    keepAsQtKeychainDoes(bus, QStringLiteral("Morvane test"), QStringLiteral("entry"), secret);
    // Readied first on another thread, as the runner's loading thread does, and again here.
    std::thread([] { SecretService::prepare(); }).join();
    SecretService::prepare();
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
}

// What is sent ahead, from another thread as the runner's loading thread sends it, is taken up by
// the next find on that bus, once, with the answers of the moment it was sent: one sent while the
// service was not there gives nothing, and one sent before the entry was kept does not find it.
// The session of one sent for another entry serves the find, which searches for its own entry.
TEST(SecretService, TakesUpWhatWasSentAhead)
{
    const AnswersAwaited awaited;
    PrivateKeyring keyring;
    const QDBusConnection bus = keyring.bus();
    const QString service = QStringLiteral("Morvane test");
    const QString account = QStringLiteral("entry");
    const auto sendAhead = [&](const QString &entry) {
        std::thread([&] { SecretService::openAhead(bus, service, entry); }).join();
    };
    const auto find = [&] { return MvTest::waitTask(SecretService::find(bus, service, account)); };

    sendAhead(account);
    ASSERT_TRUE(keyring.startKeyring());
    EXPECT_EQ(find(), std::nullopt) << "sent while no service was on the bus";

    sendAhead(account);
    const QByteArray secret = everyByte();
    keepAsQtKeychainDoes(bus, service, account, secret);
    EXPECT_EQ(find(), std::nullopt) << "searched before the entry was kept";
    EXPECT_EQ(find(), std::optional<QByteArray>(secret)) << "a find of its own";

    sendAhead(QStringLiteral("other"));
    EXPECT_EQ(find(), std::optional<QByteArray>(secret)) << "the session sent ahead for another entry";
    EXPECT_EQ(find(), std::optional<QByteArray>(secret));
}

// A service that does not answer is given up at the call's time limit, for QtKeychain to answer,
// and answers the next read once it goes on.
TEST(SecretService, GivesUpAServiceThatDoesNotAnswer)
{
    PrivateKeyring keyring;
    const QDBusConnection bus = keyring.bus();
    ASSERT_TRUE(keyring.startKeyring());
    const QByteArray secret = everyByte();
    keepAsQtKeychainDoes(bus, QStringLiteral("Morvane test"), QStringLiteral("entry"), secret);
    const auto find = [&] { return waitTask(SecretService::find(bus, QStringLiteral("Morvane test"), QStringLiteral("entry"))); };
    {
        const AnswersAwaited shortLimit(std::chrono::milliseconds(200));
        keyring.pauseKeyring(true);
        const auto resume = qScopeGuard([&] { keyring.pauseKeyring(false); });
        EXPECT_EQ(find(), std::nullopt);
    }
    const AnswersAwaited awaited;
    EXPECT_EQ(find(), std::optional<QByteArray>(secret));
}

} // namespace
