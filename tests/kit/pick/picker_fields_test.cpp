// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "model/android_model.h"
#include "model/country_model.h"
#include "picker_answers.h"
#include "view_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QLocale>
#include <QToolButton>
#include <QToolTip>

namespace {

CountryModel countryOf(qint64 id, const QString &en, const QString &cn, const QString &code = {})
{
    CountryModel c;
    c.id = id;
    c.nameEn = en;
    c.nameCn = cn;
    c.codeEn = code;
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

// The chip shows the country's flag and its Chinese name over its English name, whatever the
// language; a country without a Chinese name shows its English name alone.
TEST_F(CountryFieldTest, TheChipShowsTheFlagAndBothNames)
{
    struct Case
    {
        QLocale::Language language;
        CountryModel held;
        const char *chip;
        QStringList lines;
    };
    const Case cases[] = {
        {QLocale::English, countryOf(7, QStringLiteral("Malaysia"), QStringLiteral("马来西亚"), QStringLiteral("MY")), "马来西亚", {QStringLiteral("Malaysia")}},
        {QLocale::Chinese, countryOf(7, QStringLiteral("Malaysia"), QStringLiteral("马来西亚"), QStringLiteral("MY")), "马来西亚", {QStringLiteral("Malaysia")}},
        {QLocale::Chinese, countryOf(8, QStringLiteral("Kosovo"), QString(), QStringLiteral("XK")), "Kosovo", {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chip);
        QLocale::setDefault(QLocale(c.language));
        PickerField *shown = field(c.held);
        EXPECT_EQ(shown->chips(), QStringList{QString::fromUtf8(c.chip)});
        EXPECT_EQ(shown->chipLines(), c.lines);
        EXPECT_EQ(shown->marks(), QStringList{c.held.codeEn});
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

// A record of a kind with an id and a name.
template<typename R>
R named(qint64 id, const QString &name)
{
    R record;
    record.id = id;
    record.name = name;
    return record;
}

AndroidModel phoneOf(qint64 id, const QString &name, const QString &uuid)
{
    AndroidModel p;
    p.id = id;
    p.name = name;
    p.uuid = uuid;
    return p;
}

class PhoneFieldTest : public MvTest::ViewTest
{
};

// A phone's chip has two lines, its name over its uuid; a chip's delete reports the rest and
// leaves the caller's list as it was.
TEST_F(PhoneFieldTest, ChipsShowTheNameOverTheUuid)
{
    const QList<AndroidModel> given{phoneOf(31, QStringLiteral("Pixel 7"), QStringLiteral("a1b2-c3")),
                                    phoneOf(32, QStringLiteral("Galaxy"), QStringLiteral("d4e5-f6"))};
    QList<QList<AndroidModel>> changes;
    PickerField *f = PickerFields::phones(
        1001, given, QStringLiteral("Device"), QString(),
        [&changes](const QList<AndroidModel> &held) { changes.append(held); }, window.get());
    f->resize(360, f->height());
    f->show();
    MvTest::spin(std::chrono::milliseconds(5));
    EXPECT_EQ(f->chips(), (QStringList{QStringLiteral("Pixel 7"), QStringLiteral("Galaxy")}));
    EXPECT_EQ(f->chipLines(), (QStringList{QStringLiteral("a1b2-c3"), QStringLiteral("d4e5-f6")}));
    EXPECT_TRUE(f->marks().join(QString()).isEmpty()) << "no picture before a phone's name";
    QListView *chips = f->chipView();
    ASSERT_NE(chips, nullptr);
    const QModelIndex first = chips->model()->index(0, 0);
    EXPECT_EQ(chips->visualRect(first).height(), 40) << "a row of two-line chips, as the field grows by 40";
    EXPECT_EQ(f->height(), 90);
    EXPECT_TRUE(chips->model()->data(first, Qt::ToolTipRole).toString().contains(QStringLiteral("a1b2-c3")));

    QTest::mouseClick(chips->viewport(), Qt::LeftButton, {}, f->deleteRect(0).center());
    ASSERT_EQ(changes.size(), 1);
    ASSERT_EQ(changes[0].size(), 1);
    EXPECT_EQ(changes[0][0].id, 32);
    EXPECT_EQ(f->chipLines(), QStringList{QStringLiteral("d4e5-f6")});
    EXPECT_EQ(given.size(), 2) << "the caller's list stays as it was";
}

// The proxy, proxy group and label fields are one row: with a record chosen their hint is not
// repeated under it, where the country field (as the device, file and template fields) repeats it.
TEST_F(PhoneFieldTest, ProxyGroupAndLabelFieldsDoNotRepeatTheirHintUnderTheChip)
{
    const QString hint = S::allowEmpty();
    const auto proxy = named<ProxyModel>(5, QStringLiteral("exit-5"));
    const auto group = named<ProxyGroupModel>(6, QStringLiteral("Europe"));
    const auto label = named<LabelModel>(7, QStringLiteral("VIP"));
    const QList<PickerField *> oneRow{
        PickerFields::proxy(proxy, hint, S::targetProxy(), 1001, {}, window.get()),
        PickerFields::proxyGroup(group, hint, QStringLiteral("Group"), 1001, {}, window.get()),
        PickerFields::label(label, hint, S::label(), 1001, {}, window.get()),
        PickerFields::adLabel(label, hint, S::label(), 1001, {}, window.get())};
    PickerField *country = PickerFields::country(countryOf(1, QStringLiteral("France"), QString()), hint,
                                                 QStringLiteral("Country"), {}, window.get());
    for (PickerField *f : oneRow)
        f->show();
    country->show();
    MvTest::spin(std::chrono::milliseconds(5));
    for (PickerField *f : oneRow) {
        SCOPED_TRACE(f->chips().join(QString()).toStdString());
        ASSERT_EQ(f->chips().size(), 1);
        EXPECT_FALSE(f->hintBelow()->isVisible());
        f->setTexts(S::label(), hint); // a language switch keeps it one row
        EXPECT_FALSE(f->hintBelow()->isVisible());
    }
    EXPECT_TRUE(country->hintBelow()->isVisible());
    EXPECT_EQ(country->hintBelow()->text(), QStringLiteral("   ") + hint);
}

// The chips of proxies, proxy groups and labels tell their delete as "删除" in every language; the
// other fields' chips say "Delete" in the language of the moment.
TEST_F(PhoneFieldTest, ProxyGroupAndLabelChipsTellTheirDeleteInOneText)
{
    const QString fixed = QString::fromUtf8("删除");
    const auto proxy = named<ProxyModel>(5, QStringLiteral("exit-5"));
    const auto group = named<ProxyGroupModel>(6, QStringLiteral("Europe"));
    const auto label = named<LabelModel>(7, QStringLiteral("VIP"));
    const QList<PickerField *> oneRecord{
        PickerFields::proxy(proxy, QString(), QStringLiteral("Proxy"), 1001, {}, window.get()),
        PickerFields::proxyGroup(group, QString(), QStringLiteral("Group"), 1001, {}, window.get()),
        PickerFields::label(label, QString(), QStringLiteral("Label"), 1001, {}, window.get()),
        PickerFields::adLabel(label, QString(), QStringLiteral("Label"), 1001, {}, window.get())};
    for (PickerField *f : oneRecord) {
        SCOPED_TRACE(f->chips().join(QString()).toStdString());
        ASSERT_EQ(f->deleteButtons().size(), 1);
        EXPECT_EQ(f->deleteButtons().first()->toolTip(), fixed);
    }
    PickerField *country = PickerFields::country(countryOf(1, QStringLiteral("France"), QString()), QString(),
                                                 QStringLiteral("Country"), {}, window.get());
    ASSERT_EQ(country->deleteButtons().size(), 1);
    EXPECT_EQ(country->deleteButtons().first()->toolTip(), S::delete_());

    PickerField *many = PickerFields::proxies({proxy}, QString(), QStringLiteral("Proxy"), 1001, 80, {}, window.get());
    many->resize(360, many->height());
    many->show();
    MvTest::spin(std::chrono::milliseconds(5));
    QWidget *viewport = many->chipView()->viewport();
    const QPoint at = many->deleteRect(0).center();
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    EXPECT_EQ(QToolTip::text(), fixed);
    QToolTip::hideText();
}

} // namespace
