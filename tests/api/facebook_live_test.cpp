// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_facebook.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <api_fixture.h>

using namespace ApiTest;

namespace {

// A picture host of our own: live accounts redirect to a 100x100 picture, closed ones to a
// placeholder, "gone" answers 404.
class FacebookLiveTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        graph.route(QStringLiteral("/<arg>/picture"), [this](const QString &id, const QHttpServerRequest &request) {
            asked << id + QLatin1Char('?') + request.query().toString();
            if (id == QLatin1String("gone"))
                return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            QHttpServerResponse moved(QHttpServerResponder::StatusCode::Found);
            moved.addHeader("Location", id.startsWith(QLatin1String("live")) ? "/pics/100x100/p.jpg" : "/pics/static/blank.gif");
            return moved;
        });
        graph.route(QStringLiteral("/pics/<arg>"), [](const QUrl &) { return QHttpServerResponse(QByteArray("jpg")); });
        const quint16 port = graph.listen(QHostAddress::LocalHost);
        ASSERT_NE(port, 0);
        Deployment deployment = Deployment::current();
        deployment.graphHost = QStringLiteral("http://127.0.0.1:%1").arg(port);
        Deployment::setCurrent(deployment);
    }

    QHttpServer graph;
    QStringList asked;
};

TEST_F(FacebookLiveTest, AliveWhenThePictureEndsAt100x100)
{
    struct Case
    {
        QString id;
        bool ok;
        bool alive;
    };
    const Case cases[] = {
        {QStringLiteral("live100"), true, true},
        {QStringLiteral("closed7"), true, false},
        {QStringLiteral("gone"), false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const ApiValue<bool> result = run(BusApi::apiCheckFacebookLive(c.id, QString()));
        EXPECT_EQ(result.ok, c.ok) << result.msg.toStdString();
        EXPECT_EQ(result.value, c.alive);
        if (c.ok) {
            EXPECT_EQ(result.msg, QStringLiteral("succ"));
        }
        EXPECT_EQ(asked.last(), c.id + QStringLiteral("?type=normal"));
    }
    EXPECT_FALSE(run(BusApi::apiCheckFacebookLive(QStringLiteral("live1"), QStringLiteral("no-port"))).ok);
}

} // namespace
