// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_up.h"

#include "app_root.h"
#include "bridge/native_lib.h"
#include "damaged_box_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "next_start_frame.h"
#include "page/routes/screen_registry.h"
#include "service/session.h"
#include "util/box/box_set_aside.h"
#include "util/config/config.h"
#include "util/config/deployment.h"
#include "util/config/mv_downloads.h"
#include "util/config/platform.h"
#include "util/config/tools_paths.h"
#include "util/domain/domain_store.h"
#include "util/helpers/helpers_start.h"
#include "util/helpers/process_registry.h"
#include "util/log/logger.h"
#include "util/store/database.h"
#include "util/store/db_util.h"
#include "util/store/key_store.h"
#include "util/store/key_store_keychain.h"
#include "util/store/key_store_wa.h"
#include "util/store/missing_key.h"
#include "util/store/settings.h"
#include "websocket/manager_socket.h"
#include "websocket/socket.h"
#include "websocket/waiting_queue.h"
#include "wiring.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <host.h>
#include <plugins.h>
#include <sys/stat.h>

#include <cstdio>

namespace {

// The window's start, once the window manager says it is ready: without a title bar, back in its
// own frame (out of full screen, maximised or minimised), with its minimum size and centred at its
// size on the screen that holds the pointer; then shown and focused, always on top when the user
// asked for it. The minimum goes first: applied after, it would grow a smaller window from its
// corner, and the hall's window rule leaves a window of the hall's size where it is.
QCoro::Task<> prepareWindow(QPointer<Mv::Platform::WindowManager> window, QSize minimum)
{
    if (!window->isReady())
        co_await qCoro(window.data(), &Mv::Platform::WindowManager::ready);
    if (!window)
        co_return;
    window->setTitleBarHidden(true);
    window->restoreNormal();
    window->setMinimumSize(minimum);
    window->centerOnPointerScreen();
    window->show();
    window->focus();
    window->setAlwaysOnTop(Settings::winTop.get());
}

// Ends a start that failed: the reason goes to the log and stderr, and a window says why, so the
// operator is never left without one.
void failStart(const QString &reason, void (*show)(const QString &))
{
    const QString message = QStringLiteral("start-up failed: %1").arg(reason);
    logger().error(message);
    logger().flush();
    std::fprintf(stderr, "morvane: %s\n", qPrintable(message));
    show(reason);
    QCoreApplication::exit(1);
}

// Notes the first paint of a widget, by restarting the timer at zero: it fires once that paint
// is done.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, QTimer *timer)
        : QObject(timer)
        , m_timer(timer)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            m_timer->start(0);
        }
        return false;
    }

private:
    QTimer *m_timer;
};

// Runs the layout requests the first screen's widgets posted while it was built, and those their
// layouts post to the layouts around them, so that the first paint finds every widget in its
// place. Left to the event loop, some come after that paint, and the screen is painted again.
void settleLayouts()
{
    for (int pass = 0; pass < 32; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Completes once the widget's first paint is done, or after a second when it is not painted
// (a window that is not shown).
QCoro::Task<> firstPaintOf(QWidget *widget)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(1000);
    new FirstPaintWatch(widget, &timer); // goes with the timer, and with it from the widget's filters
    timer.start();
    // Awaited as a timer, not through its signal: the signal's private tag argument would be bound
    // to a null reference.
    co_await timer;
}

// What the running start-up has built, for the shut-down to undo.
struct Started
{
    QPointer<AppRoot> root;
    // Runs the shut-down when the application quits; goes with it.
    QPointer<QObject> quitWatch;
    // Counts the shut-downs: a start-up that finds it changed after a wait was shut down meanwhile
    // and goes no further.
    int shutDowns = 0;
};

Started &started()
{
    static Started s;
    return s;
}

// Takes down the screens and the channels, which read the store while they run.
void takeDownScreens(Started &s)
{
    // Nothing navigates to a router that is going, and no hook reaches its screens.
    Wiring::uninstall();
    // The root takes its jobs, the router and every screen with it.
    delete s.root.data();
    // An opening under way ends too, and neither channel's supervision opens it again.
    ManagerSocket::instance().stopSupervision();
    ManagerSocket::instance().disconnectChannel();
    Socket::instance().stopSupervision();
    Socket::instance().disconnect();
}

} // namespace

