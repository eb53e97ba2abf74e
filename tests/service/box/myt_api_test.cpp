// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "phone_box_fixture.h"
#include "service/box/box_exchange.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <functional>

using namespace MvTest;
using namespace std::chrono_literals;

namespace {

using Standin::PhoneBox;

class MytApiTest : public BoxTest::BoxFixture
{
protected:
    void SetUp() override
    {
        BoxFixture::SetUp();
        box->containers = {{QStringLiteral("p_2_b"), 2, QStringLiteral("running"), {}},
                           {QStringLiteral("p_10_a"), 10, QStringLiteral("exited"), {}},
                           {QStringLiteral("p_1_c"), 1, QStringLiteral("exited"), {}}};
    }
};

TEST_F(MytApiTest, ListReadsAndSortsTheContainersByPositionAsText)
{
    const auto list = waitTask(MytApi::apiMytList(boxIp()));
    ASSERT_TRUE(list.ok) << list.msg.toStdString();
    QStringList order;
    for (const MytSimModel &sim : list.value)
        order << sim.number + QLatin1Char(':') + sim.name + (sim.open ? QStringLiteral("+") : QString());
    EXPECT_EQ(order, (QStringList{"1:c", "10:a", "2:b+"})) << "\"10\" sorts before \"2\"";
    EXPECT_EQ(list.value.at(0).fname, QStringLiteral("p_1_c"));
    EXPECT_EQ(list.value.at(0).ip, boxIp());
    EXPECT_EQ(box->requests().last().segments, (QStringList{"get", boxIp()}));
}

TEST_F(MytApiTest, ImagesKeepTheCqOnesHighestIdFirst)
{
    box->images = {QJsonObject{{"id", "2"}, {"image", "img/a"}, {"name", "CQ a"}},
                   QJsonObject{{"id", "x"}, {"image", "img/b"}, {"name", "CQ b"}},
                   QJsonObject{{"id", "10"}, {"image", "img/c"}, {"name", "CQ c"}},
                   QJsonObject{{"id", "99"}, {"image", "img/d"}, {"name", "other"}}};
    const auto images = waitTask(MytApi::apiMytImages(boxIp()));
    ASSERT_TRUE(images.ok);
    QStringList names;
    for (const auto &image : images.value)
        names << image.name;
    EXPECT_EQ(names, (QStringList{"CQ c", "CQ a", "CQ b"}));
}

// Each operation's route and its failure codes: 200 is success, every listed code a failure with
// its fixed text (those the box sends with a failure text included), any other code the
// operation's catch-all text.
TEST_F(MytApiTest, RoutesAndAnswerCodes)
{
    const QString b = boxIp();
    const QString c = QStringLiteral("p_2_b");
    using Call = std::function<QCoro::Task<ApiResult>()>;
    auto result = [](auto task) -> QCoro::Task<ApiResult> {
        const auto r = co_await std::move(task);
        co_return ApiResult{r.ok, r.msg};
    };
    struct Case
    {
        const char *route;
        Call call;
        QStringList segments; // after the route name
        QList<QPair<int, const char *>> failures;
    };
    const QList<Case> cases = {
        {"get", [&] { return result(MytApi::apiMytList(b)); }, {b}, {{1, "主机不通"}, {7, "未知异常"}}},
        {"get_img_list", [&] { return result(MytApi::apiMytImages(b)); }, {}, {{1, "主机不通"}, {7, "未知异常"}}},
        {"create", [&] { return MytApi::apiMytCreate(b, "3", "abc_3_x", "img/a"); }, {b, "3", "abc_3_x"},
         {{2, "缺少网络配置信息"}, {1, "主机不通"}, {7, "未知异常"}}},
        {"rename", [&] { return MytApi::apiMytRename(b, c, "p_2_n"); }, {b, c, "p_2_n"},
         {{201, "设置失败"}, {1, "主机不通"}, {7, "未知异常"}}},
        {"stop", [&] { return MytApi::apiMytStopSim(b, c); }, {b, c}, {{1, "主机不通"}, {2, "方法调用失败"}, {7, "未知异常"}}},
        {"run", [&] { return MytApi::apiMytRunSim(b, c); }, {b, c}, {{1, "主机不通"}, {2, "方法调用失败"}, {7, "未知异常"}}},
        {"get_android_boot_status", [&] { return MytApi::apiMytWattingLaunch(b, c); }, {b, c},
         {{201, "未启动或超时"}, {1, "主机不通"}, {2, "容器不存在"}, {7, "未知异常"}}},
        {"get_api_info", [&] { return result(MytApi::apiMytEntryAdb(b, c)); }, {b, c},
         {{201, "设置应用权限失败"}, {2, "获取容器api 接口失败"}, {7, "未知异常"}}},
        {"shell", [&] { return MytApi::apiMytStopApp(b, c, "com.facebook.katana"); }, {b, c},
         {{3, "位置信息设置失败"}, {1, "主机不通"}, {2, "获取容器api 接口失败"}, {7, "未知异常"}}},
        {"run_apk", [&] { return MytApi::apiMytRunApp(b, c, "com.facebook.katana"); }, {b, c, "com.facebook.katana"},
         {{0, "容器不存在"}, {1, "主机不通"}, {5, "执行卸载失败"}, {7, "未知异常"}}},
        {"set_auto_run", [&] { return MytApi::apiMytAutoLaunchApp(b, c); }, {b, c, MytApi::companionPackage()},
         {{1, "主机不通"}, {7, "未知异常"}}},
        {"set_app_permissions", [&] { return MytApi::apiMytGrantAll(b, c, "com.instagram.android"); },
         {b, c, "com.instagram.android"}, {{201, "设置应用权限失败"}, {2, "获取容器api 接口失败"}, {7, "未知异常"}}},
        {"set_app_resloution_filter", [&] { return MytApi::apiMytResloution(b, c); }, {b, c, MytApi::companionPackage(), "0"},
         {{201, "设置失败"}, {2, "获取容器api 接口失败"}, {7, "未知异常"}}},
        {"devinfo", [&] { return MytApi::apiMytSetLangIp(b, c, "8.8.4.4"); }, {b, c, "2"},
         {{3, "随机设备信息失败"}, {1, "主机不通"}, {7, "未知异常"}}},
        {"remove", [&] { return MytApi::apiMytDelete(b, c); }, {b, c}, {{2, "容器不存在"}, {1, "主机不通"}, {7, "删除失败"}}},
        {"screenshots", [&] { return result(MytApi::apiMytScreenshots(b, "p_2_b", 2)); }, {b, c, "2"},
         {{1, "主机不通"}, {2, "当前Android主机未运行"}, {7, "未知异常"}}},
        {"set_cam_stream", [&] { return MytApi::apiMytSetCarmera(b, c, "rtmp://127.0.0.1/live/a", 2); }, {b, c, "2"},
         {{3, "设置资源失败"}, {1, "缺少参数"}, {2, "当前Android主机未运行"}, {7, "操作失败"}}},
        {"set_cam_rot", [&] { return MytApi::apiMytSetCarmeraRot(b, c); }, {b, c, "0", "1"},
         {{201, "设置失败"}, {1, "缺少参数"}, {2, "获取容器api 接口失败"}, {7, "操作失败"}}},
    };
    box->screenshots = {QStringLiteral("AAAA")};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.route);
        const QString route = QString::fromLatin1(k.route);
        box->clearRequests();
        const ApiResult ok = waitTask(k.call());
        EXPECT_TRUE(ok.ok) << ok.msg.toStdString();
        ASSERT_FALSE(box->requests().isEmpty());
        EXPECT_EQ(box->requests().first().segments, QStringList{route} + k.segments);
        for (const auto &[code, text] : k.failures) {
            SCOPED_TRACE(code);
            box->codes[route] = code;
            const ApiResult failed = waitTask(k.call());
            EXPECT_FALSE(failed.ok);
            EXPECT_EQ(failed.msg, QString::fromUtf8(text));
        }
        box->codes.remove(route);
        if (route == QLatin1String("remove") || route == QLatin1String("rename"))
            box->containers = {{c, 2, QStringLiteral("running"), {}}};
    }
}

