// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/config/window_rules.h"

#include <fake_plugins.h>
#include <gtest/gtest.h>
#include <wait.h>

using namespace std::chrono_literals;
using MvTest::waitTask;

namespace {

struct RuleCase
{
    const char *name;
    QSize start;
    bool changes;
    QSize end;
};

TEST(WindowRules, Hall)
{
    const RuleCase cases[] = {
        {"large enough", {1600, 900}, false, {1600, 900}},
        {"exactly the hall size", {1400, 750}, false, {1400, 750}},
        {"too narrow", {1200, 800}, true, {1400, 750}},
        {"too low", {1500, 700}, true, {1400, 750}},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        MvTest::FakeWindowManager window;
        window.rect.setSize(c.start);
        window.resizable = false;
        waitTask(Tools::resizeHallWindow(window, 1ms));
        EXPECT_EQ(window.rect.size(), c.end);
        if (c.changes) {
            EXPECT_EQ(window.minimum, QSize(1400, 750));
            EXPECT_TRUE(window.resizable);
            EXPECT_EQ(window.calls.last(), QStringLiteral("center"));
        } else {
            EXPECT_TRUE(window.calls.isEmpty()) << "not even the minimum size or resizability changes";
        }
    }
}

TEST(WindowRules, SignIn)
{
    const RuleCase cases[] = {
        {"within 20 pixels", {770, 456}, false, {770, 456}},
        {"exact", {750, 436}, false, {750, 436}},
        {"one pixel too wide", {771, 436}, true, {750, 436}},
        {"one pixel too tall", {750, 457}, true, {750, 436}},
        {"hall size", {1400, 750}, true, {750, 436}},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        MvTest::FakeWindowManager window;
        window.rect.setSize(c.start);
        waitTask(Tools::resizeLoginWindow(window, 1ms));
        EXPECT_EQ(window.rect.size(), c.end);
        if (c.changes) {
            EXPECT_EQ(window.calls, QStringList({"minimum", "size", "resizable", "center"}));
            EXPECT_FALSE(window.resizable);
        } else {
            EXPECT_TRUE(window.calls.isEmpty());
        }
    }
}

} // namespace
