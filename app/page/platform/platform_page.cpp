// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "platform_page.h"

#include "api/browser_api.h"
#include "browser_ext_views.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "model/topic.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/router.h"
#include "page/routes/screen_registry.h"
#include "platform_page_state.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "util/config/deployment.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/device_watting.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The overlay of a launch, and of the stop of a device hosted elsewhere, stays at most this long.
constexpr int LaunchOverlaySeconds = 1200;

QString under(qint64 id, const QString &segment)
{
    return QStringLiteral("/browser/%1/%2").arg(id).arg(segment);
}

} // namespace

PlatformPage::PlatformPage(const PlatformPageSpec &spec, qint64 deviceId, QWidget *parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_id(deviceId)
    , m_state(new PlatformPageState(deviceId, this))
    , m_stack(new QStackedWidget(this))
{
    auto *layout = BoxLayout::column(this, {});
    layout->addWidget(m_stack);
    Boxes::browsers().listen({m_id}, this, [this] { rebuild(); });
    Settings::box().listen({Topic::browserWatting(m_id)}, this, [this] { refreshWaiting(); });
    connect(m_state, &PlatformPageState::proxyChanged, this, [this] { refreshProxyText(); });
    // The device chosen again in its list: the page itself shows again, whatever was opened over it.
    if (Router *router = Navigation::router())
        connect(router, &Router::reselected, this, [this](const QString &location) {
            if (location == QStringLiteral("/browser/%1").arg(m_id))
                while (m_stack->count() > 1)
                    closeOpened();
        });
    rebuild();
    m_state->initProxy();
}

PlatformPage::~PlatformPage() = default;

QAbstractButton *PlatformPage::action(const QString &key) const
{
    return m_actions.value(key);
}

QStringList PlatformPage::actionKeys() const
{
    return m_actionOrder;
}

QList<QAction *> PlatformPage::menuActions() const
{
    return m_menu;
}

QWidget *PlatformPage::openedScreen() const
{
    return m_stack->count() > 1 ? m_stack->currentWidget()->findChild<QWidget *>(QStringLiteral("opened")) : nullptr;
}

void PlatformPage::closeOpened()
{
    if (m_stack->count() > 1)
        delete m_stack->widget(m_stack->count() - 1);
}

void PlatformPage::rebuild()
{
    m_actions.clear();
    m_actionOrder.clear();
    m_menu.clear();
    m_tiles.clear();
    m_startStop = nullptr;
    m_taskSwitch = nullptr;
    m_windowMode = nullptr;
    m_waiting = nullptr;
    m_delay = nullptr;
    m_proxyLabel = nullptr;
    m_homeMark = nullptr;
    const std::optional<BrowserModel> device = m_state->device();
    m_showsDevice = device.has_value();
    QWidget *body = device ? buildBody(*device) : buildEmpty();
    if (m_body) {
        m_stack->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = body;
    m_stack->insertWidget(0, m_body);
    if (m_stack->count() == 1)
        m_stack->setCurrentWidget(m_body);
}

void PlatformPage::refreshWaiting()
{
    if (!m_waiting)
        return;
    const qint64 count = m_state->waiting();
    m_waiting->setText(QStringLiteral("RPA:%1").arg(count));
    QPalette palette = m_waiting->palette();
    palette.setColor(QPalette::WindowText, count != 0 ? Theme::WaitingAlert : Theme::Plain);
    m_waiting->setPalette(palette);
}

void PlatformPage::refreshProxyText()
{
    if (!m_proxyLabel)
        return;
    const auto &proxy = m_state->proxy();
    const QString text = proxy ? QStringLiteral("%1-%2").arg(proxy->id).arg(proxy->name) : QStringLiteral("-");
    m_proxyLabel->setText(m_proxyLabel->fontMetrics().elidedText(text, Qt::ElideRight, 200));
    m_proxyLabel->setToolTip(PlainTip::of(text));
}

QCoro::Task<> PlatformPage::windowTop()
{
    const auto device = m_state->device();
    if (!device)
        co_return;
    PlatformPageState *state = m_state;
    const auto top = [state] { return state->windowTop(); };
    co_await CallToast::run(this, top, {.overlay = false});
}

QCoro::Task<> PlatformPage::syncAccount()
{
    const auto device = m_state->device();
    if (!device)
        co_return;
    PlatformPageState *state = m_state;
    const bool whatsApp = m_spec.sync == PlatformPageSpec::Sync::WhatsApp;
    const auto sync = [state, whatsApp] { return state->syncAccount(whatsApp); };
    co_await CallToast::run(this, sync, {.overlay = false});
}

QCoro::Task<> PlatformPage::refreshDevice()
{
    Tools::showLoading({.context = this});
    co_await m_state->refresh();
    Tools::dismissLoading();
}

QCoro::Task<> PlatformPage::openSetting()
{
    if (!m_spec.facebook) {
        Navigation::go(under(m_id, QStringLiteral("config")));
        co_return;
    }
    // The form's location lies under the page's, so the page stays beneath it; once the form has
    // closed (its way back, or any other location), the proxy chosen there shows at once.
    QPointer<PlatformPage> self(this);
    const QString form = under(m_id, QStringLiteral("config"));
    Navigation::push(form);
    QPointer<Router> router(Navigation::router());
    while (self && router && router->location() == form)
        co_await qCoro(router.data(), &Router::changed);
    if (self)
        co_await m_state->initProxy();
}

QCoro::Task<> PlatformPage::menu(QString value)
{
    if (value == QLatin1String("homepage"))
        Navigation::go(under(m_id, QStringLiteral("facebook_page")));
    else if (value == QLatin1String("cleanFinger"))
        co_await resetFingerprint();
    else if (value == QLatin1String("relogin"))
        co_await relogin();
    else if (value == QLatin1String("delete"))
        co_await removeDevice();
}

QCoro::Task<> PlatformPage::removeDevice()
{
    QPointer<PlatformPage> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, &S::notice, &S::deviceDeal, &S::delete_);
    if (!yes || !self)
        co_return;
    const auto device = m_state->device();
    if (!device)
        co_return;
    // The list comes back from the back-end, so the box and the device order stay the company's.
    co_await BrowserExt::deleteDevice(*device, this);
}

QCoro::Task<> PlatformPage::resetFingerprint()
{
    QPointer<PlatformPage> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, &S::notice, &S::resetFingerWaring, &S::delete_);
    if (!yes || !self)
        co_return;
    if (m_spec.reset == PlatformPageSpec::Reset::BackEnd) {
        PlatformPageState *state = m_state;
        const auto clean = [state] { return state->resetOnBackEnd(); };
        co_await CallToast::run(this, clean, {.okText = &S::success});
        co_return;
    }
    const std::optional<ApiResult> result = co_await m_state->resetLocal();
    if (!result || !self)
        co_return; // not hosted here: nothing to reset
    if (result->ok)
        Tools::showOkToast(S::success(), {.context = this});
    else
        Tools::showFailToast(result->msg, {.context = this});
}

