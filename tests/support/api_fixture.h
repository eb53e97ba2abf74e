// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_box.h"
#include "api/api_keys.h"
#include "api/api_screens.h"
#include "api/bus_api_session.h"
#include "server.h"
#include "service/session.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/browser_devices.h"
#include "websocket/manager_socket.h"
#include "websocket/socket.h"
#include "websocket/sync.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace ApiTest {

inline constexpr qint64 DemoPhone = 15555550100;
inline constexpr qint64 SubPhone = 15555550101;
inline const QString DemoPassword = QStringLiteral("morvane2026");
inline const QString SubPassword = QStringLiteral("morvanesub1");

// Files are uploaded to and fetched from the object store of the stand-in at the address.
inline void useStandinStoreAt(const QString &baseUrl)
{
    Deployment deployment = Deployment::current();
    deployment.storeHost = baseUrl;
    Deployment::setCurrent(deployment);
}

inline QString digest(const QString &password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Records what the client asked of the screens.
class FakeScreens : public ApiScreens
{
public:
    void navigate(const QString &location) override { navigations << location; }
    void showWarnToast(const QString &text, std::chrono::milliseconds duration) override
    {
        toasts << text;
        toastDurations << duration;
    }
    void showLoading() override { ++loadingShown; }
    void dismissLoading() override { ++loadingDismissed; }

    QStringList navigations;
    QStringList toasts;
    QList<std::chrono::milliseconds> toastDurations;
    int loadingShown = 0;
    int loadingDismissed = 0;
};

// Open boxes in a temporary folder, the stand-in back-end on a free loopback port with the
// deployment pointed at it, a client with a clock the test sets, and recording screens.
class ApiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // First: a request an earlier test left waiting ends, and its caller with it, before this
        // test's store is there to be written.
        resetClient();
        MvTest::openStore(documents.path());
        server = std::make_unique<Standin::Server>();
        server->listen();
        Deployment deployment = Deployment::defaults();
        deployment.directHost = server->baseUrl();
        deployment.apiHost = server->baseUrl();
        deployment.geoHost = server->baseUrl();
        Deployment::setCurrent(deployment);
        Socket::resetForTest(std::chrono::seconds(5));
        ApiBox::setScreens(&screens);
    }

    void TearDown() override
    {
        ApiBox::setScreens(nullptr);
        // As the shut-down does: a manager channel a sign-in opened closes, and its supervision
        // stops trying (else it connects to a later test's back-end and shows up in its requests).
        ManagerSocket::instance().stopSupervision();
        ManagerSocket::instance().disconnectChannel();
        Socket::resetForTest();
        ApiBox::resetForTest();
        server.reset();
        MvTest::closeStore();
        Deployment::setCurrent(Deployment::defaults());
    }

    // The product's own time-outs unless a test asks for shorter ones: a busy machine is slow.
    void resetClient(std::chrono::milliseconds receiveTimeout = ApiBox::Options{}.receiveTimeout,
                     std::chrono::milliseconds connectTimeout = ApiBox::Options{}.connectTimeout)
    {
        ApiBox::Options options;
        options.connectTimeout = connectTimeout;
        options.receiveTimeout = receiveTimeout;
        options.clockMs = [this] { return nowMs; };
        options.systemLocaleName = [this] { return systemLocale; };
        ApiBox::resetForTest(options);
    }

    template<typename T>
    T run(QCoro::Task<T> task)
    {
        return MvTest::waitTask(std::move(task));
    }

    // Runs the event loop until the condition holds (work a call leaves running on its own). The
    // limit is only a guard against a hang, as long as the common one: a busy machine is slow.
    bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        return MvTest::waitUntil(condition, limit);
    }

    void signIn(qint64 phone = DemoPhone, const QString &password = DemoPassword);

    // Files are uploaded to and fetched from the stand-in's object store.
    void useStandinStore() { useStandinStoreAt(server->baseUrl()); }

    // The stand-in has answered a request to the path.
    bool answered(const QString &path) const
    {
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path) && r.status != 0)
                return true;
        return false;
    }

    int requestCount() const { return int(server->requests().size()); }

    // Waits until the work left running in the background (the refreshes of the sign-in and of the
    // channel's connect) has settled: every request the stand-in has seen is answered, and no new
    // one came while the event loop ran for a while.
    bool settleRequests()
    {
        const auto allAnswered = [this] {
            const auto &requests = server->requests();
            return std::all_of(requests.cbegin(), requests.cend(),
                               [](const Standin::LoggedRequest &r) { return r.status != 0; });
        };
        for (int quiet = 0, rounds = 0; quiet < 3; ++rounds) {
            if (rounds > 200)
                return false;
            const int before = requestCount();
            if (!waitUntil(allAnswered))
                return false;
            MvTest::spin(std::chrono::milliseconds(50));
            quiet = requestCount() == before && allAnswered() ? quiet + 1 : 0;
        }
        return true;
    }
    const Standin::LoggedRequest &lastRequest() const { return server->requests().last(); }
    // The bodies of the requests to the path, in order.
    QList<QJsonObject> bodiesTo(const QString &path) const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path))
                out << r.json().object();
        return out;
    }
    static QJsonValue bodyOf(const Standin::LoggedRequest &request)
    {
        const QJsonDocument doc = request.json();
        return doc.isObject() ? QJsonValue(doc.object()) : doc.isArray() ? QJsonValue(doc.array()) : QJsonValue();
    }
    QString apiPath(const QString &path) const { return QStringLiteral("/b") + path; }

    MvTest::TempFolder documents;
    std::unique_ptr<Standin::Server> server;
    FakeScreens screens;
    qint64 nowMs = 1'800'000'000'000;
    QString systemLocale = QStringLiteral("en_US");
};

// The requests of the synchronisations a sign-in starts without waiting for them (the browser
// device list only while the launcher is installed).
inline QStringList signInSyncPaths()
{
    QStringList paths = {QStringLiteral("/common/bconfig"),
                         QStringLiteral("/common/config"),
                         QStringLiteral("/robot_android_op/contact_group/list/1/5000"),
                         QStringLiteral("/common/website/list"),
                         QStringLiteral("/bus/wa_api/account/list"),
                         QStringLiteral("/label/list/1/1000"),
                         QStringLiteral("/proxy_group/list/1/1000"),
                         QStringLiteral("/ftag/list/1/1000")};
    if (BrowserDevices::installed())
        paths.prepend(QStringLiteral("/robot_browser_op/list/1/10000"));
    return paths;
}

// Signs in through the session and lets the synchronisations that sign-in leaves running (parent
// company and the nine of the sign-in) finish; then empties the response cache and the phone box.
inline void ApiFixture::signIn(qint64 phone, const QString &password)
{
    const ApiResult result = run(Session::instance().signIn(digest(password), phone, QStringLiteral("US")));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    const bool hasParent = Settings::user.find()->parent != 0;
    ASSERT_TRUE(waitUntil([&] { return ApiKeys::parent.find().has_value() == hasParent; }));
    QStringList paths = signInSyncPaths();
    paths << QStringLiteral("/bus/wa_api/template/list_all"); // after the accounts
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(paths.cbegin(), paths.cend(), [this](const QString &p) { return answered(p); });
    }));
    ASSERT_TRUE(waitUntil([] { return Sync::afterSignInRunning() == 0; })) << "the sign-in's synchronisations ended";
    // A test's own calls start from the back-end, not from the sign-in's cached answers, and the
    // phone box holds only what the test puts there.
    ApiBox::instance().clearCache();
    MvTest::store().android->clear();
    server->clearRequests();
}

} // namespace ApiTest
