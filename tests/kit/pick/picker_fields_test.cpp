// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/pick/picker_fields.h"
#include "model/country_model.h"
#include "picker_answers.h"
#include "view_fixture.h"

#include <QLocale>
#include <QToolButton>

namespace {

CountryModel countryOf(qint64 id, const QString &en, const QString &cn)
{
    CountryModel c;
    c.id = id;
    c.nameEn = en;
    c.nameCn = cn;
    return c;
}

class CountryFieldTest : public MvTest::ViewTest
{
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English));
        ViewTest::TearDown();
    }

    PickerField *field(const std::optional<CountryModel> &initial)
    {
        auto *f = PickerFields::country(
            initial, QStringLiteral("Select a country"), QStringLiteral("Country"),
            [this](const std::optional<CountryModel> &chosen) { reported.append(chosen); }, window.get());
        f->show();
        return f;
    }

    void add(PickerField *f)
    {
        QTest::mouseClick(f->addButton(), Qt::LeftButton);
        MvTest::spin(std::chrono::milliseconds(5));
    }

    MvTest::PickerAnswers<CountryModel> answers;
    QList<std::optional<CountryModel>> reported;
};

TEST_F(CountryFieldTest, TheChipSpeaksTheLanguageOfTheMoment)
{
    struct Case
    {
        QLocale::Language language;
        CountryModel held;
        const char *chip;
    };
    const Case cases[] = {
        {QLocale::English, countryOf(7, QStringLiteral("Malaysia"), QStringLiteral("马来西亚")), "Malaysia"},
        {QLocale::Chinese, countryOf(7, QStringLiteral("Malaysia"), QStringLiteral("马来西亚")), "马来西亚"},
        {QLocale::Chinese, countryOf(8, QStringLiteral("Kosovo"), QString()), "Kosovo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chip);
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(field(c.held)->chips(), QStringList{QString::fromUtf8(c.chip)});
    }
    EXPECT_TRUE(field(std::nullopt)->chips().isEmpty());
    EXPECT_TRUE(field(countryOf(0, QStringLiteral("None"), QString()))->chips().isEmpty()) << "id 0 is no country";
}

TEST_F(CountryFieldTest, ThePickerOpensOnTheHeldCountryAndReportsTheChosenOne)
{
    PickerField *f = field(countryOf(7, QStringLiteral("Malaysia"), QString()));
    answers.next = QList<CountryModel>{countryOf(9, QStringLiteral("France"), QString())};
    add(f);
    ASSERT_EQ(answers.specs.size(), 1);
    EXPECT_EQ(answers.specs[0].preselected, QVariantList{QVariant(qint64(7))});
    EXPECT_TRUE(answers.specs[0].single);
    ASSERT_EQ(reported.size(), 1);
    ASSERT_TRUE(reported[0].has_value());
    EXPECT_EQ(reported[0]->id, 9);
    EXPECT_EQ(f->chips(), QStringList{QStringLiteral("France")});

    answers.next = std::nullopt; // dismissed
    add(f);
    EXPECT_EQ(reported.size(), 1) << "a dismissed picker keeps the country";
}

} // namespace
