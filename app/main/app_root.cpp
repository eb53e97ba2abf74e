// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_root.h"

#include "start_up_jobs.h"

#include "frame/hall.h"
#include "frame/launch.h"
#include "generated/l10n.h"
#include "page/routes/route_box.h"
#include "page/routes/router.h"
#include "page/routes/router_view.h"
#include "shell_screens.h"
#include "util/service/session.h"
#include "util/store/database.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/config/tools_paths.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// Light theme, indigo as the primary colour, the page background of the product.
const char *Theme = R"(
QWidget { font-size: 13px; }
QMainWindow, #PageBackground { background: #EFF3F6; }
QPushButton#Primary { background: #3F51B5; color: white; border: none; border-radius: 4px; padding: 8px 14px; font-weight: 600; }
QPushButton#Primary:hover { background: #3949AB; }
QPushButton#Primary:pressed { background: #303F9F; }
QPushButton#Primary:disabled { background: #9FA8DA; }
QPushButton#Link { background: transparent; color: #3F51B5; border: none; padding: 4px 2px; }
QPushButton#Link:hover { color: #303F9F; text-decoration: underline; }
QLineEdit { border: none; border-bottom: 1px solid #B0BEC5; padding: 6px 2px; background: transparent; selection-background-color: #C5CAE9; }
QLineEdit:focus { border-bottom: 2px solid #3F51B5; }
QHeaderView::section { background: #ECEFF1; color: black; font-weight: 700; height: 42px; border: none; border-bottom: 1px solid #CFD8DC; }
QToolTip { color: white; background: #37474F; border: none; padding: 4px 6px; }
)";

} // namespace

QString AppRoot::languageForStart()
{
    if (const auto stored = Settings::lang.find(); stored && !stored->isEmpty())
        return *stored;
    const QString system = Settings::systemLanguage();
    Settings::lang.set(system);
    return system;
}

void AppRoot::applyLanguage()
{
    S::load(S::localeForLang(languageForStart()));
}

static void initImages()
{
    // The pictures are compiled into a static library; make sure they are linked in.
    Q_INIT_RESOURCE(images);
}

AppRoot::AppRoot(QWidget *hostView, QObject *parent)
    : QObject(parent)
{
    initImages();
    qApp->setStyleSheet(QString::fromLatin1(Theme));
    applyLanguage();
    Settings::lang.listen(this, [] { applyLanguage(); });

    ShellScreens::registerAll();
    RouteBox::Frames frames;
    frames.createLaunch = [](BranchContainer *container) { return new Launch(container); };
    frames.launchBuilt = [](const RouteState &, int) { Launch::frameBuilt(); };
    frames.createHall = [](BranchContainer *container) { return new Hall(container); };
    frames.hallBuilt = [](const RouteState &, int) { Hall::frameBuilt(); };
    m_router = new Router(RouteTree(RouteBox::build(frames)), QString::fromLatin1(RouteBox::InitialLocation),
                          [] { return Session::signedIn(); }, this);

    m_view = new RouterView(m_router, hostView);
    auto *layout = hostView->layout() ? hostView->layout() : new QVBoxLayout(hostView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        logger().info(QStringLiteral("onExitRequested"));
        Tools::database().close();
        logger().flush();
    });

}

void AppRoot::start()
{
    StartUpJobs::schedule(this, m_periodic);
    m_router->start();
}

AppRoot::~AppRoot() = default;
