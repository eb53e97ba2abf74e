// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "frame/hall.h"
#include "frame/launch.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "main/shell_screens.h"
#include "main/wiring.h"
#include "page/routes/navigation.h"
#include "page/routes/route_box.h"
#include "page/routes/router.h"
#include "page/routes/router_view.h"
#include "page/routes/screen_registry.h"
#include "service/session.h"
#include "util/config/platform.h"
#include "util/store/settings.h"

#include <QUrl>
#include <plugin_registry.h>
#include <plugins.h>

namespace HallTest {

// Records the links handed to the system; answers as told.
class RecordingLinkOpener : public Mv::Platform::LinkOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return answer;
    }
    QStringList opened;
    bool answer = true;
};

// The real frames on the real route tree, wired as the application wires them, against the
// stand-in, with a link opener and client screens that record.
class HallFixture : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        links = new RecordingLinkOpener;
        registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), links);
        Platform::setRegistry(&registry);
        ShellScreens::registerAll(ScreenRegistry::instance());
        RouteBox::Frames frames;
        frames.createLaunch = [](BranchContainer *c, QWidget *parent) { return new Launch(c, parent); };
        frames.createHall = [](BranchContainer *c, QWidget *parent) { return new Hall(c, parent); };
        frames.hallBuilt = [](const RouteState &, int) { Hall::frameBuilt(); };
        router = std::make_unique<Router>(RouteTree(RouteBox::build(frames)), QStringLiteral("/browser_info"),
                                          [] { return Session::signedIn(); });
        // The application's own wiring, with the recording screens of the client kept.
        Wiring::install(router.get());
        ApiBox::setScreens(&screens);
        view = std::make_unique<RouterView>(router.get());
        view->resize(1400, 800);
        view->show();
        router->start();
    }

    void TearDown() override
    {
        ToastSlot::instance().resetForTest();
        view.reset();
        Navigation::install(nullptr);
        router.reset();
        // The screens the test registered (the shell's, and any of its own) are the test's.
        ScreenRegistry::instance().clear();
        Platform::setRegistry(nullptr);
        ApiFixture::TearDown();
    }

    // Signs in with the demo account and opens the hall.
    void openHall()
    {
        signIn();
        router->go(QStringLiteral("/browser_info"));
        ASSERT_TRUE(waitUntil([&] { return hall() != nullptr; }));
        // The hall's opening refresh of the device list has been answered.
        ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/robot_browser_op/list/1/10000")); }));
    }

    Hall *hall() const { return qobject_cast<Hall *>(view->frame()); }

    // The screen of that type the window shows, once it shows one; null when it never does.
    template<typename T>
    T *shown()
    {
        T *found = nullptr;
        waitUntil([&] {
            for (T *p : view->findChildren<T *>())
                if (p->isVisible())
                    found = p;
            return found != nullptr;
        });
        return found;
    }

    // Lets the settings listeners (called on the event loop after a write) run.
    static void settle() { MvTest::spin(std::chrono::milliseconds(20)); }

    // The work a navigation, a trigger or a language switch started has ended: every request but
    // the channels' is answered and the event loop has run a while without a new one.
    void settleScreenWork()
    {
        for (int quiet = 0, rounds = 0; quiet < 2 && rounds < 100; ++rounds) {
            const int before = requestCount();
            MvTest::spin(std::chrono::milliseconds(25));
            const auto &requests = server->requests();
            const bool answeredAll = std::all_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
                return r.status != 0 || r.path.contains(QLatin1String("/ws"));
            });
            quiet = answeredAll && requestCount() == before ? quiet + 1 : 0;
        }
    }

    template<typename T>
    T *open() const
    {
        for (PopupDialog *dialog : view->window()->findChildren<PopupDialog *>())
            if (dialog->isOpen())
                if (auto *found = dialog->findChild<T *>())
                    return found;
        return nullptr;
    }

    static QString toastText()
    {
        auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        return pill ? pill->text() : QString();
    }

    Mv::Platform::PluginRegistry registry;
    RecordingLinkOpener *links = nullptr;
    std::unique_ptr<Router> router;
    std::unique_ptr<RouterView> view;
};

} // namespace HallTest