QCoro::Task<> startUp(MvHost *host)
{
    using namespace Mv::Platform;
    Started &s = started();
    const int run = s.shutDowns;
    const auto shutDownMeanwhile = [&s, run] { return s.shutDowns != run; };
    delete s.quitWatch.data();
    s.quitWatch = new QObject(QCoreApplication::instance());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, s.quitWatch, &shutDown);
    try {
        // Whatever the application writes (boxes, log, caches, helpers' files) is the user's own:
        // files 0600, folders 0700.
        ::umask(0077);
        Platform::setRegistry(host->registry);
        // The credential store answers in a few round trips: the box key is asked for first, and
        // its answer comes in while the bridge, the folders and the log are set up.
        DBUtil::fetchKeyAhead();
        Deployment::setCurrent(Deployment::load(QCoreApplication::applicationDirPath()));
        co_await NativeLib::instance().init();
        if (shutDownMeanwhile())
            co_return;
        co_await Tools::init(*host->registry);
        Tools::initHelpers();
        // A damaged box that holds the operator's data is set aside only when they agree.
        BoxSetAside::setAsk(&DamagedBoxDialog::ask);
        // A missing box key with sealed boxes on disk is the operator's choice too, never a new key.
        MissingKey::setAsk(&DamagedBoxDialog::askMissingKey);
        // The icon fonts are set up while the key is on its way, before any screen lays out text.
        Icons::setUpFamilies();
        // The store: opened here, before the first screen (only the settings box is read before
        // the window shows; the other boxes start opening once it is painted, so that their
        // threads do not compete with it), and closed by the shut-down, after the router and
        // every screen. Nothing else opens or closes it.
        co_await DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore);
        if (shutDownMeanwhile()) {
            DBUtil::close();
            co_return;
        }
        // The Business API credentials live in the credential store; the settings box of an
        // older installation still holds them, once.
        if (!WaCredentials::hasStore())
            WaCredentials::setStore(std::make_shared<KeychainSecretStore>());
        co_await WaCredentials::moveStored();
        if (shutDownMeanwhile()) {
            DBUtil::close();
            co_return;
        }

        auto *window = host->registry->get<WindowManager>();
        if (!window)
            throw std::runtime_error("the window-manager plug-in is missing");
        const bool signedIn = Session::signedIn();
        prepareWindow(window, ::StartFrame::forSession(signedIn).size);

        if (auto *updater = host->registry->get<AutoUpdater>()) {
            updater->setFeedUrl(QUrl(Config::apiUpdate()));
            updater->setScheduledCheckInterval(7200);
        }

        Socket::instance().startSupervision();
        ManagerSocket::instance().startSupervision();
        Wiring::registerScreens(ScreenRegistry::instance());
        auto *root = new AppRoot(host->view, host->view);
        s.root = root;
        Wiring::install(root->router());
        Session::instance().resume();
        root->start();
        settleLayouts();
        ::StartFrame::keepNoted(*window, root);
        // The other boxes are read once the first screen is painted. A box that cannot be opened
        // still ends the start-up.
        co_await firstPaintOf(host->view);
        if (shutDownMeanwhile())
            co_return;
        co_await DBUtil::getInstance();
        if (shutDownMeanwhile())
            co_return;
        // A large history is read only once a screen or a service asks for it; one that cannot be
        // opened then ends the application as any box does here.
        DBUtil::setOnLateFailure([&s, run](const QString &reason) {
            if (s.shutDowns != run)
                return;
            takeDownScreens(s);
            failStart(reason, &DamagedBoxDialog::showStartFailure);
        });
        DamagedBoxDialog::showNotices();
        logger().info(QStringLiteral("start-up done"));
    } catch (const KeyStoreUnavailable &e) {
        if (!shutDownMeanwhile()) {
            takeDownScreens(s);
            failStart(QString::fromUtf8(e.what()), &DamagedBoxDialog::showNoKeyStore);
        }
    } catch (const std::exception &e) {
        // A step cut short by a quit (the bridge's call ended by the shut-down) is no failure.
        // The screens go before the failure is told: a box that failed to open has closed the
        // store, and the window that tells it waits for the operator while timers still run.
        if (!shutDownMeanwhile()) {
            takeDownScreens(s);
            failStart(QString::fromUtf8(e.what()), &DamagedBoxDialog::showStartFailure);
        }
    }
}

void shutDown()
{
    Started &s = started();
    ++s.shutDowns;
    logger().info(QStringLiteral("onExitRequested"));
    // The helpers are this application's: none outlives it (proxy cores, browser helpers and
    // their browsers, the robot, the media server).
    Tools::stopHelpers();
    takeDownScreens(s);
    // The store goes after every screen that reads it, with the chats that wait for an answer.
    WaitingQueue::flush();
    DBUtil::setOnLateFailure(nullptr);
    DBUtil::close();
    WaCredentials::forget();
    MissingKey::setAsk(nullptr);
    BoxSetAside::setAsk(nullptr);
    DomainStore::finish(); // the found rows waiting for their batch, and the reads under way
    Tools::database().close();
    logger().flush();
    NativeLib::instance().shutDown();
    Deployment::setCurrent(Deployment::defaults());
    Platform::setRegistry(nullptr);
    delete s.quitWatch.data();
}
