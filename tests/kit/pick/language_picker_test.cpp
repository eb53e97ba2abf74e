// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/pick/sys_language_pickers.h"
#include "languages_fixture.h"
#include "util/store/settings.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace SysLanguages;

namespace {

using LanguagePickerTest = MvTest::LanguagesTest;

// The operator picks a row the way the drop-down reports it: an activation, not a programmatic
// change of the current row.
void operatorPicks(LanguagePicker &picker, const TrLanguage &language)
{
    // The picker's rows follow the order of trLanguages(), so a table index is also a row number.
    // A language outside the table would give -1, which means no current row.
    const int row = int(trLanguages().indexOf(language));
    picker.setCurrentIndex(row);
    // Setting the index does not emit activated, so it is emitted by hand. It comes second so that
    // a slot reading the picker's current row already finds the new one.
    Q_EMIT picker.activated(row);
}

TEST_F(LanguagePickerTest, ShowsTheStoredOrSystemLanguageAndStoresNothingUntilAPick)
{
    struct Case
    {
        const char *system;
        std::optional<QString> stored;
        TrLanguage shown;
    };
    // German as the system language with "kor" stored shows that a stored code wins. A code the
    // table lacks, from the system or from the store, falls back to English.
    const Case cases[] = {
        {"de", std::nullopt, de},
        {"en", std::nullopt, en},
        {"ja", std::nullopt, en}, // the table spells Japanese "jp"
        {"", std::nullopt, en},
        {"de", QStringLiteral("kor"), kor},
        {"de", QStringLiteral("xx"), en}, // a code outside the table stays stored as it is
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.system) + " / " + c.stored.value_or("<none>").toStdString());
        setSystemLanguage(c.system);
        // All cases share one conversation key, so each must set or remove it first. Otherwise
        // "kor" from one case would still be stored in the next and hide the system language.
        const Settings::Key<QString> key = Settings::chatLang("3:8613");
        if (c.stored)
            key.set(*c.stored);
        else
            key.remove();
        std::unique_ptr<LanguagePicker> picker(chatLangWidget("3:8613"));
        EXPECT_EQ(picker->selected(), c.shown);
        EXPECT_EQ(picker->tipMessage(), shownName(c.shown));
        // Comparing the optional covers both halves of the rule: an absent key must still be
        // absent after the picker is built, and "xx" must remain although English is shown.
        EXPECT_EQ(key.find(), c.stored);
    }
}

TEST_F(LanguagePickerTest, ListsEveryLanguageAsNameAndCodeInANarrowBox)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    std::unique_ptr<LanguagePicker> picker(chatSiteLangWidget(9));
    // The count and the row numbers used below are positions in the language table, so adding or
    // moving a language there changes them.
    ASSERT_EQ(picker->count(), 28);
    EXPECT_EQ(picker->itemText(0), QStringLiteral(" Cantonese (yue)"));
    EXPECT_EQ(picker->itemText(19), QStringLiteral(" Japanese (jp)"));
    EXPECT_EQ(picker->tipMessage(), QStringLiteral("English"));
    // Row n and table entry n are the same language. The rows must show the name in the interface
    // language, so the table's own name may not appear in them.
    for (int row = 0; row < picker->count(); ++row)
        EXPECT_FALSE(picker->itemText(row).contains(trLanguages().at(row).name)) << "row " << row;

    // The names follow a switch of the interface language in an open picker.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(picker->itemText(0), QStringLiteral(" 粤语 (yue)"));
    EXPECT_EQ(picker->itemText(19), QStringLiteral(" 日语 (jp)"));
    EXPECT_EQ(picker->tipMessage(), QStringLiteral("英语"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(picker->itemText(18), QStringLiteral(" English (en)"));
    EXPECT_LE(picker->maximumWidth(), 120);
    EXPECT_TRUE(picker->font().bold());
    EXPECT_EQ(picker->font().pointSize(), 13);

    // In the narrow box a long name is cut with an ellipsis, never by the arrow; a short one is whole.
    picker->resize(120, picker->sizeHint().height());
    for (int row = 0; row < picker->count(); ++row) {
        picker->setCurrentIndex(row);
        const QString shown = picker->shownText();
        SCOPED_TRACE(picker->itemText(row).toStdString());
        EXPECT_TRUE(shown == picker->itemText(row) || shown.endsWith(QChar(0x2026))) << shown.toStdString();
        // Measured with the picker's own font, so its weight and size count towards the width.
        EXPECT_LE(picker->fontMetrics().horizontalAdvance(shown), picker->width());
    }
}

TEST_F(LanguagePickerTest, EachPickerStoresUnderItsKey)
{
    struct Case
    {
        // A factory rather than a picker, because each case builds two: one to make the pick and a
        // fresh one to read it back.
        std::function<LanguagePicker *()> make;
        QString key;
    };
    const Case cases[] = {
        {[] { return chatLangWidget("3:8613"); }, "3:8613:lang"},
        {[] { return chatImLangWidget(42); }, "imLang:42"},
        {[] { return chatWaApiLangWidget(7); }, "waapi:7"},
        {[] { return chatSiteLangWidget(9); }, "site:9"},
    };
    // German differs from both the English fallback and the Vietnamese pick, so the starting value
    // and the stored value cannot be mistaken for each other.
    setSystemLanguage("de");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        std::unique_ptr<LanguagePicker> picker(c.make());
        EXPECT_EQ(picker->selected(), de);
        operatorPicks(*picker, vie);
        // Read by the literal key instead of through a Settings accessor, so a changed key format,
        // which would lose picks already stored, fails here.
        EXPECT_EQ(Settings::box().get(c.key).toString(), "vie");
        EXPECT_EQ(picker->tipMessage(), shownName(vie));
        // A new picker for the same conversation shows the pick.
        std::unique_ptr<LanguagePicker> again(c.make());
        EXPECT_EQ(again->selected(), vie);
    }
}

