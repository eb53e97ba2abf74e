// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/device_identity.h"
#include "util/config/tools_paths.h"
#include "util/net/local_ip.h"
#include "util/net/ports.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "wait.h"
#include "websocket/device_sync.h"
#include "websocket/manager_socket.h"

#include <QHttpServer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

using namespace MvTest;
using namespace std::chrono_literals;

namespace {

class LanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        robot.route(QStringLiteral("/localip"), [this] {
            ++robotRequests;
            if (closeOnAnswer)
                DBUtil::close();
            return robotAnswer;
        });
        const quint16 port = robot.listen(QHostAddress::LocalHost);
        ASSERT_NE(port, 0);
        Tools::LanOptions options;
        options.robotPort = port;
        options.robotTimeout = 1000ms;
        options.boxTimeout = 1000ms;
        options.scanWait = 400ms;
        Tools::setLanOptions(options);
    }
    void TearDown() override
    {
        Tools::setLanOptions({});
        Tools::setPortSearch({});
        MvTest::closeStore();
    }

    TempFolder documents;
    QHttpServer robot;
    QString robotAnswer;
    int robotRequests = 0;
    bool closeOnAnswer = false; // the store closes while the robot answers, as at a quit
};

// A cloud-phone box on one loopback address that answers its version request after a delay.
class PhoneBox : public QObject
{
public:
    PhoneBox(const QString &address, quint16 port, std::chrono::milliseconds delay) : m_delay(delay)
    {
        if (!m_server.listen(QHostAddress(address), port))
            ADD_FAILURE() << "cannot listen on " << qPrintable(address);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                QTimer::singleShot(m_delay, socket, [socket] {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 13\r\n"
                                  "Connection: close\r\n\r\n{\"code\": 200}");
                    socket->disconnectFromHost();
                });
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    std::chrono::milliseconds m_delay;
};

} // namespace

