// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_service.h"
#include "api/geo_client.h"
#include "generated/l10n.h"

#include <QTcpServer>
#include <api_fixture.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class ServiceTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    void TearDown() override
    {
        GeoClient::setTimeoutsForTest({});
        ApiFixture::TearDown();
    }
};

TEST_F(ServiceTest, VersionCheckStoresWhetherAnUpdateIsNeeded)
{
    const QString running = Tools::packageInfo().version;
    server->state().clientVersion = running + QStringLiteral("-older");
    const ApiValue<bool> newer = run(BusApi::apiVersionName());
    EXPECT_TRUE(newer.ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/client/version_name"));
    EXPECT_TRUE(newer.value);
    EXPECT_EQ(newer.msg, running + QStringLiteral("-older"));
    EXPECT_TRUE(Settings::updateNeed.get());

    server->state().clientVersion = running;
    nowMs += 170'000; // within 180 s: the cached answer sets the key again
    Settings::updateNeed.set(false);
    EXPECT_TRUE(run(BusApi::apiVersionName()).value);
    EXPECT_TRUE(Settings::updateNeed.get());
    nowMs += 20'000;
    EXPECT_FALSE(run(BusApi::apiVersionName()).value);
    EXPECT_FALSE(Settings::updateNeed.get());
    EXPECT_EQ(requestCount(), 2);

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    nowMs += 200'000;
    Settings::updateNeed.set(true);
    const ApiValue<bool> failed = run(BusApi::apiVersionName());
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.value);
    EXPECT_TRUE(Settings::updateNeed.get());
}

TEST_F(ServiceTest, GeolocationDirectlyOrThroughAProxy)
{
    const ApiValue<QJsonValue> direct = run(BusApi::apiRequestGeo(QString()));
    ASSERT_TRUE(direct.ok) << direct.msg.toStdString();
    EXPECT_EQ(direct.msg, QStringLiteral("succ"));
    EXPECT_EQ(direct.value.toObject().value(QStringLiteral("ip")).toString(), QStringLiteral("203.0.113.7"));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/ipgeo"));
    EXPECT_EQ(lastRequest().query.queryItemValue(QStringLiteral("apiKey")), GeoClient::apiKey.defaultValue());
    EXPECT_FALSE(lastRequest().hasHeader("Authorization"));

    // Through a proxy: the stand-in plays the proxy, and the request names the service's host.
    Deployment deployment = Deployment::current();
    deployment.geoHost = QStringLiteral("http://geo.invalid");
    Deployment::setCurrent(deployment);
    GeoClient::apiKey.set(QStringLiteral("0123456789abcdef0123456789abcdef"));
    const ApiValue<QJsonValue> proxied = run(BusApi::apiRequestGeo(QStringLiteral("127.0.0.1:%1").arg(server->port())));
    ASSERT_TRUE(proxied.ok) << proxied.msg.toStdString();
    EXPECT_EQ(lastRequest().header("Host"), QByteArray("geo.invalid"));
    EXPECT_EQ(lastRequest().query.queryItemValue(QStringLiteral("apiKey")),
              QStringLiteral("0123456789abcdef0123456789abcdef"));

    // A proxy that takes the connection and never answers.
    GeoClient::setTimeoutsForTest({std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const ApiValue<QJsonValue> silentProxy = run(BusApi::apiRequestGeo(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort())));
    EXPECT_FALSE(silentProxy.ok);
    EXPECT_EQ(silentProxy.msg, S::netTimeout());
    EXPECT_EQ(silentProxy.value, QJsonValue(silentProxy.msg));
    EXPECT_FALSE(silentProxy.msg.contains(QStringLiteral("0123456789abcdef0123456789abcdef")));

    const ApiValue<QJsonValue> badProxy = run(BusApi::apiRequestGeo(QStringLiteral("no-port")));
    EXPECT_FALSE(badProxy.ok);
}

TEST_F(ServiceTest, ChinaTestNeedsZoneOffsetAndLocale)
{
    struct Case
    {
        const char *zone;
        int offset;
        const char *locale;
        bool inChina;
    };
    const Case cases[] = {
        {"CST", 8 * 3600, "zh_CN", true},   {"CST", 8 * 3600 + 1800, "zh_TW", true},
        {"AWST", 8 * 3600, "zh_CN", false}, {"CST", -6 * 3600, "zh_CN", false},
        {"CST", 8 * 3600, "en_US", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.locale);
        EXPECT_EQ(BusApi::geoInChina(QLatin1String(c.zone), c.offset, QLatin1String(c.locale)), c.inChina);
    }
}

TEST_F(ServiceTest, WorkflowsStatisticsAndAdCases)
{
    ApiKeys::setComfyui({});
    const ApiResult items = run(BusApi::apiSyncComfyUiItems());
    EXPECT_TRUE(items.ok);
    EXPECT_TRUE(items.msg.isEmpty());
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/workflows"));
    EXPECT_EQ(ApiKeys::comfyui().value(0).name, QStringLiteral("Product photo"));

    const auto detail = run(BusApi::apiSyncComfyUiItemDetail(11, 0));
    ASSERT_TRUE(detail.ok);
    EXPECT_TRUE(detail.msg.isEmpty());
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/workflow/11"));
    EXPECT_EQ(detail.value->guid, QStringLiteral("Pick a product picture."));
    EXPECT_FALSE(run(BusApi::apiSyncComfyUiItemDetail(99, 0)).ok);

    const auto accounts = run(BusApi::apiTiktokAccountChartList(1767139200, 0));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/tiktok/account_chart/1767139200/1/2000"));
    EXPECT_EQ(accounts.total, 1);
    EXPECT_EQ(accounts.list.value(0).followers, 3400);
    const auto videos = run(BusApi::apiTiktokVideoChartList(1767139200, 0));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/tiktok/video_chart/1767139200/1/5000"));
    EXPECT_EQ(videos.list.value(0).collect, 77);

    const auto images = run(BusApi::apiAdvInsList(3600));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/advins/list"));
    EXPECT_EQ(images.value, (QStringList{QStringLiteral("0cc175b9c0f1b6a831c399e269772661"),
                                         QStringLiteral("92eb5ffee6ae2fec3ad71c777531578f")}));

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    const auto before = ApiKeys::comfyui();
    nowMs += 3'600'000;
    EXPECT_FALSE(run(BusApi::apiSyncComfyUiItems()).ok);
    EXPECT_EQ(ApiKeys::comfyui(), before);
    const auto failedChart = run(BusApi::apiTiktokAccountChartList(0, 0));
    EXPECT_FALSE(failedChart.ok);
    EXPECT_EQ(failedChart.total, 0);
    EXPECT_TRUE(run(BusApi::apiAdvInsList(0)).value.isEmpty());
}

} // namespace
