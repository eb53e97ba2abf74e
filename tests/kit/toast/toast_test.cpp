// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/toast/toast_pill.h"
#include "kit/toast/toasts.h"
#include "view_fixture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStackedWidget>

using namespace std::chrono_literals;
using MvTest::spin;

namespace {

using ToastTest = MvTest::ViewTest;

ToastPill *pill()
{
    return qobject_cast<ToastPill *>(ToastSlot::instance().current());
}

TEST_F(ToastTest, ANewToastReplacesTheVisibleOneAndNothingQueues)
{
    Tools::showOkToast(QStringLiteral("first"));
    QPointer<QWidget> first = current();
    ASSERT_TRUE(first);
    Tools::showWarnToast(QStringLiteral("second"));
    ASSERT_TRUE(pill());
    EXPECT_EQ(pill()->text(), QStringLiteral("second"));
    EXPECT_TRUE(!first || first->isHidden()) << "the first goes at once";
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 5000ms) << "the second has its own full duration";

    // Past the second's time and fade, nothing comes back from a queue.
    EXPECT_TRUE(MvTest::waitUntil([] { return current() == nullptr; }));
    EXPECT_TRUE(first.isNull());
}

TEST_F(ToastTest, EachKindShowsForItsTime)
{
    struct Case
    {
        const char *name;
        void (*show)(const QString &, const Tools::ToastOptions &);
        std::chrono::milliseconds duration;
        QColor color;
    } cases[] = {
        {"success", &Tools::showOkToast, 2000ms, QColor(0x3F, 0x51, 0xB5)},
        {"failure", &Tools::showFailToast, 3000ms, QColor(0xF4, 0x43, 0x36)},
        {"warning", &Tools::showWarnToast, 5000ms, QColor(0xFF, 0x98, 0x00)},
        {"information", &Tools::showInfoToast, 2000ms, QColor(0x3F, 0x51, 0xB5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer shown;
        shown.start();
        c.show(QStringLiteral("message"), {});
        ASSERT_TRUE(pill());
        EXPECT_EQ(pill()->color(), c.color);
        EXPECT_EQ(ToastSlot::instance().currentDuration(), c.duration);
        // Still there just before its time, gone after it and the fade.
        // (A busy machine can only make the first look later, so it is asserted when it was in time.)
        spin(ToastSlot::scaled(c.duration) / 2);
        if (shown.elapsed() < ToastSlot::scaled(c.duration).count()) {
            EXPECT_TRUE(pill());
        }
        EXPECT_TRUE(MvTest::waitUntil([] { return current() == nullptr; }));
        EXPECT_GE(shown.elapsed(), ToastSlot::scaled(c.duration).count());

        c.show(QStringLiteral("message"), {.toastDuration = 10s});
        EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s) << "callers override the duration";
        ToastSlot::instance().clear();
    }
}

TEST_F(ToastTest, Positions)
{
    const int bottom = 600 - 50;
    Tools::showOkToast(QStringLiteral("ok"), {.gravity = Tools::ToastGravity::Top});
    EXPECT_EQ(current()->geometry().bottom() + 1, bottom) << "success ignores the gravity";
    Tools::showInfoToast(QStringLiteral("info"), {.gravity = Tools::ToastGravity::Center});
    EXPECT_EQ(current()->geometry().bottom() + 1, bottom) << "so does information";
    Tools::showFailToast(QStringLiteral("fail"));
    EXPECT_EQ(current()->geometry().bottom() + 1, bottom);
    Tools::showWarnToast(QStringLiteral("warn"), {.gravity = Tools::ToastGravity::Top});
    EXPECT_EQ(current()->geometry().top(), 100);
    Tools::showFailToast(QStringLiteral("fail"), {.gravity = Tools::ToastGravity::Center});
    EXPECT_EQ(current()->geometry().center().y(), 299);
    EXPECT_NEAR(current()->geometry().center().x(), 400, 1) << "centred across";
}

TEST_F(ToastTest, TextFitsItsLinesAndWidth)
{
    const QString longText = QStringLiteral("word ").repeated(400);
    struct Case
    {
        const char *name;
        void (*show)(const QString &, const Tools::ToastOptions &);
        int lines;
        double fraction;
        bool pillWithin90; // the whole pill, not only its text
    } cases[] = {
        {"success", &Tools::showOkToast, 2, 0.9, false},
        {"failure", &Tools::showFailToast, 3, 0.9, false},
        {"warning", &Tools::showWarnToast, 5, 0.55, true},
        {"information", &Tools::showInfoToast, 2, 0.9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.show(longText, {});
        ASSERT_TRUE(pill());
        const FittedText &fitted = pill()->fitted();
        EXPECT_EQ(fitted.lines.size(), c.lines);
        EXPECT_TRUE(fitted.cut);
        EXPECT_TRUE(fitted.lines.last().endsWith(QChar(0x2026)));
        EXPECT_EQ(fitted.font.pixelSize(), FittedText::SmallestPixelSize) << "shrinks before it cuts";
        EXPECT_LE(fitted.width, int(800 * c.fraction));
        EXPECT_LE(current()->width(), 800 - 48) << "clear of the side margins";
        if (c.pillWithin90) {
            EXPECT_LE(current()->width(), int(800 * 0.9)) << "the whole pill within 90 % of the frame";
        }
    }
    // In a wide window the text of the others takes up to 90 % of the frame, the pill around it
    // reaching beyond; the warning's pill stays within 90 %.
    window->resize(1400, 750);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.show(longText, {});
        ASSERT_TRUE(pill());
        const int textWidth = pill()->fitted().width;
        EXPECT_LE(textWidth, int(1400 * c.fraction));
        if (c.pillWithin90) {
            EXPECT_LE(current()->width(), int(1400 * 0.9));
        } else {
            EXPECT_GT(textWidth, int(1400 * 0.9) - ToastPill::Chrome) << "the text, not the pill, is held to 90 %";
            EXPECT_LE(current()->width(), 1400 - 48);
        }
    }
    window->resize(800, 600);
    // A short text keeps the default size and is as narrow as its content.
    Tools::showOkToast(QStringLiteral("Saved"));
    EXPECT_EQ(pill()->fitted().font.pixelSize(), FittedText::DefaultPixelSize);
    EXPECT_LT(current()->width(), 200);
    // A text one line too long at the default size fits on its line at a smaller size.
    const QString text = QStringLiteral("several short words in one line");
    QFont smaller;
    smaller.setPixelSize(FittedText::SmallestPixelSize);
    const int room = QFontMetrics(smaller).horizontalAdvance(text) + 2;
    const FittedText f = FittedText::fit(text, QFont(), room, 1);
    EXPECT_EQ(f.lines, QStringList{text});
    EXPECT_LT(f.font.pixelSize(), FittedText::DefaultPixelSize);
    EXPECT_FALSE(f.cut);
}

// A failure or warning belongs to the screen it was shown for: leaving that screen (another page
// of its stack shown, the screen destroyed, its dialog closed) takes it away; a success or an
// information, a toast without a screen, and changes inside the screen leave it for its time.
TEST_F(ToastTest, AnErrorOfAScreenGoesWhenTheScreenIsLeft)
{
    using Show = void (*)(const QString &, const Tools::ToastOptions &);
    struct Case
    {
        const char *name;
        Show show;
        bool withContext;
        std::function<void(QStackedWidget &, QWidget &page, QWidget &button, QWidget &dialog)> leave;
        bool gone;
    };
    const auto otherPage = [](QStackedWidget &stack, QWidget &, QWidget &, QWidget &) { stack.setCurrentIndex(1); };
    const QList<Case> cases{
        {"failure, another page", &Tools::showFailToast, true, otherPage, true},
        {"warning, another page", &Tools::showWarnToast, true, otherPage, true},
        {"failure, the screen destroyed", &Tools::showFailToast, true,
         [](QStackedWidget &, QWidget &page, QWidget &, QWidget &) { delete &page; }, true},
        {"failure, the whole stack hidden", &Tools::showFailToast, true,
         [](QStackedWidget &stack, QWidget &, QWidget &, QWidget &) { stack.hide(); }, true},
        {"failure in a dialog that closes", &Tools::showFailToast, true, nullptr, true},
        {"failure, a control of the screen hidden", &Tools::showFailToast, true,
         [](QStackedWidget &, QWidget &, QWidget &button, QWidget &) { button.hide(); }, false},
        {"success, another page", &Tools::showOkToast, true, otherPage, false},
        {"information, another page", &Tools::showInfoToast, true, otherPage, false},
        {"failure without a screen, another page", &Tools::showFailToast, false, otherPage, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *stack = new QStackedWidget(window.get());
        auto *page = new QWidget;
        auto *button = new QWidget(page);
        stack->addWidget(page);
        stack->addWidget(new QWidget);
        stack->resize(400, 300);
        stack->show();
        auto *dialog = new QWidget(window.get()); // a layer over the window, as dialogs are
        auto *field = new QWidget(dialog);
        dialog->show();
        QWidget *context = c.leave ? button : field;
        c.show(QStringLiteral("message"), {.context = c.withContext ? context : nullptr, .toastDuration = 1000s});
        QPointer<QWidget> toast = current();
        ASSERT_TRUE(toast);
        if (c.leave)
            c.leave(*stack, *page, *button, *dialog);
        else
            dialog->hide();
        EXPECT_EQ(current() == nullptr, c.gone);
        EXPECT_EQ(toast.isNull() || toast->isHidden(), c.gone);
        ToastSlot::instance().clear();
        delete stack;
        delete dialog;
    }
}

TEST_F(ToastTest, EmptySuccessSaysSuccess)
{
    Tools::showOkToast(QString());
    ASSERT_TRUE(pill());
    EXPECT_EQ(pill()->text(), QStringLiteral("Success"));
}

TEST_F(ToastTest, FindsItsWindow)
{
    QWidget login, hall;
    auto *inHall = new QWidget(&hall);
    login.resize(300, 200);
    hall.resize(400, 300);

    Tools::showInfoToast(QStringLiteral("active window"));
    EXPECT_EQ(current()->window(), window.get()) << "before any frame is built";

    Tools::frameKeys().login.attach(&login);
    Tools::showInfoToast(QStringLiteral("login"));
    EXPECT_EQ(current()->window(), &login);

    Tools::frameKeys().hall.attach(inHall);
    Tools::showInfoToast(QStringLiteral("hall"));
    EXPECT_EQ(current()->window(), &hall) << "the hall wins once it is built";
    EXPECT_EQ(Tools::getAppSize(), inHall->size());

    auto *elsewhere = new QWidget(window.get());
    Tools::showInfoToast(QStringLiteral("context"), {.context = elsewhere});
    EXPECT_EQ(current()->window(), window.get()) << "a given context decides";

    ToastSlot::instance().clear();
    Tools::frameKeys().hall.attach(nullptr);
    EXPECT_EQ(Tools::getAppSize(), login.size());
}

} // namespace
