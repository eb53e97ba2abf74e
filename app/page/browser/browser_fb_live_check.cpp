// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fb_live_check.h"

#include "kit/theme/tr.h"

#include "api/browser_api.h"
#include "api/bus_api_facebook.h"
#include "generated/l10n.h"
#include "util/config/tools_paths.h"
#include "service/launcher/browser_device_sync.h"
#include "service/proxy_core.h"
#include "util/store/settings.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <memory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <QCoro/QCoroTimer>

namespace {

const QString ProfilePrefix = QStringLiteral("https://www.facebook.com/profile.php?id=");

QCoro::Task<> waitFor(std::chrono::milliseconds ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

} // namespace

BrowserFbLiveCheck::BrowserFbLiveCheck(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::checkFbLive);
    title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(title, 1);
    submitButton = new QToolButton(this);
    Tr::text(submitButton, &S::submit);
    submitButton->setObjectName(QStringLiteral("Link"));
    connect(submitButton, &QToolButton::clicked, this, [this] { submit(); });
    bar->addWidget(submitButton);
    outer->addLayout(bar);
    auto *column = new QWidget(this);
    column->setFixedWidth(400);
    auto *fields = new QVBoxLayout(column);
    fields->setSpacing(12);
    // The Facebook devices of the signed-in company; the check may go through one proxy.
    const qint64 owner = Settings::userId();
    deviceField = PickerFields::browsers(owner, devices, S::device(), S::sOneOrMore(), 2,
                                         [this](const QList<BrowserModel> &chosen) { devices = chosen; }, column);
    deviceField->setObjectName(QStringLiteral("devices"));
    deviceField->bindTexts(&S::device, &S::sOneOrMore);
    proxyField = PickerFields::proxy(proxy, S::allowEmpty(), S::targetProxy(), owner,
                                     [this](const std::optional<ProxyModel> &chosen) { proxy = chosen; }, column);
    proxyField->setObjectName(QStringLiteral("targetProxy"));
    proxyField->bindTexts(&S::targetProxy, &S::allowEmpty);
    fields->addWidget(deviceField);
    fields->addWidget(proxyField);
    counters = new QLabel(column);
    counters->setAlignment(Qt::AlignCenter);
    counters->setTextFormat(Qt::RichText);
    fields->addWidget(counters);
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    redraw();
}

void BrowserFbLiveCheck::redraw()
{
    counters->setText(QStringLiteral("<b><span style='color:%1'>%2</span> / <span style='color:%3'>%4</span></b>")
                          .arg(Theme::css(Theme::Online))
                          .arg(alive)
                          .arg(Theme::css(Theme::Danger))
                          .arg(dead));
}

QString BrowserFbLiveCheck::accountId(const BrowserModel &d)
{
    if (d.home.startsWith(ProfilePrefix))
        return d.home.mid(ProfilePrefix.size());
    return d.login.section(QLatin1Char('|'), 0, 0);
}

QCoro::Task<BrowserFbLiveCheck::Outcome> BrowserFbLiveCheck::check(QList<BrowserModel> devices,
                                                                   std::optional<ProxyModel> proxy,
                                                                   std::function<void(const Outcome &)> progress)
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
        co_await waitFor(std::chrono::seconds(3));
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

QCoro::Task<> BrowserFbLiveCheck::submit()
{
    QPointer<BrowserFbLiveCheck> self(this);
    Tools::showLoading({.context = this});
    // Each run adds what it found since its last report: runs that overlap add up, none overwrites
    // another's counts.
    auto reported = std::make_shared<Outcome>();
    const std::function<void(const Outcome &)> progress = [self, reported](const Outcome &o) {
        if (!self)
            return;
        self->alive += o.alive - reported->alive;
        self->dead += o.dead - reported->dead;
        *reported = o;
        self->redraw();
    };
    const QList<BrowserModel> chosen = devices;
    const std::optional<ProxyModel> through = proxy;
    const Outcome out = co_await check(chosen, through, progress);
    Tools::dismissLoading();
    if (!self)
        co_return;
    if (out.proxyFailed) {
        Tools::showInfoToast(QStringLiteral("Proxy launch failed"), {.context = self});
        co_return;
    }
    // Devices that could not be checked are counted, not hidden behind "Success".
    const QString counts = S::batchResult(out.alive + out.dead, out.skipped);
    if (out.skipped == 0)
        Tools::showOkToast(S::success() + QStringLiteral(" (") + counts + QLatin1Char(')'), {.context = self});
    else
        Tools::showWarnToast(counts, {.context = self});
}
