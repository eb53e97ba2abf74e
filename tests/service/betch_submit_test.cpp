// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "service/t_betch.h"

#include <QJsonArray>

using namespace ApiTest;
using Standin::Fault;

namespace {

class BetchSubmitTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    static BetchEnv fixedEnv()
    {
        return {Tools::Clock{QTimeZone::utc(), QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc())},
                [](qint64) { return qint64(0); }};
    }

    static QList<Betch::MessageTarget> targets(int count)
    {
        QList<Betch::MessageTarget> out;
        for (int i = 0; i < count; ++i)
            out.append({QString::number(i), QStringLiteral("hi"), QString()});
        return out;
    }

    static QList<BrowserModel> browsers()
    {
        BrowserModel a, b;
        a.id = 301;
        b.id = 303;
        return {a, b};
    }

    static TaskModel kind()
    {
        TaskModel k;
        k.id = 12;
        k.cmd = QStringLiteral("DEZE_FACEBOOK_MESSENGER");
        k.name = QStringLiteral("Messenger");
        return k;
    }

    // The paths asked for, in order, and the sizes of the posted chunks.
    QStringList paths() const
    {
        QStringList out;
        for (const auto &request : server->requests())
            out << request.path;
        return out;
    }
    QList<qsizetype> chunks() const
    {
        QList<qsizetype> out;
        for (const auto &request : server->requestsTo(apiPath(QStringLiteral("/common/betch_task"))))
            out << request.json().array().size();
        return out;
    }
};

TEST_F(BetchSubmitTest, SwitchesFirstThenChunksInOrderThenTheRefresh)
{
    const Pacing p{600, 600, 1000, 0, 86399, 0};
    const BetchResult result =
        run(TBetch::importDezeTaskFromData(801, kind(), targets(401), browsers(), p, QStringLiteral("one"), fixedEnv()));
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, QStringLiteral("Success"));
    EXPECT_EQ(result.accepted, 401);
    EXPECT_EQ(chunks(), (QList<qsizetype>{200, 200, 1}));
    const QStringList asked = paths();
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked.first(), apiPath(QStringLiteral("/common/browser/run_muti/true")));
    EXPECT_EQ(asked.last(), apiPath(QStringLiteral("/task/time_task/fresh/801")));
    // The first chunk holds the first device's tasks in target order.
    const QJsonArray first = server->requestsTo(apiPath(QStringLiteral("/common/betch_task"))).first().json().array();
    EXPECT_EQ(first.at(0).toObject().value(QStringLiteral("config")).toString(), QStringLiteral(R"({"host":"0","text":"hi","url":""})"));

    // Mail goes five to a request; phones are switched through their own switch.
    server->clearRequests();
    QList<Betch::MailRecord> mails(12, {QStringLiteral("a@b.c"), QStringLiteral("t"), QStringLiteral("c")});
    EXPECT_TRUE(run(TBetch::importDezeTaskMailSendFromData(801, kind(), mails, browsers(), 60, 60, 5, fixedEnv())).ok);
    EXPECT_EQ(chunks(), (QList<qsizetype>{5, 5, 2}));
    server->clearRequests();
    AndroidModel phone;
    phone.id = 401;
    EXPECT_TRUE(run(TBetch::importDezeTaskHostFromAndroidData(801, kind(), {QStringLiteral("l")}, {phone}, p, fixedEnv())).ok);
    EXPECT_EQ(paths().first(), apiPath(QStringLiteral("/common/android/run_muti/true")));
}

TEST_F(BetchSubmitTest, AFailurePartWaySaysHowManyTasksWereAcceptedAndStillRefreshes)
{
    int seen = 0;
    QObject::connect(server.get(), &Standin::Server::answered, server.get(), [this, &seen](const Standin::LoggedRequest &request) {
        if (request.path.endsWith(QStringLiteral("/common/betch_task")) && ++seen == 1)
            server->setFault(QStringLiteral("POST /common/betch_task"), Fault::envelope(500, QStringLiteral("chunk refused")));
    });
    const Pacing p{600, 600, 1000, 0, 86399, 0};
    const BetchResult result = run(TBetch::importEveryDezeTaskFromData(801, kind(), targets(150), browsers(), p,
                                                                       QStringLiteral("all"), fixedEnv()));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.accepted, 200);
    EXPECT_EQ(chunks().size(), 2);
    EXPECT_EQ(paths().last(), apiPath(QStringLiteral("/task/time_task/fresh/801")));

    // No targets: nothing is switched, the empty list still goes out once.
    server->clearFaults();
    server->clearRequests();
    EXPECT_TRUE(run(TBetch::importDezeTaskFromData(801, kind(), {}, browsers(), p, QStringLiteral("one"), fixedEnv())).ok);
    EXPECT_EQ(chunks(), (QList<qsizetype>{0}));
    EXPECT_EQ(paths().size(), 2);
}