QCoro::Task<> PlatformPage::relogin()
{
    const auto device = m_state->device();
    if (!device || device->login.isEmpty() || BrowserExt::loginCommand(device->target).isEmpty())
        co_return;
    // The clean clears the account's login and fingerprint for good: asked first, like the reset.
    QPointer<PlatformPage> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, &S::relogin2, &S::resetFingerWaring, &S::relogin2);
    if (!yes || !self)
        co_return;
    PlatformPageState *state = m_state;
    const auto login = [state] { return state->relogin(); };
    co_await CallToast::run(this, login);
}

QCoro::Task<> PlatformPage::switchTaskRun(bool on)
{
    PlatformPageState *state = m_state;
    const auto change = [state, on] { return state->setTaskRun(on); };
    const auto changed = co_await CallToast::answer(this, change, {.onOk = CallToast::Toast::None, .overlay = false});
    // A success stored the new value, which rebuilds the page; a refusal shows the stored value again.
    if (changed.screenAlive && !changed.answer.ok)
        rebuild();
}

QCoro::Task<> PlatformPage::startOrStop()
{
    const auto device = m_state->device();
    if (!device)
        co_return;
    QPointer<PlatformPage> self(this);
    if (device->isOnline) {
        // A device hosted elsewhere is stopped by its own computer, through the back-end: the
        // operator waits for that answer under the overlay.
        const bool remote = !BrowserExt::isLocal(*device);
        if (remote)
            Tools::showLoading({.context = this, .sec = LaunchOverlaySeconds});
        const ApiResult result = co_await m_state->stop();
        if (remote)
            Tools::dismissLoading();
        if (!self || result.msg.isEmpty())
            co_return;
        if (result.ok)
            Tools::showOkToast(result.msg, {.context = this});
        else
            Tools::showFailToast(result.msg, {.context = this});
        co_return;
    }
    if (m_state->launching())
        co_return;
    Tools::showLoading({.context = this, .sec = LaunchOverlaySeconds});
    const std::optional<ApiResult> result = co_await m_state->launch();
    Tools::dismissLoading();
    if (!result)
        co_return;
    if (result->ok)
        Tools::showOkToast(result->msg, {.context = self});
    else
        Tools::showWarnToast(result->msg, {.context = self});
}

