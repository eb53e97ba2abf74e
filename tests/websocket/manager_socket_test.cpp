// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "util/log/logger.h"
#include "websocket/manager_socket.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace ApiTest;

// Takes connections and never answers them: a channel opening to it waits in its handshake.
class SilentServer
{
public:
    SilentServer() { m_server.listen(QHostAddress::LocalHost, 0); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // A client has connected and sent its handshake request.
    bool askedHandshake()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            m_held << socket; // a child of the server, which keeps it open
        return handshakes() > 0;
    }
    // How many clients have sent their handshake request.
    qsizetype handshakes()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            m_held << socket;
        return std::count_if(m_held.cbegin(), m_held.cend(), [](QTcpSocket *s) { return s->bytesAvailable() > 0; });
    }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_held;
};

QCoro::Task<> noteEnd(QCoro::Task<> task, bool *ended)
{
    co_await std::move(task);
    *ended = true;
}

// An opening of the channel to an address that takes the connection and never answers: it waits
// in its handshake until something ends it. The deployment is left pointing there.
class HangingOpening
{
public:
    HangingOpening(ManagerSocket &channel, const Deployment &standin)
    {
        Deployment stalled = standin;
        stalled.directHost = silent.address();
        Deployment::setCurrent(stalled);
        channel.disconnectChannel();
        opening = noteEnd(channel.connectChannel(), &ended);
    }

    SilentServer silent;
    bool ended = false;
    QCoro::Task<> opening;
};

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
    EXPECT_TRUE(channel.needsReconnect()) << "the last opening failed: a sign-in opens it again";
    Settings::password.set(digest(DemoPassword));

    // With both again, a reconnection opens it.
    Settings::phone.set(DemoPhone);
    run(channel.reconnect());
    EXPECT_TRUE(channel.isOpen());
    EXPECT_FALSE(channel.needsReconnect());
}

// An order past the channel's bound closes the channel before it is held whole; it gets no reply.
TEST_F(ManagerSocketTest, AnOrderPastTheBoundClosesTheChannel)
{
    signIn();
    ManagerSocket &channel = ManagerSocket::instance();
    ASSERT_TRUE(waitUntil([&] { return channel.isOpen(); }));
    const qsizetype before = server->channels().managerReplies().size();
    const QString padding(qsizetype(ManagerSocket::MaxIncomingMessage), QLatin1Char(' '));
    server->channels().orderText(QStringLiteral(R"({"id":7,"cmd":0,"data":"big"})") + padding);
    EXPECT_TRUE(waitUntil([&] { return !channel.isOpen(); }));
    EXPECT_EQ(server->channels().managerReplies().size(), before);

    run(channel.connectChannel());
    EXPECT_TRUE(waitUntil([&] { return channel.isOpen(); }));
}

// A disconnect or a reconnect while the channel waits for the back-end's handshake ends that
// opening; the next connection opens, and the end is one channel, to the present address.
TEST_F(ManagerSocketTest, ADisconnectOrReconnectDuringTheOpeningEndsIt)
{
    signIn();
    ManagerSocket &channel = ManagerSocket::instance();
    ASSERT_TRUE(waitUntil([&] { return channel.isOpen(); }));
    const Deployment standin = Deployment::current();
    enum class Then {
        Disconnect,
        Reconnect,
        DisconnectAndConnectAtOnce,
    };
    for (const Then then : {Then::Disconnect, Then::Reconnect, Then::DisconnectAndConnectAtOnce}) {
        SCOPED_TRACE(int(then));
        HangingOpening hanging(channel, standin);
        ASSERT_TRUE(waitUntil([&] { return hanging.silent.askedHandshake(); }));
        ASSERT_FALSE(hanging.ended);
        Deployment::setCurrent(standin);
        server->clearRequests();

        switch (then) {
        case Then::Disconnect:
            channel.disconnectChannel();
            ASSERT_TRUE(waitUntil([&] { return hanging.ended; })) << "the opening ended with its socket";
            EXPECT_FALSE(channel.isOpen());
            run(channel.connectChannel());
            break;
        case Then::Reconnect:
            run(channel.reconnect());
            break;
        case Then::DisconnectAndConnectAtOnce:
            // The new opening starts before the old one looks at its socket again.
            channel.disconnectChannel();
            run(channel.connectChannel());
            EXPECT_TRUE(channel.isOpen()) << "the old opening did not hold the new one back";
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return hanging.ended; }));
        EXPECT_TRUE(waitUntil([&] { return channel.isOpen() && server->channels().managers() == 1; }));
        EXPECT_FALSE(channel.needsReconnect());
        EXPECT_EQ(server->requestsTo(QStringLiteral("/b/manager/")).size(), 1) << "one opening to the stand-in";
    }
}

// A sign-in reconnects the channel when its opening hangs, to the same address and with the same
// account: the hanging opening ends and the next one starts at once, not at the supervision's next
// try.
TEST_F(ManagerSocketTest, ASignInEndsAHangingOpeningAndOpensAgain)
{
    signIn();
    ManagerSocket &channel = ManagerSocket::instance();
    ASSERT_TRUE(waitUntil([&] { return channel.isOpen(); }));
    const Deployment standin = Deployment::current();
    HangingOpening hanging(channel, standin);
    ASSERT_TRUE(waitUntil([&] { return hanging.silent.askedHandshake(); }));
    ASSERT_FALSE(hanging.ended);

    // What the sign-in asks, with the phone number and the address the opening uses.
    EXPECT_TRUE(channel.needsReconnect()) << "an opening under way has not connected";
    bool reconnected = false;
    QCoro::Task<> again = noteEnd(channel.reconnect(), &reconnected);
    EXPECT_TRUE(waitUntil([&] { return hanging.ended; })) << "the hanging opening ended";
    EXPECT_TRUE(waitUntil([&] { return hanging.silent.handshakes() == 2; })) << "the next opening started";
    EXPECT_FALSE(reconnected);
    channel.disconnectChannel();
    ASSERT_TRUE(waitUntil([&] { return reconnected; }));
    Deployment::setCurrent(standin);
    run(channel.connectChannel());
    EXPECT_TRUE(channel.isOpen());
    EXPECT_FALSE(channel.needsReconnect());
}

} // namespace