TEST_F(MytApiTest, QueriesAndBodiesCarryTheValues)
{
    const QString b = boxIp();
    waitTask(MytApi::apiMytCreate(b, "3", "abc_3_x", "img/a&dns=1.1.1.1"));
    const PhoneBox::Request create = box->requests().last();
    EXPECT_EQ(create.method, "POST");
    EXPECT_EQ(create.query, (QList<QPair<QString, QString>>{{"image_addr", "img/a&dns=1.1.1.1"}, {"dns", "8.8.8.8"}}));

    waitTask(MytApi::apiMytWattingLaunch(b, "p_2_b"));
    EXPECT_EQ(box->requests().last().query, (QList<QPair<QString, QString>>{{"isblock", "1"}, {"timeout", "120"}}));
    waitTask(MytApi::apiMytSetLangIp(b, "p_2_b", ""));
    EXPECT_EQ(box->requests().last().query, (QList<QPair<QString, QString>>{{"lang", "en"}, {"is_async", "1"}}));
    waitTask(MytApi::apiMytSetLangIp(b, "p_2_b", "8.8.4.4"));
    EXPECT_EQ(box->requests().last().query,
              (QList<QPair<QString, QString>>{{"lang", "en"}, {"userip", "8.8.4.4"}, {"is_async", "1"}}));

    box->clearRequests();
    waitTask(MytApi::apiMytGrantAll(b, "p_2_b", MytApi::companionPackage()));
    QStringList commands;
    for (const PhoneBox::Request &r : box->requests())
        if (r.segments.first() == QLatin1String("shell"))
            commands << r.body.value("cmd").toString();
    EXPECT_EQ(commands, (QStringList{"appops set com.morvane.talvex MANAGE_EXTERNAL_STORAGE allow",
                                     "appops set com.morvane.talvex WRITE_SETTINGS allow"}));
    waitTask(MytApi::apiMytOpenAccessService(b, "p_2_b"));
    EXPECT_EQ(box->requests().last().body.value("cmd").toString(),
              QStringLiteral("settings put secure enabled_accessibility_services "
                             "com.morvane.talvex/com.morvane.talvex.service.RobotAccessibilityService"));
    waitTask(MytApi::apiMytSetCarmera(b, "p_2_b", "webrtc://127.0.0.1/live/a b", 2));
    EXPECT_EQ(box->requests().last().body.value("addr").toString(), QStringLiteral("webrtc://127.0.0.1/live/a b"));
    EXPECT_EQ(box->requests().last().query, (QList<QPair<QString, QString>>{{"resolution", "1"}}));
}

