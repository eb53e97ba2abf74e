// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "fake_plugins.h"
#include "kit/inbox/transcript.h"
#include "kit/toast/toast_slot.h"
#include "main/start_up.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "server.h"
#include "service/session.h"
#include "start_failure_watch.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/box/box.h"
#include "util/config/deployment.h"
#include "util/helpers/process_registry.h"
#include "util/net/local_ip.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"
#include "wait.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImage>
#include <QTcpServer>
#include <QWidget>
#include <gtest/gtest.h>
#include <host.h>
#include <plugin_registry.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace MvTest {

// The first widget of the kind under the root that is visible in it, else null.
template<typename T>
T *firstShown(QWidget *root)
{
    for (T *w : root->findChildren<T *>())
        if (w->isVisibleTo(root))
            return w;
    return nullptr;
}

} // namespace MvTest

namespace AppTest {

// The application as the runner starts it (the library's own start-up, fake plug-ins), with the
// stand-in as the back-end and the documents in a temporary folder.
class AppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.listen();
        for (const char *host : HostVariables) {
            savedHosts.append(qEnvironmentVariableIsSet(host) ? std::optional(qgetenv(host)) : std::nullopt);
            qputenv(host, server.baseUrl().toUtf8());
        }
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        WaCredentials::setStore(secrets);
        // The client's clock runs with the wall clock, ahead by what the test has skipped.
        ApiBox::Options client;
        client.clockMs = [this] { return QDateTime::currentMSecsSinceEpoch() + clockAheadMs; };
        ApiBox::resetForTest(client);
        // The start-up stops and starts the robot at its port: a port of the test's own, so that a
        // test never stops the robot of a demo running on this computer, nor asks it anything.
        savedLan = Tools::lanOptions();
        Tools::LanOptions lan = savedLan;
        lan.robotPort = robotPort ? robotPort : unusedPort();
        Tools::setLanOptions(lan);
        MvTest::fillRegistry(registry, documents.path());
        view = std::make_unique<QWidget>();
        view->resize(1400, 800);
        view->show();
        host = MvHost{MV_HOST_ABI, view.get(), &registry};
        // A start that fails (a companion library missing from the build, a box that cannot be
        // opened) fails the test with its reason instead of leaving it waiting for an answer.
        MvTest::StartFailureWatch failures;
        MvTest::waitTask(startUp(&host));
        ASSERT_TRUE(failures.failures().isEmpty())
            << "the start-up failed: " << failures.failures().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(Navigation::router()) << "the start-up reached the window";
    }

    void TearDown() override
    {
        // The application's own shut-down, as at quit, while the window is still there.
        shutDown();
        MvTest::clearApplicationExit<BoxError>();
        ToastSlot::instance().resetForTest();
        view.reset();
        MvTest::closeStore();
        // Kept in the documents folder of the run; the next test has a folder of its own.
        ProcessRegistry::resetForTest();
        // The session token and the answers the client keeps in memory are the run's, and so are
        // the pictures the transcripts hold (a picture missing at one stand-in is not missing at
        // the next).
        ApiBox::resetForTest();
        TranscriptPictures::instance().clear();
        Tools::setLanOptions(savedLan);
        for (qsizetype i = 0; i < savedHosts.size(); ++i) {
            if (savedHosts.at(i))
                qputenv(HostVariables[i], *savedHosts.at(i));
            else
                qunsetenv(HostVariables[i]);
        }
    }

    static quint16 unusedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    // Signs in with the demo account as the sign-in form would, once the start-up's component
    // check (which finds no components here and signs out to install them) has begun.
    void signIn()
    {
        ASSERT_TRUE(waitUntil([] { return Settings::libUpdate.get(); })) << "the component check ran";
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayLiteral("morvane2026"), QCryptographicHash::Sha256).toHex());
        const ApiResult result = MvTest::waitTask(Session::instance().signIn(digest, 15555550100, QStringLiteral("US")));
        ASSERT_TRUE(result.ok) << result.msg.toStdString();
        // The synchronisations the sign-in leaves running end before the test goes on.
        QStringList paths = ApiTest::signInSyncPaths();
        paths << QStringLiteral("/bus/wa_api/template/list_all");
        ASSERT_TRUE(waitUntil([&] {
            const QList<Standin::LoggedRequest> requests = server.requests();
            return std::all_of(paths.cbegin(), paths.cend(), [&](const QString &p) {
                return std::any_of(requests.cbegin(), requests.cend(), [&](const Standin::LoggedRequest &r) {
                    return r.path == QStringLiteral("/b") + p && r.status != 0;
                });
            });
        })) << "the sign-in's synchronisations were answered";
        ASSERT_TRUE(waitUntil([] { return Sync::afterSignInRunning() == 0; })) << "the sign-in's synchronisations ended";
    }

    // The limit is only a guard against a hang, as long as the common one: a busy machine is slow.
    static bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        return MvTest::waitUntil(condition, limit);
    }

    // Moves the client's clock on, as if that time had passed (past the age of cached answers).
    void skipClock(std::chrono::milliseconds by) { clockAheadMs += by.count(); }

    // Files are uploaded to and fetched from the stand-in's object store.
    void useStandinStore() { ApiTest::useStandinStoreAt(server.baseUrl()); }

    // A small picture of one colour in the documents folder; "" when it could not be written.
    QString pictureFile(const QString &name, const QColor &colour)
    {
        const QString path = documents.file(name);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path) ? path : QString();
    }

    // The first widget of the kind that is visible in the window, else null.
    template<typename T>
    T *shown()
    {
        return MvTest::firstShown<T>(view.get());
    }

    // The deployment's hosts, pointed at the stand-in.
    static constexpr const char *HostVariables[] = {"MV_DIRECT_HOST", "MV_API_HOST", "MV_GEO_HOST"};
    QList<std::optional<QByteArray>> savedHosts;
    qint64 clockAheadMs = 0;
    // The robot's port for the start-up; 0 picks one nobody listens on.
    quint16 robotPort = 0;
    // The credential store's entries other than the box key.
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    Tools::LanOptions savedLan;
    Standin::Server server;
    MvTest::TempFolder documents;
    Mv::Platform::PluginRegistry registry;
    std::unique_ptr<QWidget> view;
    MvHost host{};
};

} // namespace AppTest
