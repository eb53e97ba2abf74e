// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "build_paths.h"
#include "model/topic.h"
#include "page/proxy/proxy_delay_check.h"
#include "util/box/box.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/net/ports.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <port_wait.h>
#include <api_fixture.h>
#include <helper_setup.h>
#include <wait.h>

#include <cerrno>
#include <csignal>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> shortPause(int = 0)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(100ms);
    co_await timer;
}

class ProxyDelayCheckTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        HelperSetup::useLoopbackHelpers(1000ms);
        Settings::phone.set(DemoPhone);
        Settings::password.set(digest(DemoPassword));
        HelperSetup::placeEmptyGeoDatabase();
    }

    void TearDown() override
    {
        HelperSetup::endHelpers();
        ApiFixture::TearDown();
    }

    void installCore(const QString &program = MvTest::helperPrograms() + QStringLiteral("/pb"))
    {
        QFile::remove(Config::coreLib().value(QStringLiteral("pb")).filePath);
        ASSERT_TRUE(HelperSetup::installComponent(QStringLiteral("pb"), program));
    }

    static QVariant delayOf(qint64 id) { return Settings::box().get(Topic::proxyDelay(id)); }

    // A core that answers gets room to start and answer on a busy machine.
    ProxyDelayCheck::Options options() { return {&MvTest::listening, 10, 3000ms}; }
};

TEST_F(ProxyDelayCheckTest, StoresEachDelayStopsEachCoreAndRefusesASecondRun)
{
    installCore();
    ProxyDelayCheck test(options());
    QCoro::Task<bool> first = test.run({5, 6});
    EXPECT_TRUE(test.running());
    EXPECT_FALSE(run(test.run({7}))); // refused while the first goes on
    EXPECT_TRUE(run(std::move(first)));
    EXPECT_FALSE(test.running());

    EXPECT_EQ(delayOf(5).toLongLong(), 42);
    EXPECT_EQ(delayOf(6).toLongLong(), 42);
    EXPECT_FALSE(delayOf(7).isValid());
    Shell *shell = Config::shellProxy().value(QStringLiteral("test"));
    ASSERT_NE(shell, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !shell->isRunning(); }));
}

TEST_F(ProxyDelayCheckTest, AProxyWhoseCoreDoesNotStartKeepsItsOldDelay)
{
    Settings::box().put(Topic::proxyDelay(5), QVariant(qint64(900)));
    ProxyDelayCheck test(options()); // no core installed
    EXPECT_TRUE(run(test.run({5})));
    EXPECT_EQ(delayOf(5).toLongLong(), 900);
    EXPECT_FALSE(test.running());
}

TEST_F(ProxyDelayCheckTest, ACoreThatDoesNotEndAfterItsTestIsKilledOnEveryPath)
{
    struct Case
    {
        const char *mode;
        qint64 delay; // stored after the test
        // A core that answers gets room to answer on a busy machine; a mute one is only waited
        // for briefly, since its outcome does not depend on how long.
        std::chrono::milliseconds requestTimeout;
        int checks; // health checks made, of at most three
    };
    const Case cases[] = {
        {"mute", 900, 300ms, 1},    // the first check times out: no delay, the stop request times out
        {"nostop", 77, 3000ms, 1},  // measured, but the stop request is never answered
        {"linger", 77, 3000ms, 1},  // the stop request is answered, the core stays
        {"deaf", 900, 3000ms, 1},   // the first check is refused: no delay, no more checks
        {"busy", 77, 3000ms, 3},    // "not ready" every time: the delay is read after the last check
    };
    installCore(MvTest::binFolder() + QStringLiteral("/proxy_stubborn_core"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        qputenv("MV_CORE_MODE", c.mode);
        Settings::box().put(Topic::proxyDelay(5), QVariant(qint64(900)));
        // A deaf core is never waited for: nothing would come of it.
        const bool deaf = QByteArray(c.mode) == "deaf";
        int checks = 0;
        const auto pause = [&checks, deaf](int port) -> QCoro::Task<> {
            ++checks;
            // A check of a core that has not come up yet would end its measurement: the check waits
            // until it takes connections on its control port.
            co_await (deaf ? shortPause() : MvTest::listening(port));
        };
        ProxyDelayCheck test({pause, 3, c.requestTimeout, 300ms});
        QCoro::Task<bool> running = test.run({5});
        qint64 pid = 0;
        ASSERT_TRUE(waitUntil([&] {
            Shell *shell = Config::shellProxy().value(QStringLiteral("test"));
            pid = shell && shell->isRunning() ? shell->processId() : 0;
            return pid > 0;
        }));
        EXPECT_TRUE(run(std::move(running)));
        EXPECT_EQ(delayOf(5).toLongLong(), c.delay);
        EXPECT_EQ(checks, c.checks);
        EXPECT_TRUE(::kill(pid_t(pid), 0) == -1 && errno == ESRCH) << "the core " << pid << " still runs";
        EXPECT_FALSE(QFile::exists(Tools::cachePath() + QStringLiteral("/proxy/test/config.yaml")))
            << "the configuration with the proxy's credentials is gone";
    }
    qunsetenv("MV_CORE_MODE");
}

} // namespace
