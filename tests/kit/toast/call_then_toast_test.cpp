// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/toast/call_then_toast.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toasts.h"
#include "view_fixture.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
using MvTest::waitTask;
using CallToast::Toast;

namespace {

using CallToastTest = MvTest::ViewTest;

const QColor ToldOk(0x3F, 0x51, 0xB5);
const QColor ToldFail(0xF4, 0x43, 0x36);
const QColor ToldWarn(0xFF, 0x98, 0x00);

ToastPill *toldPill()
{
    return qobject_cast<ToastPill *>(ToastSlot::instance().current());
}

bool overlayUp()
{
    return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr;
}

QString screenText()
{
    return QStringLiteral("Saved for you");
}

// A back-end call that answers once the test opens its gate.
struct AnswerGate
{
    QTimer timer;
    AnswerGate() { timer.setSingleShot(true); }
    void open() { timer.start(0); }
    std::function<QCoro::Task<ApiResult>()> call(ApiResult answer)
    {
        return [this, answer]() -> QCoro::Task<ApiResult> {
            co_await qCoro(&timer, &QTimer::timeout);
            co_return answer;
        };
    }
};

// Success and failure, each with the toast the screen asked for, over a screen that stays.
TEST_F(CallToastTest, TellsTheOutcomeOverTheScreenAfterTheOverlay)
{
    struct Case
    {
        const char *name;
        ApiResult answer;
        CallToast::Options options;
        bool result;
        std::optional<QColor> color; // none: no toast at all
        QString text;
    } cases[] = {
        {"success, the back-end's message", {true, QStringLiteral("Added")}, {}, true, ToldOk, QStringLiteral("Added")},
        {"success without a message", {true, {}}, {}, true, ToldOk, QStringLiteral("Success")},
        {"success, the screen's own text", {true, QStringLiteral("Added")}, {.okText = &screenText}, true, ToldOk,
         screenText()},
        {"quiet success", {true, QStringLiteral("Added")}, {.onOk = Toast::None}, true, std::nullopt, {}},
        {"failure, the back-end's message", {false, QStringLiteral("No such proxy")}, {}, false, ToldFail,
         QStringLiteral("No such proxy")},
        {"failure without a message", {false, {}}, {}, false, ToldFail, QStringLiteral("Fail")},
        {"failure the operator can mend", {false, QStringLiteral("Fill in the name")}, {.onFail = Toast::Warn}, false,
         ToldWarn, QStringLiteral("Fill in the name")},
        {"success text is not a failure's", {false, QStringLiteral("Refused")}, {.okText = &screenText}, false, ToldFail,
         QStringLiteral("Refused")},
    };
    auto *screen = new QWidget(window.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ToastSlot::instance().clear();
        AnswerGate gate;
        const auto call = gate.call(c.answer);
        QCoro::Task<bool> running = CallToast::run(screen, call, c.options);
        EXPECT_TRUE(overlayUp()) << "the window is blocked while the call runs";
        gate.open();
        EXPECT_EQ(waitTask(std::move(running)), c.result);
        if (!c.color) {
            EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "the overlay went, nothing came";
            continue;
        }
        ASSERT_TRUE(toldPill()) << "the toast replaced the overlay";
        EXPECT_EQ(toldPill()->color(), *c.color);
        EXPECT_EQ(toldPill()->text(), c.text);
        EXPECT_EQ(toldPill()->window(), window.get());
    }
}

// The screen goes while the call runs (as when a 401 signs out): the overlay still goes, nothing is
// shown, and the caller hears that it must not touch the screen; the answer is still there.
TEST_F(CallToastTest, AScreenGoneMeanwhileHearsNothingAndIsNotTouched)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "success" : "failure");
        ToastSlot::instance().clear();
        auto *screen = new QWidget(window.get());
        QPointer<QWidget> watched(screen);
        AnswerGate gate;
        const auto call = gate.call({ok, QStringLiteral("answer")});
        bool touched = false;
        auto caller = [&]() -> QCoro::Task<CallToast::Outcome<ApiResult>> {
            const CallToast::Outcome<ApiResult> got = co_await CallToast::answer(screen, call);
            if (got.done()) {
                screen->setObjectName(QStringLiteral("touched")); // would read freed memory
                touched = true;
            }
            co_return got;
        };
        QCoro::Task<CallToast::Outcome<ApiResult>> running = caller();
        ASSERT_TRUE(overlayUp());
        delete screen;
        gate.open();
        const CallToast::Outcome<ApiResult> got = waitTask(std::move(running));
        EXPECT_FALSE(watched);
        EXPECT_FALSE(got.screenAlive);
        EXPECT_FALSE(touched);
        EXPECT_EQ(got.answer.ok, ok) << "the answer is kept for what must happen without the screen";
        EXPECT_EQ(got.answer.msg, QStringLiteral("answer"));
        EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "no overlay left over the window, no toast";
    }
}

// Without the overlay the window stays usable (and another overlay is left alone); calls in a row,
// as one coroutine, run under one overlay that stays until the last has answered.
TEST_F(CallToastTest, NoOverlayAndCallsInARow)
{
    auto *screen = new QWidget(window.get());
    {
        Tools::showLoading({.context = screen});
        AnswerGate gate;
        const auto call = gate.call({true, QStringLiteral("Sent")});
        QCoro::Task<bool> running = CallToast::run(screen, call, {.onOk = Toast::None, .overlay = false});
        gate.open();
        EXPECT_TRUE(waitTask(std::move(running)));
        EXPECT_TRUE(overlayUp()) << "someone else's overlay stays";
        Tools::dismissLoading();
    }

    AnswerGate first;
    AnswerGate second;
    const auto firstCall = first.call({true, QStringLiteral("one")});
    const auto secondCall = second.call({true, QStringLiteral("both done")});
    const auto both = [&]() -> QCoro::Task<ApiResult> {
        const ApiResult one = co_await firstCall();
        if (!one.ok)
            co_return one;
        co_return co_await secondCall();
    };
    QCoro::Task<bool> running = CallToast::run(screen, both);
    first.open();
    ASSERT_TRUE(MvTest::waitUntil([&] { return !first.timer.isActive(); })) << "the first has answered";
    EXPECT_TRUE(overlayUp()) << "still blocked between the calls";
    second.open();
    EXPECT_TRUE(waitTask(std::move(running)));
    ASSERT_TRUE(toldPill());
    EXPECT_EQ(toldPill()->text(), QStringLiteral("both done"));
}

} // namespace
