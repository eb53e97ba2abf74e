// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fixture.h"
#include "page/tools/media/cookie_change_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class CookiePageTest : public MediaFixture
{
protected:
    void TearDown() override
    {
        S::load(S::localeForLang(QStringLiteral("en")));
        MediaFixture::TearDown();
    }
};

// The paste and copy icons' tips are the catalogue's and follow a language switch; paste takes
// the clipboard's text, an empty clipboard empties the input.
TEST_F(CookiePageTest, PasteAndCopyTipsFollowTheLanguageAndPasteTakesTheClipboard)
{
    auto *page = openEntry<CookieChangePage>("cookie_change");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->paste->toolTip(), "Paste");
    EXPECT_EQ(page->copy->toolTip(), "Copy");
    S::load(S::localeForLang(QStringLiteral("zh")));
    settle();
    EXPECT_EQ(page->paste->toolTip(), S::paste());
    EXPECT_NE(page->paste->toolTip(), "Paste");
    EXPECT_EQ(page->copy->toolTip(), S::copy());

    QGuiApplication::clipboard()->setText(QStringLiteral("c_user=1; xs=a=b"));
    page->cookie->setPlainText(QStringLiteral("old"));
    page->paste->click();
    EXPECT_EQ(page->cookie->toPlainText(), "c_user=1; xs=a=b");
    QGuiApplication::clipboard()->clear();
    page->paste->click();
    EXPECT_TRUE(page->cookie->toPlainText().isEmpty());
}

} // namespace