QCoro::Task<> PlatformPage::switchWindowMode()
{
    QPointer<PlatformPage> self(this);
    const std::optional<ApiResult> result = co_await m_state->switchWindowMode();
    // A failed relaunch is told; the live view or the new window shows a good one.
    if (self && result && !result->ok)
        Tools::showWarnToast(result->msg, {.context = this});
}

QCoro::Task<> PlatformPage::runTile(int index)
{
    if (!m_spec.tiles || index < 0 || index >= m_spec.tiles->size())
        co_return;
    const TileTap tap = m_spec.tiles->at(index).tap;
    switch (tap.kind) {
    case TileTap::Go:
        Navigation::go(QString::fromLatin1(tap.target).arg(m_id));
        break;
    case TileTap::Push:
        Navigation::push(QString::fromLatin1(tap.target));
        break;
    case TileTap::NoFunction:
        Tools::showInfoToast(S::funTest(), {.context = this});
        break;
    case TileTap::Article: {
        const Tools::LaunchResult opened =
            Tools::launchWebURL(Deployment::current().webHost + QString::fromLatin1(tap.target));
        Q_UNUSED(opened) // nothing is shown when no browser opens
        break;
    }
    case TileTap::Open: {
        RouteState state;
        state.location = QString::fromLatin1(tap.target);
        state.arguments.insert(QStringLiteral("cmd"), QString::fromLatin1(tap.command));
        if (tap.platform)
            state.arguments.insert(QStringLiteral("target"), tap.platform);
        if (tap.link)
            state.arguments.insert(QStringLiteral("link"), QString::fromLatin1(tap.link));
        QWidget *screen = ScreenRegistry::instance().build(QString::fromLatin1(tap.target), state);
        co_await openOver(screen);
        break;
    }
    }
}

QCoro::Task<> PlatformPage::openOver(QWidget *screen)
{
    auto *holder = new QWidget;
    auto *layout = BoxLayout::column(holder, {});
    auto *back = new QToolButton(holder);
    back->setObjectName(QStringLiteral("Link"));
    Tr::text(back, [] { return QStringLiteral("‹ ") + S::back(); });
    back->setCursor(Qt::PointingHandCursor);
    layout->addWidget(back, 0, Qt::AlignLeft);
    screen->setObjectName(QStringLiteral("opened"));
    layout->addWidget(screen, 1);
    connect(back, &QToolButton::clicked, holder, &QObject::deleteLater);
    m_stack->addWidget(holder);
    m_stack->setCurrentWidget(holder);
    co_await qCoro(holder, &QObject::destroyed);
}
