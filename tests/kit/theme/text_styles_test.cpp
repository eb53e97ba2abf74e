// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "view_fixture.h"

#include "kit/theme/theme.h"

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

} // namespace