// Outside values never shape a command or a path: a name with "/" stays one segment, and values
// that fail their check are refused before any request.
TEST_F(MytApiTest, OutsideValuesAreEncodedOrRefused)
{
    const QString b = boxIp();
    waitTask(MytApi::apiMytRunSim(b, QStringLiteral("p_2_a/../../x?y=1")));
    EXPECT_EQ(box->requests().last().segments, (QStringList{"run", b, "p_2_a/../../x?y=1"}));

    box->clearRequests();
    const QList<std::function<QCoro::Task<ApiResult>()>> refused = {
        [&] { return MytApi::apiMytStopApp(b, "p_2_b", "com.x; reboot"); },
        [&] { return MytApi::apiMytRunApp(b, "p_2_b", "com.x/../y"); },
        [&] { return MytApi::apiMytGrantAll(b, "p_2_b", "nodots"); },
        [&] { return MytApi::apiMytInstallApk(b, "p_2_b", "a b.apk; rm -rf /"); },
        [&] { return MytApi::apiMytInstallApk(b, "p_2_b", ".."); },
        [&] { return MytApi::apiMytUpload(b, "p_2_b", "../secret.xml", "/data/local/tmp/"); },
        [&] { return MytApi::apiMytRename(b, "p_2_b", "p_2_a/b"); },
        [&] { return MytApi::apiMytRunSim("127.0.0.2/evil", "p_2_b"); },
        [&] { return MytApi::apiMytRunSim("", "p_2_b"); },
        [&] { return MytApi::apiMytRunSim("300.1.1.1", "p_2_b"); },
        [&] { return MytApi::apiMytSetLangIp(b, "p_2_b", "1.2.3.4&lang=zh"); },
    };
    for (int i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        const ApiResult r = waitTask(refused.at(i)());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.msg.startsWith(QLatin1String("refused"))) << r.msg.toStdString();
    }
    EXPECT_TRUE(box->requests().isEmpty());

    waitTask(MytApi::apiMytInstallApk(b, "p_2_b", "talvex-1.2.apk"));
    EXPECT_EQ(box->requests().last().body.value("cmd").toString(), QStringLiteral("pm install -f '/data/local/tmp/talvex-1.2.apk'"));
}

