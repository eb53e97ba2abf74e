// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/timed_reply.h"

#include "generated/l10n.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <wait.h>

using namespace std::chrono_literals;

namespace {

// Answers each request once it has the whole of it (head and body), `delay` later.
class LateServer
{
public:
    explicit LateServer(std::chrono::milliseconds delay, bool keepAlive = false)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, delay, keepAlive] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            auto *got = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [got] { delete got; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, got, delay, keepAlive] {
                got->append(socket->readAll());
                const qsizetype headEnd = got->indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                const qsizetype lengthAt = got->toLower().indexOf("content-length:");
                const qsizetype length =
                    lengthAt < 0 ? 0 : got->mid(lengthAt + 15, got->indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toLongLong();
                if (got->size() < headEnd + 4 + length)
                    return;
                got->remove(0, headEnd + 4 + length);
                // The first request on a kept connection is answered at once, the next ones late.
                const std::chrono::milliseconds wait = keepAlive && received == 0 ? 0ms : delay;
                ++received;
                QTimer::singleShot(wait, socket, [socket, keepAlive] {
                    socket->write(keepAlive ? "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}"
                                            : "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                                              "Connection: close\r\n\r\n{}");
                    if (!keepAlive)
                        socket->disconnectFromHost();
                });
            });
        });
    }
    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/late").arg(m_server.serverPort())); }
    int received = 0;

private:
    QTcpServer m_server;
};

// Once the request is out, only the answer's limit counts: an answer later than the connection's
// limit, inside the answer's, is the call's answer. With a body and without one.
TEST(TimedReply, AnAnswerAfterTheConnectionLimitIsStillTheAnswer)
{
    // A POST without a body goes without a body device: with an empty one Qt never reports the
    // request as out (what the API client does for such calls).
    enum Way { Get, Post, BarePost };
    for (const Way way : {Get, Post, BarePost}) {
        SCOPED_TRACE(int(way));
        LateServer server(4s);
        QNetworkAccessManager network;
        QNetworkRequest request(server.address());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = way == Get ? network.get(request)
                               : way == Post ? network.post(request, QByteArrayLiteral(R"({"visitor":7})"))
                                             : network.sendCustomRequest(request, "POST");
        const std::optional<Api::FailureKind> timedOut = MvTest::waitTask(Api::finishWithin(reply, 2s, 30s));
        EXPECT_EQ(server.received, 1);
        EXPECT_FALSE(timedOut.has_value());
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
        EXPECT_EQ(reply->readAll(), QByteArrayLiteral("{}"));
        delete reply;
    }
}

// A request on a connection kept from the one before is out as soon as it is written too.
TEST(TimedReply, OnAKeptConnectionTheAnswerMayComeAfterTheConnectionLimit)
{
    LateServer server(4s, true);
    QNetworkAccessManager network;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QNetworkRequest request(server.address());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = network.post(request, QByteArrayLiteral(R"({"visitor":7})"));
        const std::optional<Api::FailureKind> timedOut = MvTest::waitTask(Api::finishWithin(reply, 2s, 30s));
        EXPECT_FALSE(timedOut.has_value());
        EXPECT_EQ(reply->readAll(), QByteArrayLiteral("{}"));
        delete reply;
    }
    EXPECT_EQ(server.received, 2);
}

// An answer that never comes ends at the answer's limit, told as such.
TEST(TimedReply, AnAnswerThatNeverComesEndsAtTheAnswerLimit)
{
    LateServer server(1h);
    QNetworkAccessManager network;
    QNetworkReply *reply = network.post(QNetworkRequest(server.address()), QByteArrayLiteral("{}"));
    const std::optional<Api::FailureKind> timedOut = MvTest::waitTask(Api::finishWithin(reply, 30s, 300ms));
    ASSERT_TRUE(timedOut.has_value());
    EXPECT_EQ(*timedOut, Api::FailureKind::ReceiveTimeout);
    delete reply;
}

// Answers every request with the same raw bytes, or never when they are empty.
class CannedServer
{
public:
    explicit CannedServer(QByteArray answer)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, answer] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                socket->readAll();
                if (answer.isEmpty())
                    return;
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/call").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

// A port nothing listens on.
QUrl closedAddress()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/call").arg(port));
}

// A service's reply is read one way for all of them: its body on a 2xx; otherwise a failure that
// says why, with the answer's status and body when there is an answer, and worded for the tools.
TEST(TimedReply, AServiceReplyIsItsBodyOrAFailureThatSaysWhy)
{
    struct Case
    {
        const char *name;
        QByteArray answer; // empty: none comes; "closed": nothing listens
        std::optional<Api::FailureKind> kind;
        std::optional<int> status;
        QByteArray body;
        QString text;
        bool network;
    };
    const QByteArray large(4096, 'x');
    const QList<Case> cases{
        {"answered", "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n{\"a\":1}", std::nullopt,
         std::nullopt, "{\"a\":1}", QString(), false},
        {"refused by status", "HTTP/1.1 503 Busy\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbusy",
         Api::FailureKind::BadResponse, 503, "busy", QStringLiteral("The test service answered with status 503."),
         false},
        {"larger than read",
         "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\nConnection: close\r\n\r\n" + large, Api::FailureKind::TooLarge,
         std::nullopt, {}, QStringLiteral("The answer is larger than 1024 bytes and was given up."), false},
        {"never answered", {}, Api::FailureKind::ReceiveTimeout, std::nullopt, {},
         QStringLiteral("The answer took longer than 300 ms and was given up."), false},
        {"nothing listens", "closed", Api::FailureKind::ConnectionError, std::nullopt, {}, S::netUnreachable(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CannedServer> server;
        QUrl address;
        if (c.answer == "closed") {
            address = closedAddress();
        } else {
            server.emplace(c.answer);
            address = server->address();
        }
        QNetworkAccessManager network;
        QNetworkReply *reply = network.post(QNetworkRequest(address), QByteArrayLiteral("{}"));
        const Api::ServiceReply read =
            MvTest::waitTask(Api::readServiceReply(reply, {30s, 300ms, 1024}, QStringLiteral("test service")));
        ASSERT_EQ(read.failure.has_value(), c.kind.has_value());
        EXPECT_EQ(Api::serviceFailureText(read), c.text);
        EXPECT_EQ(read.network, c.network);
        if (c.kind) {
            EXPECT_EQ(read.failure->kind, *c.kind);
            EXPECT_EQ(read.failure->status, c.status);
            EXPECT_EQ(read.failure->body, c.body);
            EXPECT_TRUE(read.body.isEmpty());
        } else {
            EXPECT_EQ(read.body, c.body);
        }
        delete reply;
    }
}

} // namespace
