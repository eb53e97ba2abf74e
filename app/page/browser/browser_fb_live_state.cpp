// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fb_live_state.h"

#include "api/browser_api.h"
#include "api/bus_api_facebook.h"
#include "service/launcher/browser_device_sync.h"
#include "service/proxy_core.h"
#include "util/config/tools_paths.h"

#include <QCoro/QCoroTimer>
#include <QDir>

namespace {

const QString ProfilePrefix = QStringLiteral("https://www.facebook.com/profile.php?id=");

} // namespace

BrowserFbLiveState::BrowserFbLiveState(QObject *parent)
    : QObject(parent)
{
}

BrowserFbLiveState::~BrowserFbLiveState() = default;

QString BrowserFbLiveState::accountId(const BrowserModel &d)
{
    if (d.home.startsWith(ProfilePrefix))
        return d.home.mid(ProfilePrefix.size());
    return d.login.section(QLatin1Char('|'), 0, 0);
}

QCoro::Task<BrowserFbLiveState::Outcome> BrowserFbLiveState::check(QList<BrowserModel> devices,
                                                                   std::optional<ProxyModel> proxy,
                                                                   std::function<void(const Outcome &)> progress,
                                                                   std::function<bool()> stillShown)
{
    Outcome out;
    QString address;
    int controlPort = 0;
    if (proxy) {
        const QString folder = Tools::cachePath() + QStringLiteral("/proxy/test");
        QDir().mkpath(folder);
        const ClashTestLaunch core = co_await Tools::launchClashForTest(proxy->id, folder);
        if (!core.ok) {
            out.proxyFailed = true;
            co_return out;
        }
        controlPort = core.controlPort;
        out.controlPort = controlPort;
        address = QStringLiteral("127.0.0.1:%1").arg(core.mixedPort);
        co_await QCoro::sleepFor(std::chrono::seconds(3));
    }
    // Left while the core came up: nothing is checked, and the core does not outlive the run.
    if (stillShown && !stillShown()) {
        out.ended = true;
        if (controlPort) {
            co_await Tools::stopProxyCore(controlPort);
            out.coreStopped = true;
        }
        co_return out;
    }
    for (BrowserModel d : devices) {
        const QString id = accountId(d);
        // Without an account id there is nothing to ask: never marked from an empty answer.
        if (id.isEmpty()) {
            ++out.skipped;
            continue;
        }
        const auto answer = co_await BusApi::apiCheckFacebookLive(id, address);
        if (!answer.ok) {
            ++out.skipped;
            continue;
        }
        ++(answer.value ? out.alive : out.dead);
        if (progress)
            progress(out);
        if (d.block == answer.value) {
            d.block = !answer.value;
            const BrowserModel changed = d;
            co_await BrowserApi::apiBrowserChange(changed);
        }
    }
    // The throw-away core is stopped whatever happened above and whether the page is still shown.
    if (controlPort) {
        co_await Tools::stopProxyCore(controlPort);
        out.coreStopped = true;
    }
    co_await Sync::syncAllBrowserDevice(15);
    co_return out;
}

QCoro::Task<BrowserFbLiveState::Outcome> BrowserFbLiveState::run()
{
    const std::weak_ptr<int> alive = m_alive;
    // Each run adds what it found since its last report.
    auto reported = std::make_shared<Outcome>();
    const std::function<void(const Outcome &)> progress = [this, alive, reported](const Outcome &o) {
        if (alive.expired())
            return;
        this->alive += o.alive - reported->alive;
        dead += o.dead - reported->dead;
        *reported = o;
        Q_EMIT countsChanged();
    };
    const QList<BrowserModel> chosen = devices;
    const std::optional<ProxyModel> through = proxy;
    // Past the proxy's start-up the check keeps nothing of this object: it ends (and stops its
    // core) whether or not the object is still there when an answer comes.
    const std::function<bool()> shown = [alive] { return !alive.expired(); };
    co_return co_await check(chosen, through, progress, shown);
}