TEST_F(MytApiTest, OnlineProbeAnswersFalseForAnUnreachableBox)
{
    EXPECT_TRUE(waitTask(MytApi::apiMytServerStatue(boxIp())));
    box->codes[QStringLiteral("get_host_ver")] = 500;
    EXPECT_FALSE(waitTask(MytApi::apiMytServerStatue(boxIp())));

    // Nothing listens on that address and port.
    EXPECT_FALSE(waitTask(MytApi::apiMytServerStatue(QStringLiteral("127.0.0.250"))));
    EXPECT_FALSE(waitTask(MytApi::apiMytServerStatue(QStringLiteral("not-an-address"))));

    // A box that takes the connection and never answers: the probe's own time limit ends it.
    MytApi::Options options = MytApi::options();
    options.statusTimeout = 3s;
    MytApi::setOptions(options);
    box->hang << QStringLiteral("get_host_ver");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(waitTask(MytApi::apiMytServerStatue(boxIp()), 20s));
    EXPECT_GE(clock.elapsed(), 2000) << "it waited for the time limit";

    // Any other call on a dead box answers a failure with a text, not a hang.
    box->hang << QStringLiteral("get");
    options.callTimeout = 500ms;
    MytApi::setOptions(options);
    const auto list = waitTask(MytApi::apiMytList(boxIp()));
    EXPECT_FALSE(list.ok);
    EXPECT_FALSE(list.msg.isEmpty());
    // A screenshot carries the time limit its caller gives.
    box->containers.first().state = QStringLiteral("running");
    box->hang << QStringLiteral("screenshots");
    const MytApi::Screenshot shot = waitTask(MytApi::apiMytScreenshots(boxIp(), QStringLiteral("p_2_b"), 2, 300ms));
    EXPECT_FALSE(shot.ok);
    EXPECT_FALSE(shot.msg.isEmpty());
}

// A box's answer is read up to a bound, as the back-end's is: a larger one ends the call.
TEST_F(MytApiTest, AnAnswerAboveTheBoundIsGivenUp)
{
    BoxExchange::setMaxAnswerBytes(4096);
    box->screenshots = {QString(1000, QLatin1Char('A'))};
    EXPECT_TRUE(waitTask(MytApi::apiMytScreenshots(boxIp(), QStringLiteral("p_2_b"), 2)).ok);
    box->screenshots = {QString(64 * 1024, QLatin1Char('A'))};
    const MytApi::Screenshot shot = waitTask(MytApi::apiMytScreenshots(boxIp(), QStringLiteral("p_2_b"), 2));
    EXPECT_FALSE(shot.ok);
    EXPECT_EQ(shot.msg, S::netTooLarge());
    BoxExchange::setMaxAnswerBytes(BoxExchange::DefaultMaxAnswerBytes);
}

} // namespace
