// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"

#include "util/log/logger.h"
#include "websocket/manager_socket.h"

#include <QFile>

namespace {

using namespace ApiTest;

class ManagerSocketTest : public ApiFixture
{
protected:
    void TearDown() override
    {
        ManagerSocket::instance().disconnectChannel();
        ApiFixture::TearDown();
    }
};

TEST_F(ManagerSocketTest, ReconnectsForAnotherPhoneOrAddressAndNeedsBothCredentials)
{
    signIn();
    ManagerSocket &channel = ManagerSocket::instance();
    ASSERT_TRUE(waitUntil([&] { return channel.isOpen(); }));
    EXPECT_FALSE(channel.needsReconnect());

    // Another account's phone number, or the addresses following another route.
    Settings::phone.set(DemoPhone + 1);
    EXPECT_TRUE(channel.needsReconnect());
    Settings::phone.set(DemoPhone);
    EXPECT_FALSE(channel.needsReconnect());
    const Deployment used = Deployment::current();
    Deployment other = used;
    other.directHost = QStringLiteral("http://127.0.0.2:1");
    Deployment::setCurrent(other);
    EXPECT_TRUE(channel.needsReconnect());
    Deployment::setCurrent(used);
    EXPECT_FALSE(channel.needsReconnect());

    // Without the phone number or the digest it does not connect.
    channel.disconnectChannel();
    Settings::password.remove();
    EXPECT_TRUE(ManagerSocket::address().isEmpty());
    run(channel.connectChannel());
    EXPECT_FALSE(channel.isOpen());
    Settings::password.set(digest(DemoPassword));
    Settings::phone.set(0);
    run(channel.connectChannel());
    EXPECT_FALSE(channel.isOpen());

    // The stand-in refuses a digest that is not the account's; the log never shows the digest.
    const QString wrong = digest(QStringLiteral("not the password"));
    Settings::password.set(wrong);
    Settings::phone.set(DemoPhone);
    logger().open(documents.file(QStringLiteral("log.txt")));
    run(channel.connectChannel());
    EXPECT_FALSE(channel.isOpen());
    logger().flush();
    QFile log(documents.file(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("manager channel: connection failed")) << text.constData();
    EXPECT_FALSE(text.contains(wrong.toUtf8()));
    Settings::password.set(digest(DemoPassword));

    // With both again, a reconnection opens it.
    Settings::phone.set(DemoPhone);
    run(channel.reconnect());
    EXPECT_TRUE(channel.isOpen());
    EXPECT_FALSE(channel.needsReconnect());
}

} // namespace
