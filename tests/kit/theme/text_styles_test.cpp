// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/list_bar.h"
#include "kit/list/sys_page.h"
#include "kit/theme/theme.h"
#include "kit/widgets/tool_buttons.h"
#include "view_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class TextStylesTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        before = qApp->styleSheet();
        Theme::apply(*qApp);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(before);
        ViewTest::TearDown();
    }

    QLabel *label()
    {
        auto *l = new QLabel(QStringLiteral("Sign in"), window.get());
        window->layout()->addWidget(l);
        return l;
    }

    QString before;
};

// A named style draws as the style sheet the screen used to set on the label itself.
TEST_F(TextStylesTest, ANamedStyleDrawsAsTheSheetItReplaces)
{
    new QVBoxLayout(window.get());
    struct Case
    {
        const char *what;
        Theme::TextStyle style;
        QString sheet;
    };
    const Case cases[] = {
        {"muted", Theme::TextStyle::Muted, QStringLiteral("color:%1;").arg(Theme::css(Theme::Muted))},
        {"danger", Theme::TextStyle::Danger, QStringLiteral("color: %1;").arg(Theme::css(Theme::Danger))},
        {"heading", Theme::TextStyle::Heading, QStringLiteral("font-size: 18px; font-weight: 700; color: #263238;")},
        {"title", Theme::TextStyle::Title, QStringLiteral("font-size:17px;font-weight:bold;")},
        {"success", Theme::TextStyle::Success, QStringLiteral("color: %1;").arg(Theme::css(Theme::Online))},
        {"overlay", Theme::TextStyle::Overlay, QStringLiteral("color:white;background:transparent;")},
        {"overlay title", Theme::TextStyle::OverlayTitle, QStringLiteral("color:white;font-weight:bold;background:transparent;")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel *named = label();
        Theme::setTextStyle(named, c.style);
        QLabel *own = label();
        own->setStyleSheet(c.sheet);
        // Styled after it is shown: the label takes the style at once.
        QLabel *late = label();
        late->show();
        late->ensurePolished();
        Theme::setTextStyle(late, c.style);
        for (QLabel *l : {named, own, late})
            l->ensurePolished();
        for (QLabel *l : {named, late}) {
            EXPECT_EQ(l->palette().color(QPalette::WindowText), own->palette().color(QPalette::WindowText));
            EXPECT_EQ(l->font().pixelSize(), own->font().pixelSize());
            EXPECT_EQ(l->font().weight(), own->font().weight());
        }
        QLabel *plain = label();
        plain->ensurePolished();
        EXPECT_TRUE(named->palette().color(QPalette::WindowText) != plain->palette().color(QPalette::WindowText)
                    || named->font().pixelSize() != plain->font().pixelSize()
                    || named->font().weight() != plain->font().weight())
            << "a label without the style draws otherwise";
    }
}

// A list's Delete is a link button of the theme's own (#Link), drawn in the danger colour by its
// named style as by the sheet it replaces, hovered or not.
TEST_F(TextStylesTest, ADangerLinkButtonDrawsAsTheSheetItReplaces)
{
    new QVBoxLayout(window.get());
    const auto button = [this] {
        auto *b = new QToolButton(window.get());
        b->setObjectName(QStringLiteral("Link"));
        b->setText(QStringLiteral("Delete"));
        window->layout()->addWidget(b);
        return b;
    };
    QToolButton *named = button();
    Theme::setTextStyle(named, Theme::TextStyle::Danger);
    QToolButton *own = button();
    own->setStyleSheet(QStringLiteral("QToolButton{color:%1;}").arg(Theme::css(Theme::Danger)));
    QToolButton *plain = button();
    for (QToolButton *b : {named, own, plain})
        b->ensurePolished();
    EXPECT_EQ(named->palette().color(QPalette::ButtonText), QColor(Theme::Danger));
    EXPECT_EQ(named->palette().color(QPalette::ButtonText), own->palette().color(QPalette::ButtonText));
    EXPECT_NE(plain->palette().color(QPalette::ButtonText), QColor(Theme::Danger)) << "a plain link is not red";
}

// A list's Delete is red by the theme's rules on a list's bar and where a rule of the sheet colours
// the buttons around it (the pager's), as the palette it replaces drew it; no button, nothing done.
TEST_F(TextStylesTest, APaintedDeleteIsRedWhereverItStands)
{
    new QVBoxLayout(window.get());
    auto *bar = new ListBar(window.get());
    bar->setActions({{nullptr, 0xF044, {}}, {nullptr, 0xF1F8, {}}});
    window->layout()->addWidget(bar);
    auto *pager = new SysPage(window.get());
    window->layout()->addWidget(pager);
    auto *inPager = new QToolButton(pager);
    auto *plainInPager = new QToolButton(pager);
    QToolButton *const painted[] = {bar->actionButtons().at(1), inPager};
    for (QToolButton *b : painted)
        ToolButtons::paintDanger(b);
    ToolButtons::paintDanger(nullptr);
    window->show();
    for (QToolButton *b : {painted[0], painted[1], plainInPager, bar->actionButtons().at(0)})
        b->ensurePolished();
    for (QToolButton *b : painted) {
        EXPECT_EQ(b->objectName(), QStringLiteral("danger"));
        EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(Theme::Danger));
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_NE(bar->actionButtons().at(0)->palette().color(QPalette::ButtonText), QColor(Theme::Danger));
    EXPECT_NE(plainInPager->palette().color(QPalette::ButtonText), QColor(Theme::Danger))
        << "the sheet colours the pager's own buttons";
}

} // namespace
