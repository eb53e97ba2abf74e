// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"

#include "main/start_frame.h"
#include "util/config/window_rules.h"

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

} // namespace
