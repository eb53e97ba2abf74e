// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/sub_screen_stack.h"
#include "kit/toast/toast_slot.h"
#include "kit/toast/toasts.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/route_box.h"
#include "page/routes/router.h"
#include "page/routes/router_view.h"
#include "page/routes/screen_registry.h"

#include <QLabel>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <wait.h>

#include <atomic>

namespace {

// The application's tree with plain frames that record how often they were built.
struct Shell
{
    int launchCreated = 0;
    int hallCreated = 0;
    // Branch indices in the order in which the callback reported them. A test compares the size
    // before and after a step to show that the step did not build the hall again.
    QList<int> hallBuilt;
    // The router's sign-in callback reads this flag through a reference, so a test signs in or out
    // by setting it and then navigating.
    bool signedIn = false;
    QHash<QString, QVariant> settings;

    // The callbacks below capture this, so the Shell has to outlive the router that holds the
    // tree. The tests declare the shell before the router, which makes it the later of the two to
    // be destroyed.
    RouteList tree()
    {
        RouteBox::Frames frames;
        // The branch container is handed back as its own frame, so no extra widget stands between
        // the view and the branches. The cast gives the lambda the return type QWidget pointer.
        frames.createLaunch = [this](BranchContainer *c, QWidget *) {
            ++launchCreated;
            return static_cast<QWidget *>(c);
        };
        frames.createHall = [this](BranchContainer *c, QWidget *) {
            ++hallCreated;
            return static_cast<QWidget *>(c);
        };
        frames.hallBuilt = [this](const RouteState &, int branch) { hallBuilt << branch; };
        return RouteBox::build(frames);
    }
};

// Runs each row against a new shell and router, so no row depends on the location the one before
// it left. No view is made and start() is not called: go() alone settles the location and the
// indices.
TEST(Router, SignInRuleAndRedirects)
{
    struct Case
    {
        bool signedIn;
        const char *go;
        const char *shown;
        // Index of the matched top-level route, with the branch inside it below. Both are -1 when
        // no route matches the location.
        int top;
        int branch;
    };
    // Signed out, "/center/balance" ends at the login screen, while "/wbox/reg" and
    // "/wbox/manager" open as asked. Signed in, "/" becomes "/workspace" in branch 0,
    // "/wbox/login" stays reachable, and an unknown path keeps its location with both indices at
    // -1.
    const Case cases[] = {
        {false, "/browser_info", "/wbox/login", 1, 0},
        {false, "/", "/wbox/login", 1, 0},
        {false, "/login", "/wbox/login", 1, 0},
        {false, "/center/balance", "/wbox/login", 1, 0},
        {false, "/wbox/reg", "/wbox/reg", 1, 0},
        {false, "/wbox/manager", "/wbox/manager", 1, 0},
        {true, "/", "/workspace", 2, 0},
        {true, "/browser_info", "/browser_info", 2, 3},
        {true, "/center/info", "/center/info", 2, 10},
        {true, "/wbox/login", "/wbox/login", 1, 0},
        {true, "/nowhere", "/nowhere", -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.go);
        Shell shell;
        shell.signedIn = c.signedIn;
        Router router(RouteTree(shell.tree()), QStringLiteral("/browser_info"), [&] { return shell.signedIn; });
        router.go(QString::fromLatin1(c.go));
        EXPECT_EQ(router.location(), QLatin1String(c.shown));
        EXPECT_EQ(router.currentTop(), c.top);
        EXPECT_EQ(router.currentBranch(), c.branch);
    }
}

// Matches locations against a bare RouteTree, without a router, so neither a sign-in rule nor a
// redirect can change the result.
TEST(Router, PathParametersAndKeys)
{
    // The child's path is relative: "config" under "/browser/:id" gives the full pattern
    // "/browser/:id/config", and the child's match still carries the parent's id.
    auto detail = Routes::route(QStringLiteral("/browser/:id"), QStringLiteral("BrowserPage"),
                                {Routes::route(QStringLiteral("config"), QStringLiteral("ConfigPage"))});
    RouteTree tree({detail, Routes::route(QStringLiteral("/chat/:name"), QStringLiteral("Chat"))});
    struct Case
    {
        const char *location;
        const char *pattern;
        // What intParam gives for "id". It is 0 for text that is no number, for a route without
        // such a parameter and for no match at all, so the pattern is needed beside it to tell
        // these apart.
        qint64 id;
    };
    // "/browser/-3" shows that the sign is parsed. "/browser" lacks the id segment, so it matches
    // nothing and its pattern is empty.
    const Case cases[] = {
        {"/browser/12", "/browser/:id", 12},
        {"/browser/12/config", "/browser/:id/config", 12},
        {"/browser/abc", "/browser/:id", 0},
        {"/browser/-3", "/browser/:id", -3},
        {"/chat/x", "/chat/:name", 0},
        {"/browser", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        const RouteMatch m = tree.match(QString::fromLatin1(c.location));
        EXPECT_EQ(m.state.fullPattern, QLatin1String(c.pattern));
        EXPECT_EQ(m.state.intParam(QStringLiteral("id")), c.id);
    }
    EXPECT_EQ(tree.match(QStringLiteral("/chat/x")).state.textParam(QStringLiteral("name")), QStringLiteral("x"));
    // The second argument is the fallback: the chat route has no "id", so "d" comes back.
    EXPECT_EQ(tree.match(QStringLiteral("/chat/x")).state.textParam(QStringLiteral("id"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(Router, BranchesKeepTheirStacks)
{
    Shell shell;
    shell.signedIn = true;
    Router router(RouteTree(shell.tree()), QStringLiteral("/browser_info"), [&] { return shell.signedIn; });
    // The view holds a pointer to the router. Declared after it, the view is destroyed first.
    RouterView view(&router);
    router.start();
    ASSERT_EQ(router.currentBranch(), 3);

    router.go(QStringLiteral("/workspace"));
    // Pushing the path already shown still adds an entry; the second argument sets it apart from
    // the one below.
    router.push(QStringLiteral("/workspace"), QStringLiteral("second"));
    ASSERT_EQ(router.stack(0).size(), 2);
    // Kept to compare the widget itself later. An equal stack size alone would also hold if the
    // branch had rebuilt its screens.
    QWidget *top = view.currentNavigator()->top();

    router.go(QStringLiteral("/center/info"));
    EXPECT_EQ(router.currentBranch(), 10);
    // Returns by index, without naming a location, so the branch has to come back with both
    // entries of its stack.
    router.switchBranch(0);
    EXPECT_EQ(router.currentBranch(), 0);
    EXPECT_EQ(router.stack(0).size(), 2);
    EXPECT_EQ(view.currentNavigator()->top(), top) << "the branch's screens survive the switch";
    router.pop();
    EXPECT_EQ(router.stack(0).size(), 1);
    // With one entry left there is nothing to go back to, although other branches have been shown
    // before.
    EXPECT_FALSE(router.canPop());

    // A branch never shown starts at its initial location; choosing the shown one changes nothing.
    router.switchBranch(6);
    EXPECT_EQ(router.location(), QStringLiteral("/wa/info"));
    // Taken after the first switch to branch 6, so that a repeated switch which built the hall
    // again would show as a larger size.
    const int built = int(shell.hallBuilt.size());
    router.switchBranch(6);
    EXPECT_EQ(shell.hallBuilt.size(), built);
    EXPECT_EQ(shell.hallCreated, 1) << "the hall frame is built once while it stays";

    // Signing out and in again starts every branch afresh.
    shell.signedIn = false;
    // The flag alone moves nothing; this navigation meets the changed state and shows the launch
    // frame, which is built here for the first time.
    router.go(QStringLiteral("/login"));
    EXPECT_EQ(router.location(), QStringLiteral("/wbox/login"));
    EXPECT_EQ(shell.launchCreated, 1);
    shell.signedIn = true;
    router.go(QStringLiteral("/browser_info"));
    // Branch 0 was shown before the sign-out, so a false here means that its state went with the
    // old hall frame. The second hall frame confirms it.
    EXPECT_FALSE(router.branchShown(0));
    EXPECT_EQ(shell.hallCreated, 2);
}

// A failure shown over a screen goes with the screen: going back, to another branch or to another
// location leaves no error of the screen left over the next one. A success stays for its time.
TEST(Router, LeavingAScreenTakesItsErrorToastAway)
{
    using namespace std::chrono_literals;
    Shell shell;
    shell.signedIn = true;
    Router router(RouteTree(shell.tree()), QStringLiteral("/browser_info"), [&] { return shell.signedIn; });
    RouterView view(&router);
    view.resize(800, 600);
    view.show();
    router.start();
    // Three ways to leave the pushed screen. The loop puts the same two-entry stack in place
    // before each, so the moves do not depend on their order.
    const std::pair<const char *, std::function<void()>> moves[] = {
        {"back", [&] { router.pop(); }},
        {"another branch", [&] { router.go(QStringLiteral("/center/info")); }},
        {"another location of the branch", [&] { router.go(QStringLiteral("/workspace")); }},
    };
    for (const auto &[name, move] : moves) {
        SCOPED_TRACE(name);
        router.go(QStringLiteral("/workspace"));
        router.push(QStringLiteral("/workspace"), QStringLiteral("second"));
        QWidget *screen = view.currentNavigator()->top();
        ASSERT_NE(screen, nullptr);
        // The context ties the toast to the pushed screen. At 600 seconds it cannot run out during
        // the test, so its disappearance must come from the move.
        Tools::showFailToast(QStringLiteral("refused"), {.context = screen, .toastDuration = 600s});
        // Without this check the one after the move would also pass if no toast had been shown at
        // all.
        ASSERT_NE(ToastSlot::instance().current(), nullptr);
        move();
        EXPECT_EQ(ToastSlot::instance().current(), nullptr);
    }
    router.go(QStringLiteral("/workspace"));
    router.push(QStringLiteral("/workspace"), QStringLiteral("second"));
    Tools::showOkToast(QStringLiteral("saved"), {.context = view.currentNavigator()->top(), .toastDuration = 600s});
    router.pop();
    EXPECT_NE(ToastSlot::instance().current(), nullptr) << "the outcome of what left the screen stays";
    // The toast slot is one object for the whole process, and this toast would otherwise last into
    // the tests that follow.
    ToastSlot::instance().clear();
}

TEST(Router, KeyedScreensAndSectionFrames)
{
    int frames = 0;
    auto section = Routes::section(
        [&frames](QWidget *content, const RouteState &, QWidget *parent) {
            // Counts the frames built. The content is moved into the new frame by hand, as the
            // section expects back a widget that already contains it.
            ++frames;
            auto *frame = new QWidget(parent);
            content->setParent(frame);
            return frame;
        },
        {Routes::route(QStringLiteral("/center/:tab"), QStringLiteral("CenterTab"))});
    // Pairs a setting's name with a function that takes its value from the route state:
    // "/center/label" writes "label" under this name.
    section->writes.append({QStringLiteral("center_tab_sel"),
                            [](const RouteState &s) { return std::optional<QVariant>(s.textParam(QStringLiteral("tab"))); }});
    auto keyed = Routes::route(QStringLiteral("/browser/:id"), QStringLiteral("Browser"));
    // The key is made from the id alone, so "/browser/1" and "/browser/1?tab=x" both give "1" and
    // share a screen, while "/browser/2" gives "2".
    keyed->screenKey = [](const RouteState &s) { return QString::number(s.intParam(QStringLiteral("id"))); };

    QHash<QString, QVariant> settings;
    Router router(RouteTree({keyed, section}), QStringLiteral("/browser/1"), [] { return true; });
    // Sends the routes' setting writes to the local hash, where the test can read them. It is set
    // before start() so that no navigation runs without it.
    router.setSettingWriter([&](const QString &k, const QVariant &v) { settings.insert(k, v); });
    RouterView view(&router);

    router.start();
    QWidget *first = view.currentNavigator()->top();
    router.go(QStringLiteral("/browser/1?tab=x"));
    EXPECT_EQ(view.currentNavigator()->top(), first) << "same key, same screen";
    router.go(QStringLiteral("/browser/2"));
    EXPECT_NE(view.currentNavigator()->top(), first) << "a new key builds a fresh screen";
    // No screen is registered under "Browser", so the router shows a placeholder in its place.
    EXPECT_TRUE(qobject_cast<PlaceholderPage *>(view.currentNavigator()->top()));

    // Both locations match the one pattern of the section. The second write replaces the first, so
    // "label" is the value left.
    router.go(QStringLiteral("/center/balance"));
    router.go(QStringLiteral("/center/label"));
    EXPECT_EQ(frames, 1) << "the section frame stays while its routes change";
    EXPECT_EQ(settings.value(QStringLiteral("center_tab_sel")).toString(), QStringLiteral("label"));
}

TEST(Router, RegisteredScreensReplacePlaceholders)
{
    // The registry is shared by the whole process, hence a screen name that belongs to this test.
    // The label shows the state's location, which proves that the builder was given the matched
    // route.
    ScreenRegistry::instance().add(QStringLiteral("RegisteredForTest"),
                                   [](const RouteState &s) { return new QLabel(s.location); });
    Router router(RouteTree({Routes::route(QStringLiteral("/a/:x"), QStringLiteral("RegisteredForTest"))}),
                  QStringLiteral("/a/1"), [] { return true; });
    RouterView view(&router);
    router.start();
    auto *label = qobject_cast<QLabel *>(view.currentNavigator()->top());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("/a/1"));
}

// A frame and the screen in it are built where they are shown, so that none is moved (and styled
// again) once built; a screen whose builder takes no parent is moved in, as before.
TEST(Router, ScreensAreBuiltWhereTheyAreShown)
{
    // The builders below need the view, but the view needs the router and the router needs the
    // tree made from those builders. The pointer breaks the circle; it has to be set before
    // start(), which runs the first builder.
    RouterView *shownIn = nullptr;
    bool frameInPlace = false;
    bool screenInPlace = false;
    auto section = Routes::section(
        [&](QWidget *content, const RouteState &, QWidget *parent) {
            // The test for a null parent comes first, as isAncestorOf reads the widget it is
            // given.
            frameInPlace = parent && shownIn->isAncestorOf(parent);
            auto *frame = new QWidget(parent);
            content->setParent(frame);
            return frame;
        },
        {Routes::route(QStringLiteral("/placed"), QStringLiteral("PlacedForTest")),
         Routes::route(QStringLiteral("/apart"), QStringLiteral("ApartForTest"))});
    ScreenRegistry::instance().add(QStringLiteral("PlacedForTest"), [&](const RouteState &, QWidget *parent) {
        screenInPlace = parent && shownIn->isAncestorOf(parent);
        return new QLabel(QStringLiteral("placed"), parent);
    });
    ScreenRegistry::instance().add(QStringLiteral("ApartForTest"),
                                   [](const RouteState &) { return new QLabel(QStringLiteral("apart")); });
    Router router(RouteTree({section}), QStringLiteral("/placed"), [] { return true; });
    RouterView view(&router);
    shownIn = &view;

    router.start();
    EXPECT_TRUE(frameInPlace) << "the frame is built in the view";
    EXPECT_TRUE(screenInPlace) << "the screen is built in the frame's navigator, already in the view";
    // Searches all descendants of the view, so finding a label proves that it sits inside the
    // view, however deep.
    const auto label = [&view](const QString &text) -> QLabel * {
        for (QLabel *l : view.findChildren<QLabel *>())
            if (l->text() == text)
                return l;
        return nullptr;
    };
    EXPECT_TRUE(label(QStringLiteral("placed")));

    router.go(QStringLiteral("/apart"));
    EXPECT_TRUE(label(QStringLiteral("apart"))) << "moved into the view once built";
}

// Leaving a screen hands the freed memory back once the changes have settled: not for the first
// screen, once for a run of changes, and never on the window's thread.
TEST(Router, LeavingAScreenReleasesOnceOffTheWindowThread)
{
    Shell shell;
    shell.signedIn = true;
    Router router(RouteTree(shell.tree()), QStringLiteral("/browser_info"), [&] { return shell.signedIn; });
    RouterView view(&router);
    // Atomic because the release runs on a pool thread while the test reads the values on its own.
    std::atomic<int> releases = 0;
    std::atomic<bool> onWindowThread = false;
    QThread *const windowThread = QThread::currentThread();
    view.pageLeft().setDelay(0);
    // Stands in for the real release. The thread is noted before the count goes up, so a test that
    // has seen the new count also sees the flag that belongs to it.
    view.pageLeft().setRelease([&] {
        onWindowThread = QThread::currentThread() == windowThread;
        ++releases;
    });

    router.start();
    // Gives a release that should not happen the time to show itself.
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(releases, 0) << "the first screen leaves nothing";

    // Three changes without a turn of the event loop asked for between them count as one moment.
    router.go(QStringLiteral("/workspace"));
    router.go(QStringLiteral("/center/info"));
    router.switchBranch(0);
    MvTest::waitUntil([&] { return releases > 0; });
    // Waits for whatever is still in the pool, so that a surplus release is counted and none
    // touches the local variables after the test has ended.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(releases, 1) << "one release for the changes of one moment";
    EXPECT_FALSE(onWindowThread);

    // A change after the first release starts a new moment and gets a release of its own.
    router.go(QStringLiteral("/wa/info"));
    MvTest::waitUntil([&] { return releases > 1; });
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(releases, 2);
}

// A screen opened over a list and closed again is left without a change of route: it hands the
// memory back as well, once the moment has settled.
TEST(Router, ClosingAScreenOverAListReleasesToo)
{
    Shell shell;
    shell.signedIn = true;
    Router router(RouteTree(shell.tree()), QStringLiteral("/browser_info"), [&] { return shell.signedIn; });
    RouterView view(&router);
    std::atomic<int> releases = 0;
    view.pageLeft().setDelay(0);
    view.pageLeft().setRelease([&] { ++releases; });
    router.start();
    MvTest::spin(std::chrono::milliseconds(50));
    ASSERT_EQ(releases, 0);

    // The list stands apart from the router's view, without a parent, and yet closing its screen
    // is expected to reach the view's release.
    SubScreenStack list;
    // The bottom page, which stays when the pushed screen is popped.
    list.addWidget(new QWidget);
    auto *screen = new QWidget;
    list.push(screen);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(releases, 0) << "opening leaves nothing";
    list.pop();
    MvTest::waitUntil([&] { return releases > 0; });
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(releases, 1);
}

} // namespace