TEST_F(LanguagePickerTest, RestingOnTheBoxShowsTheChosenNameInTheTipBelowIt)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    setSystemLanguage("de");
    // With no stored value the picker takes the system language, which is where the "German"
    // expected in the tip comes from.
    Settings::chatLang("3:8613").remove();
    QWidget window;
    window.resize(400, 300);
    auto *picker = chatLangWidget("3:8613", &window);
    picker->move(100, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The application's tip, not the toolkit's own tool tip.
    EXPECT_TRUE(picker->toolTip().isEmpty());

    const QPointF inside(10, 10);
    // The hover is sent straight to the picker, so the test does not depend on where the real
    // pointer is. The old position of (-1, -1) lies outside the box, as on a real entry.
    QHoverEvent enter(QEvent::HoverEnter, inside, picker->mapToGlobal(inside), QPointF(-1, -1));
    QCoreApplication::sendEvent(picker, &enter);
    // Polled, since the tip need not be there as soon as the event returns.
    QTRY_VERIFY(picker->tip() != nullptr);
    const QLabel *box = picker->tip()->findChild<QLabel *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("German"));
    const QRect shown(picker->mapToGlobal(QPoint(0, 0)), picker->size());
    const QPoint boxAt = box->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A picker at y 40
    // with height 30 has bottom 69, and the tip's box starts at 90.
    EXPECT_EQ(boxAt.y(), shown.bottom() + 1 + 20) << "20 below the box";

    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), inside);
    QCoreApplication::sendEvent(picker, &leave);
    EXPECT_EQ(picker->tip(), nullptr);
}

// Goes through the real drop-down, where operatorPicks only imitates its signal, so this covers
// the path from a mouse click to the stored code.
TEST_F(LanguagePickerTest, AClickInTheOpenListPicks)
{
    std::unique_ptr<LanguagePicker> picker(chatWaApiLangWidget(7));
    picker->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    picker->showPopup();
    QAbstractItemView *list = picker->view();
    // The open list has a window of its own; row rectangles and clicks are dependable only once
    // that is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex row = list->model()->index(int(trLanguages().indexOf(ru)), 0);
    // A row outside the viewport has a rectangle outside it too, and the click would miss, so the
    // row is scrolled into view first.
    list->scrollTo(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QTRY_COMPARE(Settings::wslang(7).find(), std::optional<QString>("ru"));
    EXPECT_EQ(picker->selected(), ru);
}

} // namespace
