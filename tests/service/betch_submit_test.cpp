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

} // namespace
