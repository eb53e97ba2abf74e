// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/control_pand.h"
#include "frame/head/chat_watting.h"
#include "frame/head/tool_head.h"
#include "frame/help/help_all_page.h"
#include "frame/help/lang_select_page.h"
#include "frame/left_side.h"
#include "frame/login/login_box_page.h"
#include "frame/login/reg_form_page.h"
#include "frame/manager_box_page.h"
#include "frame/sys_caption.h"
#include "hall_fixture.h"
#include "language_switch.h"

namespace {

class FrameLanguage : public HallTest::HallFixture
{
};

// The frame's parts and the sign-in screens, open while the language switches to Chinese and
// back, show what ones built in that language show, and keep the text typed into their first field.
TEST_F(FrameLanguage, ThePartsFollowALanguageSwitchAndKeepTheirState)
{
    const MvTest::NamedScreen signedOut[] = {
        {"sign-in", [] { return new LoginBoxPage; }},
        {"registration", [] { return new RegBoxpage; }},
        {"password reset", [] { return new ResetBoxpage; }},
    };
    MvTest::expectEachFollowsASwitchAndKeepsTyping(signedOut);
    openHall();
    const MvTest::NamedScreen signedIn[] = {
        {"caption", [] { return new SysCaption; }},
        {"left menu", [] { return new LeftSide; }},
        {"head bar", [] { return ToolHead::forHall(nullptr); }},
        {"waiting chats", [] { return new ChatWatting; }},
        {"help centre", [] { return new HelpAllPage; }},
        {"languages", [] { return new LangSelectPage; }},
        {"control panel", [] { return new ControlPand; }},
        {"managers", [] { return new ManagerBoxPage; }},
    };
    MvTest::expectEachFollowsASwitchAndKeepsTyping(signedIn);
}

} // namespace
