// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/sub_screen_stack.h"
#include "page/routes/navigator.h"
#include "page/routes/page_route.h"
#include "page/routes/route_back.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <wait.h>

namespace {

// A navigator in a window, showing one page with a button inside it that opens sub-screens.
struct Screen
{
    Screen()
    {
        window.resize(800, 600);
        navigator = new Navigator(&window);
        navigator->setGeometry(0, 0, 800, 600);
        navigator->setPages({{QStringLiteral("list"), [this](QWidget *parent) {
                                  auto *page = new QWidget(parent);
                                  opener = new QToolButton(page);
                                  return page;
                              }, {}}});
        window.show();
    }

    QToolButton *backOf(QWidget *screen) const
    {
        return screen->parentWidget()->findChild<QToolButton *>(QStringLiteral("pageRouteBack"));
    }

    QWidget window;
    Navigator *navigator = nullptr;
    QPointer<QToolButton> opener;
};

// Runs the push while the test acts on the shown screen; answers what the push gave.
struct Push
{
    std::optional<QVariant> result;
    QCoro::Task<> task;
};

void start(Push &push, QWidget *from, QWidget *screen)
{
    push.task = [](Push &p, QWidget *f, QWidget *s) -> QCoro::Task<> {
        p.result = co_await Tools::defaultPageRoute(f, s);
    }(push, from, screen);
}

// Waits for the push to end (a generous limit: a loaded machine is slow).
bool waitFor(const Push &push)
{
    QElapsedTimer clock;
    clock.start();
    while (!push.result && clock.elapsed() < 30000)
        MvTest::spin(std::chrono::milliseconds(5));
    return push.result.has_value();
}

TEST(PageRoute, CoversThePageUnderABackBarUntilClosed)
{
    Screen shell;
    QWidget *page = shell.navigator->top();
    auto *screen = new QLabel(QStringLiteral("detail"));
    Push push;
    start(push, shell.opener, screen);

    ASSERT_FALSE(push.result) << "the push lasts while the screen shows";
    QWidget *cover = screen->parentWidget();
    EXPECT_EQ(cover->parentWidget(), page) << "the navigator's page is covered, not the whole window";
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(cover->geometry(), page->rect());
    shell.window.resize(1000, 700);
    shell.navigator->setGeometry(0, 0, 1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(cover->geometry(), page->rect()) << "the cover follows the page's size";

    QPointer<QLabel> watched = screen;
    shell.backOf(screen)->click();
    ASSERT_TRUE(waitFor(push));
    EXPECT_FALSE(push.result->isValid());
    MvTest::waitUntil([&] { return watched.isNull(); });
    EXPECT_FALSE(watched) << "the closed screen is gone";
    EXPECT_TRUE(shell.opener->isVisible());
}

TEST(PageRoute, EndsWithTheClosingValueOrWhenTheScreenOrPageGoes)
{
    enum class Close { WithValue, ScreenDeleted, PageGone };
    for (Close how : {Close::WithValue, Close::ScreenDeleted, Close::PageGone}) {
        SCOPED_TRACE(int(how));
        Screen shell;
        auto *screen = new QLabel(QStringLiteral("picker"));
        Push push;
        start(push, shell.opener, screen);
        switch (how) {
        case Close::WithValue:
            Tools::closePageRoute(screen, QStringLiteral("chosen"));
            break;
        case Close::ScreenDeleted:
            screen->deleteLater();
            break;
        case Close::PageGone:
            shell.navigator->setPages({{QStringLiteral("other"), [](QWidget *parent) { return new QWidget(parent); }, {}}});
            break;
        }
        ASSERT_TRUE(waitFor(push));
        EXPECT_EQ(*push.result, how == Close::WithValue ? QVariant(QStringLiteral("chosen")) : QVariant());
    }
}

TEST(PageRoute, ASubScreenOpensOverAnotherAndTheyCloseInTurn)
{
    Screen shell;
    auto *first = new QLabel(QStringLiteral("first"));
    Push outer;
    start(outer, shell.opener, first);
    auto *second = new QLabel(QStringLiteral("second"));
    Push inner;
    start(inner, first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->parentWidget()->parentWidget(), shell.navigator->top());

    shell.backOf(second)->click();
    ASSERT_TRUE(waitFor(inner));
    EXPECT_FALSE(outer.result);
    EXPECT_TRUE(first->isVisible());
    shell.backOf(first)->click();
    ASSERT_TRUE(waitFor(outer));
}

TEST(PageRoute, AWidgetOutsideANavigatorCoversItsWindow)
{
    QWidget dialog;
    dialog.resize(400, 300);
    auto *field = new QLabel(&dialog);
    dialog.show();
    auto *screen = new QLabel(QStringLiteral("create"));
    Push push;
    start(push, field, screen);
    EXPECT_EQ(screen->parentWidget()->parentWidget(), &dialog);
    Tools::closePageRoute(screen, 3);
    ASSERT_TRUE(waitFor(push));
    EXPECT_EQ(push.result->toInt(), 3);
}

// A list under a way-back bar that opens an editor over itself: one arrow shows at a time, the
// editor's while it is open, the bar's again once it is closed.
TEST(RouteBack, GivesWayToTheArrowOfAScreenOpenedOverItsList)
{
    QWidget window;
    window.resize(800, 600);
    auto *list = new SubScreenStack;
    list->addWidget(new QLabel(QStringLiteral("list")));
    int left = 0;
    auto *holder = new RouteBack(list, [&left] { ++left; }, &window);
    holder->setGeometry(window.rect());
    window.show();
    const auto arrowsShown = [&] {
        QStringList names;
        for (QToolButton *button : window.findChildren<QToolButton *>())
            if (button->isVisibleTo(&window))
                names << button->objectName();
        return names;
    };
    EXPECT_EQ(arrowsShown(), QStringList{QStringLiteral("routeBack")});

    auto *editor = new QLabel(QStringLiteral("editor"));
    list->push(editor);
    EXPECT_EQ(arrowsShown(), QStringList{QStringLiteral("subScreenBack")});
    window.findChild<QToolButton *>(QStringLiteral("subScreenBack"))->click();
    EXPECT_EQ(list->depth(), 0);
    EXPECT_EQ(arrowsShown(), QStringList{QStringLiteral("routeBack")});
    EXPECT_EQ(left, 0); // the editor's arrow closed the editor, not the list

    // An editor that goes by itself brings the bar back as well.
    auto *second = new QLabel(QStringLiteral("second"));
    list->push(second);
    delete second;
    EXPECT_TRUE(MvTest::waitUntil([&] { return arrowsShown() == QStringList{QStringLiteral("routeBack")}; }));
}

} // namespace
