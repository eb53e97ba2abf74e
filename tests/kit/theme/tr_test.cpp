// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/theme/tr.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TrTest : public ::testing::Test
{
protected:
    void SetUp() override { S::load(S::localeForLang(QStringLiteral("en"))); }
    void TearDown() override { S::load(S::localeForLang(QStringLiteral("en"))); }
    static void switchTo(const char *lang) { S::load(S::localeForLang(QString::fromLatin1(lang))); }
};

TEST_F(TrTest, BoundTextsFollowEverySwitchInEachRole)
{
    QWidget window;
    auto *label = new QLabel(&window);
    auto *button = new QPushButton(&window);
    auto *edit = new QLineEdit(&window);
    auto *tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, QString());
    auto *box = new QComboBox(&window);
    box->addItem(QString());

    Tr::text(label, &S::startCutMix);
    Tr::text(button, &S::genSetting);
    Tr::placeholder(edit, &S::startCutMix);
    Tr::toolTip(button, &S::startCutMix);
    Tr::title(&window, &S::genSetting);
    Tr::tab(tabs, 0, &S::genSetting);
    Tr::item(box, 0, &S::startCutMix);

    const auto texts = [&] {
        return QStringList{label->text(),     button->text(),       edit->placeholderText(), button->toolTip(),
                           window.windowTitle(), tabs->tabText(0), box->itemText(0)};
    };
    const auto expected = [] {
        return QStringList{S::startCutMix(), S::genSetting(), S::startCutMix(), S::startCutMix(),
                           S::genSetting(),  S::genSetting(), S::startCutMix()};
    };
    EXPECT_EQ(texts(), expected());
    EXPECT_EQ(label->text(), QStringLiteral("Start mixed cutting"));

    for (const char *lang : {"zh", "vi", "ms", "ko", "en"}) {
        SCOPED_TRACE(lang);
        switchTo(lang);
        EXPECT_EQ(texts(), expected());
    }
    switchTo("zh");
    EXPECT_EQ(label->text(), QStringLiteral("开始混剪"));
}

// A bound widget takes the interface language's locale now and at every switch, so the toolkit's
// own names (a calendar's months and days) are in that language.
TEST_F(TrTest, ABoundLocaleFollowsEverySwitch)
{
    QWidget widget;
    Tr::locale(&widget);
    EXPECT_EQ(widget.locale().language(), QLocale::English);
    const std::pair<const char *, QLocale::Language> cases[] = {
        {"zh", QLocale::Chinese}, {"vi", QLocale::Vietnamese}, {"ms", QLocale::Malay},
        {"ko", QLocale::Korean},  {"en", QLocale::English},
    };
    for (const auto &[lang, language] : cases) {
        SCOPED_TRACE(lang);
        switchTo(lang);
        EXPECT_EQ(widget.locale().language(), language);
    }
}

TEST_F(TrTest, ABindingOfTheSameRoleReplacesTheEarlierOneAndComposedTextsAreMadeAgain)
{
    QLabel label;
    int count = 3;
    Tr::text(&label, [&] { return S::startCutMix() + QStringLiteral(" (%1)").arg(count); });
    EXPECT_EQ(label.text(), QStringLiteral("Start mixed cutting (3)"));

    // A later count is bound anew; the first binding no longer writes.
    int shown = 59;
    Tr::text(&label, [shown] { return S::genSetting() + QStringLiteral(" (%1)").arg(shown); });
    count = 7;
    switchTo("zh");
    EXPECT_EQ(label.text(), QStringLiteral("混剪设置 (59)"));
    EXPECT_EQ(label.children().size(), 1);
}

TEST_F(TrTest, AGoneObjectTakesItsBindingsWithItAndOnSwitchRunsOnlyAtASwitch)
{
    auto label = std::make_unique<QLabel>();
    Tr::text(label.get(), &S::startCutMix);
    label.reset();
    switchTo("zh"); // nothing left to write into

    QObject owner;
    int calls = 0;
    Tr::onSwitch(&owner, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    switchTo("en");
    switchTo("ms");
    EXPECT_EQ(calls, 2);
}

} // namespace
