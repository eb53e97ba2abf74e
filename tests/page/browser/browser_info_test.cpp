// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fixture.h"
#include "kit/theme/theme.h"
#include "page/browser/browser_info.h"
#include "util/config/config.h"
#include "util/config/platform.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <fake_plugins.h>
#include <plugin_registry.h>

using namespace BrowserTest;

TEST_F(BrowserFixture, HelpPageShowsTheDisplayOnlyOnADoubleClick)
{
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    Platform::setRegistry(&registry);
    Config::resetPrimaryDisplayForTest();
    {
        BrowserInfo page;
        page.show();
        QTest::mouseClick(page.heading(), Qt::LeftButton);
        MvTest::spin(50ms);
        EXPECT_TRUE(toasts.texts.isEmpty());
        QTest::mouseDClick(page.heading(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
        EXPECT_TRUE(toasts.texts.last().contains(QStringLiteral("\"width\"")));
    }
    Platform::setRegistry(nullptr);
}

// The heading's question runs past the column in Malay: it breaks onto a second line within the
// page, its start and its end both shown. The application's style sheet sizes the heading.
TEST_F(BrowserFixture, HelpHeadingStaysWholeInALongLanguage)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    S::load(S::localeForLang(QStringLiteral("ms")));
    {
        BrowserInfo page;
        page.resize(700, 600);
        page.show();
        MvTest::spin(50ms);
        QLabel *heading = page.heading();
        const int needed = heading->fontMetrics().horizontalAdvance(heading->text());
        ASSERT_GT(needed, heading->width()) << "the question fits on one line here: the case shows nothing";
        EXPECT_GE(heading->x(), 0);
        EXPECT_LE(heading->mapTo(&page, QPoint(heading->width(), 0)).x(), page.width());
        EXPECT_GE(heading->height(), 2 * heading->fontMetrics().lineSpacing());
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}

// Each card's icon stands on a light disc: inside the disc, away from the glyph, the card is
// tinted; past the disc's round edge, at the square's corner, it is the card's own white.
TEST_F(BrowserFixture, HelpCardIconsStandOnALightDisc)
{
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    BrowserInfo page;
    page.resize(900, 600);
    page.show();
    MvTest::spin(50ms);
    const QList<QWidget *> cards = page.findChildren<QWidget *>(QStringLiteral("InfoCard"));
    ASSERT_EQ(cards.size(), 4);
    for (QWidget *card : cards) {
        auto *icon = card->findChild<QLabel *>(QStringLiteral("InfoIcon"));
        ASSERT_NE(icon, nullptr);
        const QImage image = card->grab().toImage();
        const QPoint at = icon->mapTo(card, QPoint());
        const QColor white = image.pixelColor(at + QPoint(1, 1));  // the square's corner
        const QColor disc = image.pixelColor(at + QPoint(22, 4));  // the disc's top, over the glyph
        EXPECT_EQ(white, QColor(Qt::white));
        EXPECT_NE(disc, QColor(Qt::white));
        EXPECT_GT(disc.lightness(), 200) << "a light disc";
    }
}