TEST_F(LanTest, ChoosesTheLanAddressFromTheRobotsAnswer)
{
    const struct
    {
        const char *answer;
        const char *chosen;
    } cases[] = {
        {"172.16.0.2,192.168.1.9", "192.168.1.9"},
        {"172.16.192.5,172.16.0.2", "172.16.192.5"},
        {"10.0.0.5,10.0.0.6", "10.0.0.5"},
        {"10.0.0.5,172.20.1.1", "172.20.1.1"},
        {"192.168.3.40", "192.168.3.40"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        Settings::localIp.remove();
        robotAnswer = QString::fromLatin1(c.answer);
        EXPECT_EQ(waitTask(Tools::getLocalIp()), QString::fromLatin1(c.chosen));
        EXPECT_EQ(Settings::localIp.find(), std::optional<QString>(QString::fromLatin1(c.chosen)));
    }
}

TEST_F(LanTest, StoredAddressNeedsNoRobotAndStaleOnesAreReplaced)
{
    Settings::localIp.set(QStringLiteral("192.168.1.9"));
    robotAnswer = QStringLiteral("192.168.1.9,10.0.0.1");
    EXPECT_EQ(waitTask(Tools::getLocalIp()), QStringLiteral("192.168.1.9"));
    EXPECT_EQ(robotRequests, 0);

    waitTask(Tools::resetLocalIp());
    EXPECT_EQ(Settings::localIp.get(), QStringLiteral("192.168.1.9")) << "still an address of this computer";

    robotAnswer = QStringLiteral("10.0.0.1,192.168.7.7");
    waitTask(Tools::resetLocalIp());
    EXPECT_EQ(Settings::localIp.get(), QStringLiteral("192.168.7.7")) << "another network: chosen afresh";
    EXPECT_EQ(waitTask(Tools::getLocalIps()), (QStringList{"10.0.0.1", "192.168.7.7"}));
}

// The application quits while the robot answers: the look-ups end quietly, with nothing kept,
// instead of throwing into the event loop.
TEST_F(LanTest, AStoreClosedWhileTheRobotAnswersEndsTheChoiceQuietly)
{
    robotAnswer = QStringLiteral("192.168.1.9");
    closeOnAnswer = true;
    EXPECT_EQ(waitTask(Tools::getLocalIp()), QString());
    EXPECT_FALSE(Settings::isOpen());
}

TEST_F(LanTest, AStoreClosedWhileTheRobotAnswersEndsTheCheckQuietly)
{
    Settings::localIp.set(QStringLiteral("10.0.0.1"));
    robotAnswer = QStringLiteral("192.168.1.9");
    closeOnAnswer = true;
    EXPECT_NO_THROW(waitTask(Tools::resetLocalIp()));
    EXPECT_FALSE(Settings::isOpen());
}

TEST_F(LanTest, RobotDownLeavesTheStoredChoiceAlone)
{
    Tools::LanOptions options = Tools::lanOptions();
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    options.robotPort = closed.serverPort();
    closed.close(); // nothing listens there now
    Tools::setLanOptions(options);

    EXPECT_EQ(waitTask(Tools::getLocalIp()), QString());
    EXPECT_FALSE(Settings::localIp.find().has_value());
    EXPECT_EQ(waitTask(Tools::getLocalIps()), QStringList());
    Settings::localIp.set(QStringLiteral("192.168.1.9"));
    waitTask(Tools::resetLocalIp());
    EXPECT_EQ(Settings::localIp.get(), QStringLiteral("192.168.1.9"));
}

// Loopback only: every 127.0.0.x address reaches this machine, so the /24 scan runs for real
// without touching a private network.
TEST_F(LanTest, BoxScanAddsTheBoxesThatAnsweredInTime)
{
    // The boxes that answer at once have the whole scan to be heard, however loaded the machine;
    // the late one answers long after the scan has ended.
    PhoneBox first(QStringLiteral("127.0.0.1"), 0, 0ms);
    PhoneBox known(QStringLiteral("127.0.0.3"), first.port(), 0ms);
    PhoneBox late(QStringLiteral("127.0.0.2"), first.port(), 60s);
    Tools::LanOptions options = Tools::lanOptions();
    options.boxPort = first.port();
    options.boxTimeout = 10s;
    options.scanWait = 3000ms;
    Tools::setLanOptions(options);
    Settings::localIp.set(QStringLiteral("127.0.0.77"));
    Settings::mips.set({QStringLiteral("127.0.0.3")});

    waitTask(Tools::autoFindServer());

    EXPECT_EQ(Settings::mips.get(), (QVariantList{"127.0.0.3", "127.0.0.1"}));

    Settings::localIp.set(QString());
    robotAnswer.clear();
    Settings::mips.set({});
    waitTask(Tools::autoFindServer());
    EXPECT_EQ(Settings::mips.get(), QVariantList()) << "no address of its own: nothing is scanned";
}

TEST_F(LanTest, FreePortSearch)
{
    struct Case
    {
        const char *what;
        int wanted;
        QList<int> recorded;
        QList<int> busy;
        QList<int> draws;
        int expected;
    };
    const Case cases[] = {
        {"free, recorded by its own profile only", 30001, {30001, 0, 0}, {}, {40000}, 30001},
        {"free but recorded by two profiles", 30001, {30001, 0, 30001}, {}, {40000}, 40000},
        {"busy", 30001, {}, {30001}, {40000}, 40000},
        {"none wanted", 0, {}, {}, {25000}, 25000},
        {"recorded and busy draws are skipped", 0, {25000}, {26000}, {25000, 26000, 27000}, 27000},
        {"every draw fails", 0, {}, {20000}, {20000}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<int> asked;
        auto draws = std::make_shared<QList<int>>(c.draws);
        Tools::setPortSearch({
            [&](quint16 port) -> QCoro::Task<bool> {
                asked.append(port);
                co_return !c.busy.contains(port);
            },
            [&] { return c.recorded; },
            [draws] { return draws->size() > 1 ? draws->takeFirst() : draws->first(); },
        });
        EXPECT_EQ(waitTask(Tools::getUniqueFreePort(c.wanted)), c.expected);
        for (int recorded : c.recorded)
            if (recorded != c.wanted) {
                EXPECT_FALSE(asked.contains(recorded)) << "a recorded port is never offered";
            }
    }
    Tools::setPortSearch({[](quint16) -> QCoro::Task<bool> { co_return true; }, {}, {}});
    for (int i = 0; i < 200; ++i) {
        const int port = waitTask(Tools::getUniqueFreePort(0));
        ASSERT_GE(port, 20000);
        ASSERT_LE(port, 49999);
    }
}

TEST_F(LanTest, DeviceIdentityIsMadeOnceAndTheCompanionSettingsCarryTheAccount)
{
    const QString id = Tools::getDeviceId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
    EXPECT_EQ(Tools::getDeviceId(), id);
    const QString name = Tools::getDeviceName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+-\\d{1,4}$")).match(name).hasMatch()) << qPrintable(name);
    EXPECT_EQ(Tools::getDeviceName(), name);

    const QString head = QStringLiteral("<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n");
    EXPECT_EQ(Tools::getTalvexConfig(QStringLiteral("p1")),
              head + QStringLiteral("    <string name=\"company_id\">0</string>\n"
                                    "    <string name=\"account_phone\">0</string>\n"
                                    "    <string name=\"deviceId\">p1</string>\n"
                                    "    <boolean name=\"app_debug\" value=\"false\" />\n"
                                    "    <string name=\"api\">direct.morvane.com</string>\n"
                                    "    <string name=\"account_password\"></string>\n"
                                    "</map>\n"));
    LoginModel user;
    user.id = 42;
    user.phone = 5550100;
    Settings::user.set(user);
    Settings::phone.set(5550100);
    Settings::password.set(QStringLiteral("ab12"));
    const QString text = Tools::getTalvexConfig(QStringLiteral("p<2>"));
    EXPECT_TRUE(text.contains(QStringLiteral("<string name=\"company_id\">42</string>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<string name=\"account_phone\">5550100</string>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<string name=\"account_password\">ab12</string>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<string name=\"deviceId\">p&lt;2&gt;</string>")));

    // Once run, the forced synchronisation never runs again.
    Settings::deviceUUIDRandom.set(true);
    waitTask(Tools::forceRandomDevice());
    EXPECT_TRUE(ManagerSocket::instance().needsReconnect()) << "the manager channel was left alone";
}
