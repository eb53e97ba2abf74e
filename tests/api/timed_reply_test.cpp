// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/timed_reply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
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

} // namespace
