// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/progress_box.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toasts.h"
#include "view_fixture.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory_box.h>

using namespace std::chrono_literals;
using MvTest::spin;
using MvTest::waitTask;

namespace {

using OverlayTest = MvTest::ViewTest;

OverlayBarrier *barrier()
{
    return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current());
}

TEST_F(OverlayTest, LoadingBlocksTheWindowUntilItsCallerRemovesIt)
{
    auto *button = new QPushButton(QStringLiteral("Send"), window.get());
    button->setGeometry(10, 10, 120, 40);
    auto *field = new QLineEdit(window.get());
    field->setGeometry(10, 60, 200, 30);
    button->show();
    field->show();
    field->setFocus();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // The usual caller: overlay, the call, dismiss, then the result toast.
    auto caller = [&]() -> QCoro::Task<> {
        Tools::showLoading();
        EXPECT_TRUE(barrier());
        EXPECT_EQ(barrier()->box()->size(), QSize(80, 80));
        EXPECT_EQ(barrier()->geometry(), window->rect()) << "covers the whole window";

        // Clicks and typing go through the window as a user's would, and reach nothing.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(50, 30));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(field->text().isEmpty());

        co_await QCoro::sleepFor(5ms);
        Tools::dismissLoading();
        Tools::showOkToast(QStringLiteral("Saved"));
    };
    waitTask(caller());
    ASSERT_TRUE(qobject_cast<ToastPill *>(current())) << "the result toast is what remains";
    EXPECT_EQ(QApplication::focusWidget(), field) << "the focus went back";
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(clicks, 1) << "usable again";
}

TEST_F(OverlayTest, AToastReplacesTheOverlay)
{
    Tools::showLoading();
    QPointer<QWidget> overlay = current();
    Tools::showFailToast(QStringLiteral("failed"));
    EXPECT_TRUE(!overlay || overlay->isHidden());
    EXPECT_TRUE(qobject_cast<ToastPill *>(current()));
}

TEST_F(OverlayTest, LoadingEndsByItselfAfterItsSeconds)
{
    // Still up half-way through its time (a busy machine only makes it later), then gone by itself.
    QElapsedTimer shown;
    shown.start();
    Tools::showLoading({.sec = 2});
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 2s);
    spin(ToastSlot::scaled(1s));
    if (shown.elapsed() < ToastSlot::scaled(2s).count()) {
        EXPECT_NE(current(), nullptr);
    }
    EXPECT_TRUE(MvTest::waitUntil([] { return current() == nullptr; }));
    EXPECT_GE(shown.elapsed(), ToastSlot::scaled(2s).count());
    Tools::showLoading();
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 300s);
}

TEST_F(OverlayTest, DismissLeavesToastsAloneUntilTheFirstOverlay)
{
    Tools::showInfoToast(QStringLiteral("hello"));
    Tools::dismissLoading();
    EXPECT_TRUE(current()) << "no overlay shown since start: nothing to dismiss";

    Tools::showLoading();
    Tools::dismissLoading();
    EXPECT_EQ(current(), nullptr);

    // The handle stays set, so a plain toast now goes too.
    Tools::showInfoToast(QStringLiteral("hello again"));
    Tools::dismissLoading();
    EXPECT_EQ(current(), nullptr);
}

// Dismissing the overlay that showLoading gave takes only that one: a toast or another overlay
// shown since stays.
TEST_F(OverlayTest, DismissingAGivenOverlayLeavesWhatTookItsPlace)
{
    const QPointer<QWidget> first = Tools::showLoading();
    ASSERT_TRUE(first);
    EXPECT_EQ(current(), first.data());
    Tools::showFailToast(QStringLiteral("the transfer failed"));
    Tools::dismissLoading(first);
    ASSERT_TRUE(qobject_cast<ToastPill *>(current()));

    const QPointer<QWidget> second = Tools::showLoading();
    Tools::dismissLoading(first);
    EXPECT_EQ(current(), second.data());
    Tools::dismissLoading(second);
    EXPECT_EQ(current(), nullptr);
}

class ProgressTest : public MvTest::ViewTest
{
protected:
    ProgressBox *progress()
    {
        auto *b = qobject_cast<OverlayBarrier *>(ToastSlot::instance().current());
        return b ? qobject_cast<ProgressBox *>(b->box()) : nullptr;
    }
    void bump()
    {
        settings.put(QStringLiteral("task_over"), settings.get(QStringLiteral("task_over"), 0).toInt() + 1);
        spin(0ms); // listeners run on the event loop
    }
    MvTest::MemoryBox settings{QStringLiteral("core")};
};

TEST_F(ProgressTest, FollowsItsKeysAndClosesASecondAfterTheLastItem)
{
    settings.put(QStringLiteral("task_over"), 7);
    Tools::showProcessLoading(3, window.get(), &settings);
    EXPECT_EQ(settings.get(QStringLiteral("task_over")).toInt(), 0);
    EXPECT_EQ(settings.get(QStringLiteral("task_num")).toInt(), 3);
    ASSERT_TRUE(progress());
    EXPECT_EQ(progress()->size(), QSize(120, 120));
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 36000s);

    QStringList seen{progress()->countText()};
    QElapsedTimer finished; // started before the last step, which starts the close delay
    for (int i = 0; i < 3; ++i) {
        finished.start();
        bump();
        seen << progress()->countText();
    }
    EXPECT_EQ(seen, QStringList({"0/3", "1/3", "2/3", "3/3"}));
    EXPECT_DOUBLE_EQ(progress()->fraction(), 1.0);

    spin(ToastSlot::scaled(ProgressBox::CloseDelay) / 2);
    if (finished.elapsed() < ToastSlot::scaled(ProgressBox::CloseDelay).count()) {
        EXPECT_TRUE(progress()) << "still shown within the second";
    }
    EXPECT_TRUE(MvTest::waitUntil([] { return current() == nullptr; }));
}

TEST_F(ProgressTest, Fractions)
{
    Tools::showProcessLoading(2, window.get(), &settings);
    EXPECT_DOUBLE_EQ(progress()->fraction(), 0.0);
    bump();
    EXPECT_DOUBLE_EQ(progress()->fraction(), 0.5);
    settings.put(QStringLiteral("task_over"), 5);
    spin(0ms);
    EXPECT_DOUBLE_EQ(progress()->fraction(), 1.0) << "a count above its total is a full ring";
    EXPECT_EQ(progress()->countText(), QStringLiteral("5/2"));

    Tools::showProcessLoading(0, window.get(), &settings);
    EXPECT_DOUBLE_EQ(progress()->fraction(), 0.0);
    EXPECT_TRUE(MvTest::waitUntil([] { return current() == nullptr; })) << "nothing to do: closes like a finished run";
}

TEST_F(ProgressTest, TheSelfCloseNeverTakesAwayALaterToast)
{
    Tools::showProcessLoading(1, window.get(), &settings);
    bump();
    // The caller is done before the second runs out: dismiss and show the result.
    Tools::dismissLoading();
    QElapsedTimer shown;
    shown.start();
    Tools::showOkToast(QStringLiteral("All done"), {.toastDuration = 10s});
    spin(ToastSlot::scaled(ProgressBox::CloseDelay) + 5ms);
    if (shown.elapsed() < ToastSlot::scaled(10s).count()) { // a busy machine may be past the toast's time
        ASSERT_TRUE(qobject_cast<ToastPill *>(current()));
        EXPECT_EQ(qobject_cast<ToastPill *>(current())->text(), QStringLiteral("All done"));
    }
}

} // namespace
