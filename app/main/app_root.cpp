// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_root.h"

#include "frame/hall.h"
#include "frame/launch.h"
#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "page/routes/route_box.h"
#include "page/routes/router.h"
#include "page/routes/router_view.h"
#include "service/session.h"
#include "start_up_jobs.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QVBoxLayout>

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
    // A language without a catalogue shows English; the setting keeps its value (the back-end is
    // still asked in it).
    const MessageLocale wanted = S::localeForLang(languageForStart());
    S::load(S::isSupported(wanted) ? wanted : S::localeForLang(QStringLiteral("en")));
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
    Theme::apply(*qApp);
    applyLanguage();
    Settings::lang.listen(this, [] { applyLanguage(); });

    RouteBox::Frames frames;
    frames.createLaunch = [](BranchContainer *container, QWidget *parent) { return new Launch(container, parent); };
    frames.launchBuilt = [](const RouteState &, int) { Launch::frameBuilt(); };
    frames.createHall = [](BranchContainer *container, QWidget *parent) { return new Hall(container, parent); };
    frames.hallBuilt = [](const RouteState &, int) { Hall::frameBuilt(); };
    m_router = new Router(
        RouteTree(RouteBox::build(frames)), QString::fromLatin1(RouteBox::InitialLocation),
        [] { return Session::signedIn(); }, this);

    m_view = new RouterView(m_router, hostView);
    auto *layout = hostView->layout() ? hostView->layout() : new QVBoxLayout(hostView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void AppRoot::start()
{
    StartUpJobs::schedule(this, m_periodic);
    m_router->start();
}

RouterView *AppRoot::view() const
{
    return m_view;
}

AppRoot::~AppRoot()
{
    // The view shows the router's screens: it goes before the router does.
    delete m_view.data();
}
