// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "frame/hall.h"
#include "main/next_start_frame.h"
#include "util/config/window_rules.h"

#include <QGuiApplication>

namespace {

class StartFrameNoted : public AppTest::AppFixture
{
protected:
    MvTest::FakeWindowManager *window() const
    {
        return dynamic_cast<MvTest::FakeWindowManager *>(registry.get<Mv::Platform::WindowManager>());
    }
};

// The start-up notes the frame the next start will show: the sign-in window while signed out, the
// hall once signed in, and the sign-in window again after signing out.
TEST_F(StartFrameNoted, FollowsTheSession)
{
    ASSERT_TRUE(window());
    ASSERT_TRUE(waitUntil([&] { return window()->noted.has_value(); }));
    EXPECT_EQ(*window()->noted, StartFrame::forSession(false));
    EXPECT_EQ(window()->noted->size, Tools::LoginWindowSize);
    EXPECT_EQ(window()->minimum, Tools::LoginWindowSize) << "the window starts in the frame it notes";

    signIn();
    EXPECT_EQ(*window()->noted, StartFrame::forSession(true));
    EXPECT_EQ(window()->noted->size, Tools::HallWindowSize);

    MvTest::waitTask(Session::instance().signOut());
    ASSERT_TRUE(waitUntil([&] { return *window()->noted == StartFrame::forSession(false); }));
}

// Once the window manager is ready, the start brings the window back to its own frame, gives it the
// sign-in window's minimum size and centres it on the pointer's screen, then shows and focuses it
// and sets it on top as stored.
TEST_F(StartFrameNoted, TheWindowIsShownInTheStartsOrder)
{
    ASSERT_TRUE(window());
    const QStringList start{"title bar hidden", "normal", "minimum", "center on pointer screen",
                            "show",             "focus",  "on top"};
    const QStringList calls = window()->calls;
    EXPECT_EQ(calls.mid(0, start.size()), start) << calls.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(window()->visible);
    EXPECT_FALSE(window()->onTop) << "not on top unless asked";
}

// The start-up sets up the icon fonts before it builds a screen: a font registered later makes Qt
// drop every font engine made so far, and the screen being built lays its text out again. The sign-in
// window draws no Material Icons glyph; the hall's head does.
class StartUpFonts : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &watch, [this] {
            if (view && !view->findChildren<QWidget *>().isEmpty())
                ++changesWithScreens;
        });
        AppFixture::SetUp();
    }

    QObject watch;
    int changesWithScreens = 0;
};

TEST_F(StartUpFonts, AreSetUpBeforeAnyScreen)
{
    EXPECT_EQ(changesWithScreens, 0) << "a font was registered while the sign-in window was built";
    signIn();
    Navigation::router()->go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<Hall *>() != nullptr; }));
    EXPECT_EQ(changesWithScreens, 0) << "a font was registered while the hall was built";
}

} // namespace
