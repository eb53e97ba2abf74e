// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "themed_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

class LooksTest : public MvTest::ThemedViewTest
{
protected:
    template<typename W>
    W *add()
    {
        auto *w = new W(window.get());
        window->layout()->addWidget(w);
        return w;
    }
};

// A look draws as the style sheet a screen used to set on the widget itself, over the
// application's rules and down to the widget's children.
TEST_F(LooksTest, ALookDrawsAsTheSheetItReplaces)
{
    struct Case
    {
        const char *what;
        Theme::Look look;
        QString sheet;
    };
    const Case cases[] = {
        {"rule", Theme::Look::Rule, QStringLiteral("color: %1;").arg(Theme::css(Theme::Line))},
        {"note", Theme::Look::Note, QStringLiteral("color: grey; font-size: 11px;")},
        {"heading", Theme::Look::DialogHeading, QStringLiteral("color: #212121; font-size: 18pt;")},
        {"white pad", Theme::Look::WhitePad, QStringLiteral("background: white;")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *named = add<QFrame>();
        Theme::setLook(named, c.look);
        auto *namedChild = new QLabel(QStringLiteral("Text"), named);
        auto *own = add<QFrame>();
        own->setStyleSheet(c.sheet);
        auto *ownChild = new QLabel(QStringLiteral("Text"), own);
        auto *plain = add<QFrame>();
        for (QWidget *w : std::initializer_list<QWidget *>{named, namedChild, own, ownChild, plain})
            w->ensurePolished();
        EXPECT_FALSE(named->property("look").toString().isEmpty());
        for (const auto &[mine, theirs] : {std::pair<QWidget *, QWidget *>{named, own}, {namedChild, ownChild}}) {
            EXPECT_EQ(mine->palette().color(QPalette::WindowText), theirs->palette().color(QPalette::WindowText));
            EXPECT_EQ(mine->palette().color(QPalette::Window), theirs->palette().color(QPalette::Window));
            EXPECT_EQ(mine->font().pixelSize(), theirs->font().pixelSize());
            EXPECT_EQ(mine->font().pointSize(), theirs->font().pointSize());
        }
        EXPECT_TRUE(named->palette().color(QPalette::WindowText) != plain->palette().color(QPalette::WindowText)
                    || named->palette().color(QPalette::Window) != plain->palette().color(QPalette::Window)
                    || named->font() != plain->font())
            << "a widget without the look draws otherwise";
    }
}

// A widget that changes state takes the new look in place of the old, and None gives it back
// the application's rules alone.
TEST_F(LooksTest, ANewLookReplacesTheOld)
{
    auto *step = add<QPushButton>();
    Theme::setLook(step, Theme::Look::AiStepOn);
    step->ensurePolished();
    EXPECT_EQ(step->property("look").toString(), QStringLiteral("aiStepOn"));
    EXPECT_EQ(step->palette().color(QPalette::Button), QColor(Theme::Primary));
    Theme::setLook(step, Theme::Look::AiStepOff);
    EXPECT_EQ(step->property("look").toString(), QStringLiteral("aiStepOff"));
    EXPECT_EQ(step->palette().color(QPalette::Button), QColor(Theme::Muted));
    Theme::setLook(step, Theme::Look::None);
    EXPECT_TRUE(step->styleSheet().isEmpty());
}

// A tinted look draws in the record's own colour, its transparency kept.
TEST_F(LooksTest, ATintedLookTakesTheRecordsColour)
{
    auto *badge = add<QLabel>();
    Theme::setLook(badge, Theme::Look::LabelBadge, QColor(0x12, 0x34, 0x56));
    badge->ensurePolished();
    EXPECT_EQ(badge->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(badge->palette().color(QPalette::WindowText), QColor(Qt::white));
    auto *swatch = add<QLabel>();
    Theme::setLook(swatch, Theme::Look::Swatch, QColor(0x12, 0x34, 0x56, 0x80));
    EXPECT_TRUE(swatch->styleSheet().contains(QStringLiteral("#80123456"))) << swatch->styleSheet().toStdString();
    EXPECT_FALSE(swatch->styleSheet().contains(QStringLiteral("%1")));
}

} // namespace