// A stream of `total` numbered tasks that notes, at each piece asked for, how many tasks it has made
// that the back-end has not received yet.
class CountingStream : public TBetchExpand::TaskStream
{
public:
    CountingStream(qint64 total, std::function<qint64()> received)
        : m_total(total)
        , m_received(std::move(received))
    {
    }
    qint64 count(qint64) override { return m_total; }
    QList<qint64> browsers() const override { return m_total > 0 ? QList<qint64>{301} : QList<qint64>{}; }
    QList<qint64> phones() const override { return {}; }
    QList<CompanyQueueTaskModel> next(qsizetype most) override
    {
        unposted = std::max(unposted, m_made - m_received());
        QList<CompanyQueueTaskModel> out;
        for (; out.size() < most && m_made < m_total; ++m_made) {
            CompanyQueueTaskModel task;
            task.deviceId = 301;
            task.target = 2;
            task.timeId = 801;
            task.config = QString::number(m_made);
            out.append(task);
        }
        return out;
    }
    qint64 unposted = 0; // the most made and not yet received when a piece was asked for

private:
    qint64 m_total;
    qint64 m_made = 0;
    std::function<qint64()> m_received;
};

// A job made a piece at a time: the device switched once, each piece posted in chunks before the
// next piece is made, every task once and in order; a failure part-way counts over all pieces.
TEST_F(BetchSubmitTest, AStreamedJobIsPostedPieceByPiece)
{
    const auto received = [this] {
        qint64 n = 0;
        for (const auto &request : server->requestsTo(apiPath(QStringLiteral("/common/betch_task"))))
            n += request.json().array().size();
        return n;
    };
    auto stream = std::make_shared<CountingStream>(1250, received);
    const BetchResult result = run(TBetch::submitStream(801, stream, 200, 500));
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.accepted, 1250);
    EXPECT_EQ(chunks(), (QList<qsizetype>{200, 200, 100, 200, 200, 100, 200, 50}));
    EXPECT_EQ(stream->unposted, 0) << "a piece is made only once the one before is posted";
    QStringList order;
    for (const auto &request : server->requestsTo(apiPath(QStringLiteral("/common/betch_task"))))
        for (const QJsonValue &task : request.json().array())
            order << task.toObject().value(QStringLiteral("config")).toString();
    ASSERT_EQ(order.size(), 1250);
    EXPECT_EQ(order.first(), QStringLiteral("0"));
    EXPECT_EQ(order.last(), QStringLiteral("1249"));
    const QStringList asked = paths();
    EXPECT_EQ(asked.count(apiPath(QStringLiteral("/task/time_task/fresh/801"))), 1);
    EXPECT_EQ(asked.last(), apiPath(QStringLiteral("/task/time_task/fresh/801")));

    // The fourth chunk refused: the three before, over two pieces, were accepted.
    server->clearRequests();
    int seen = 0;
    QObject::connect(server.get(), &Standin::Server::answered, server.get(), [this, &seen](const Standin::LoggedRequest &request) {
        if (request.path.endsWith(QStringLiteral("/common/betch_task")) && ++seen == 3)
            server->setFault(QStringLiteral("POST /common/betch_task"), Fault::envelope(500, QStringLiteral("chunk refused")));
    });
    const BetchResult failed = run(TBetch::submitStream(801, std::make_shared<CountingStream>(1250, received), 200, 500));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.accepted, 500);
    EXPECT_EQ(failed.msg, QStringLiteral("chunk refused"));
    EXPECT_EQ(chunks().size(), 4);
    EXPECT_EQ(paths().last(), apiPath(QStringLiteral("/task/time_task/fresh/801")));
}

// A streamed job without a task is still posted once, as an empty list, with no device switched,
// and the answer of that post is the result.
TEST_F(BetchSubmitTest, AnEmptyStreamedJobIsPostedOnceAsAnEmptyList)
{
    const auto received = [] { return qint64(0); };
    const BetchResult result = run(TBetch::submitStream(802, std::make_shared<CountingStream>(0, received), 200, 500));
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, QStringLiteral("Success"));
    EXPECT_EQ(result.accepted, 0);
    EXPECT_EQ(chunks(), (QList<qsizetype>{0}));
    const QStringList asked = paths();
    EXPECT_EQ(asked.count(apiPath(QStringLiteral("/common/browser/run_muti/true"))), 0);
    EXPECT_EQ(asked.last(), apiPath(QStringLiteral("/task/time_task/fresh/802")));

    server->clearRequests();
    server->setFault(QStringLiteral("POST /common/betch_task"), Fault::envelope(500, QStringLiteral("list refused")));
    const BetchResult refused = run(TBetch::submitStream(802, std::make_shared<CountingStream>(0, received), 200, 500));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("list refused"));
    EXPECT_EQ(chunks(), (QList<qsizetype>{0}));
    EXPECT_EQ(paths().last(), apiPath(QStringLiteral("/task/time_task/fresh/802")));
}

} // namespace
