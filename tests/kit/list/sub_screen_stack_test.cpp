// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/sub_screen_stack.h"
#include "view_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;
using MvTest::spin;

namespace {

// A screen with its own way back, as editors and logs are: `done(changed)` or `closed()`.
class OwnBackPage : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;
Q_SIGNALS:
    void done(bool changed);
    void closed();
};

class SubScreenStackTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        stack = new SubScreenStack(window.get());
        base = new QLabel(QStringLiteral("list"));
        stack->addWidget(base);
        stack->setReload([this] { ++reloads; });
        stack->setGeometry(window->rect());
        stack->show();
    }

    SubScreenStack *stack = nullptr;
    QLabel *base = nullptr;
    int reloads = 0;
};

// A pushed screen shows under a bar whose back arrow takes it away; closed runs once; no reload.
TEST_F(SubScreenStackTest, TheBackArrowClosesAPushedScreen)
{
    auto *page = new QLabel(QStringLiteral("details"));
    QPointer<QLabel> gone = page;
    int closed = 0;
    stack->push(page, [&] { ++closed; });
    EXPECT_EQ(stack->top(), page);
    EXPECT_EQ(stack->depth(), 1);
    EXPECT_TRUE(page->isVisible());
    auto *back = stack->currentWidget()->findChild<QToolButton *>(QStringLiteral("subScreenBack"));
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(stack->currentWidget(), base);
    EXPECT_EQ(stack->top(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(reloads, 0);
    MvTest::waitUntil([&] { return gone.isNull(); });
    EXPECT_TRUE(gone.isNull()) << "the screen is deleted";
}

// A screen with its own way back shows with no bar and goes when it says so; a change it reports,
// or a close that always reloads, has the base screen reload once.
TEST_F(SubScreenStackTest, OwnWayBackAndTheReloadOnClose)
{
    const struct
    {
        const char *name;
        bool reloadOnClose;
        bool boolSignal;
        bool changed;
        int reloads;
    } cases[] = {
        {"back without a change", false, true, false, 0},
        {"a submit that changed the list", false, true, true, 1},
        {"a close with no word", false, false, false, 0},
        {"a close that always reloads", true, false, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reloads = 0;
        auto *page = new OwnBackPage(QStringLiteral("editor"));
        if (c.boolSignal)
            stack->pushUntil(page, &OwnBackPage::done, c.reloadOnClose);
        else
            stack->pushUntil(page, &OwnBackPage::closed, c.reloadOnClose);
        EXPECT_EQ(stack->currentWidget(), page) << "no bar of the stack's";
        EXPECT_EQ(stack->top(), page);
        QPointer<OwnBackPage> gone = page;
        if (c.boolSignal)
            Q_EMIT page->done(c.changed);
        else
            Q_EMIT page->closed();
        EXPECT_EQ(stack->currentWidget(), base);
        EXPECT_EQ(reloads, c.reloads);
        MvTest::waitUntil([&] { return gone.isNull(); });
        EXPECT_TRUE(gone.isNull());
    }
}

// A screen that deletes itself goes without a reload; closing a screen takes what was pushed over
// it along; pop closes the top one.
TEST_F(SubScreenStackTest, SelfDeletionNestedClosesAndPop)
{
    auto *self = new OwnBackPage;
    stack->pushUntil(self, &OwnBackPage::done);
    delete self;
    EXPECT_EQ(stack->currentWidget(), base);
    EXPECT_EQ(stack->depth(), 0);

    auto *lower = new OwnBackPage;
    stack->pushUntil(lower, &OwnBackPage::done);
    int upperClosed = 0;
    auto *upper = new QLabel;
    stack->push(upper, [&] { ++upperClosed; });
    EXPECT_EQ(stack->depth(), 2);
    Q_EMIT lower->done(true);
    EXPECT_EQ(stack->depth(), 0);
    EXPECT_EQ(upperClosed, 1);
    EXPECT_EQ(reloads, 1) << "one reload, for the screen that changed the list";

    stack->push(new QLabel);
    stack->pop();
    EXPECT_EQ(stack->depth(), 0);
    stack->pop();
    EXPECT_EQ(stack->currentWidget(), base);
}

// The stack going takes its screens along without calling back into it.
TEST_F(SubScreenStackTest, GoingStackCallsNothing)
{
    int closed = 0;
    stack->push(new QLabel, [&] { ++closed; });
    stack->pushUntil(new OwnBackPage, &OwnBackPage::done, true);
    delete stack;
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(reloads, 0);
}

} // namespace

#include "sub_screen_stack_test.moc"
