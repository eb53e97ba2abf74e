// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/theme.h"
#include "selector_fixture.h"
#include "tip_text.h"

#include <QHash>
#include <QListView>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Item : SelectModel
{
    qint64 id = 0;
    QString name;
};

Item item(qint64 id)
{
    Item i;
    i.id = id;
    i.name = QStringLiteral("Item %1").arg(id);
    return i;
}

PickerSpec<Item> items(QVariantList preselected)
{
    PickerSpec<Item> spec;
    spec.preselected = std::move(preselected);
    spec.searchable = false;
    spec.id = [](const Item &i) { return QVariant(i.id); };
    spec.columns = {{&S::name, [](const Item &i) { return i.name; }}};
    spec.fetch = [](int, int, QString) -> QCoro::Task<PageAnswer<Item>> {
        QList<Item> rows;
        for (qint64 id = 1; id <= 5; ++id)
            rows << item(id);
        co_return PageAnswer<Item>{true, {}, rows, 5};
    };
    return spec;
}

class PickerFieldTest : public SelectorFixture
{
protected:
    PickerFieldSpec<Item> spec(bool single, std::optional<qint64> owner)
    {
        PickerFieldSpec<Item> s;
        s.single = single;
        s.label = QStringLiteral("Things");
        s.hint = QStringLiteral("pick some");
        s.id = [](const Item &i) { return QVariant(i.id); };
        s.chip = [](const Item &i) { return i.name; };
        s.picker = &items;
        s.ownerId = owner;
        s.changed = [this](const QList<Item> &list) {
            reported.clear();
            for (const Item &i : list)
                reported << i.id;
            ++changes;
        };
        return s;
    }

    void openFrom(PickerField *field)
    {
        QTest::mouseClick(field->addButton(), Qt::LeftButton);
        MvTest::spin(std::chrono::milliseconds(5));
        view = window->findChild<PickerView *>();
        if (view)
            settle(5);
    }

    void submit()
    {
        QTest::mouseClick(view->submitButton(), Qt::LeftButton);
        MvTest::spin(std::chrono::milliseconds(30));
    }

    QList<qint64> reported;
    int changes = 0;
};

// A field is a white box on the form whatever name the form gives it (forms name their fields to
// find them), so that a many-record field's empty chip area reads as the field's own and not as a
// gap between rows of a grey form.
TEST_F(PickerFieldTest, ItsWhiteBoxStaysWhenAFormNamesIt)
{
    QWidget form;
    form.setStyleSheet(Theme::styleSheet());
    QPalette grey = form.palette();
    grey.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    form.setPalette(grey);
    form.setAutoFillBackground(true);
    form.resize(420, 160);
    for (const char *name : {"PickerField", "presetProxy"}) {
        SCOPED_TRACE(name);
        auto *field = new PickerField(false, QStringLiteral("Preset"), QStringLiteral("hint"), &form);
        field->setChipHeight(80);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(0, 0, 400, 130);
        field->show();
        form.show();
        MvTest::spin(std::chrono::milliseconds(5));
        const QImage shot = form.grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(3, 3)).rgb(), QColor(Qt::white).rgb()) << "inside the field's margin";
        EXPECT_EQ(QColor(shot.pixel(410, 150)).rgb(), grey.color(QPalette::Window).rgb()) << "the form beside it";
        delete field;
    }
}

// A field without a label gives the label's room and its spacing to what follows: its head starts
// at the field's margin, in both kinds, and a label given later takes its place again.
TEST_F(PickerFieldTest, AFieldWithoutALabelStartsItsHeadAtTheMargin)
{
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "single" : "many");
        PickerField field(single, QString(), QStringLiteral("choose"));
        field.resize(400, 120);
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
        const auto headStart = [&] {
            QCoreApplication::processEvents();
            return field.hintLabel()->geometry().left();
        };
        if (!single)
            EXPECT_EQ(headStart(), 8) << "the hint starts at the margin";
        const int bare = headStart();
        field.setTexts(QStringLiteral("Preset"), QStringLiteral("choose"));
        EXPECT_GT(headStart(), bare) << "a label stands before it again";
        field.setTexts(QString(), QStringLiteral("choose"));
        EXPECT_EQ(headStart(), bare);
    }
}

// A many-record field whose chip area has a fixed height keeps to the height it shows in a column
// with room to spare, few chips or many; the room stays below it.
TEST_F(PickerFieldTest, AFixedChipAreaKeepsTheFieldAsHighAsItShows)
{
    QWidget form;
    auto *column = new QVBoxLayout(&form);
    QList<PickerField *> fields;
    for (const int height : {80, 120}) {
        auto *field = new PickerField(false, QStringLiteral("Preset"), QStringLiteral("can be left empty"), &form);
        field->setChipHeight(height);
        column->addWidget(field);
        fields << field;
    }
    form.resize(400, 900);
    form.show();
    for (const int chips : {0, 3, 40}) {
        SCOPED_TRACE(chips);
        QStringList texts;
        for (int i = 0; i < chips; ++i)
            texts << QStringLiteral("Proxy %1").arg(i);
        for (PickerField *field : fields)
            field->setChips(texts);
        MvTest::spin(std::chrono::milliseconds(5));
        for (PickerField *field : fields) {
            EXPECT_EQ(field->height(), field->sizeHint().height());
            EXPECT_LT(field->height(), 300) << "the column's room is not the field's";
        }
        EXPECT_EQ(fields.at(0)->chipView()->height(), 80);
        EXPECT_EQ(fields.at(1)->chipView()->height(), 120);
    }
}

TEST_F(PickerFieldTest, ManyRecordsMergeByIdAndChipsDelete)
{
    PickerFieldSpec<Item> s = spec(false, 0);
    s.initial = {item(1), item(2)};
    PickerField *field = pickerField(s, window.get());
    field->show();
    EXPECT_EQ(field->chips(), (QStringList{QStringLiteral("Item 1"), QStringLiteral("Item 2")}));
    openFrom(field);
    EXPECT_EQ(view, nullptr) << "no company, no picker";
    EXPECT_EQ(toast(), S::a94());

    s.ownerId = 1001;
    field = pickerField(s, window.get());
    field->show();
    EXPECT_EQ(field->height(), 90);
    // Two chips stand whole, side by side, in the field's room.
    QListView *chips = field->chipView();
    ASSERT_TRUE(MvTest::waitUntil([&] {
        for (int i = 0; i < 2; ++i)
            if (!chips->viewport()->rect().contains(chips->visualRect(chips->model()->index(i, 0))))
                return false;
        return true;
    })) << "both chips whole";
    openFrom(field);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(ticked(0) && ticked(1)) << "the held records open ticked";
    tap(1); // unticks 2: it stays in the field
    tap(4); // 5
    tap(2); // 3
    submit();
    EXPECT_EQ(reported, (QList<qint64>{1, 2, 5, 3}));
    EXPECT_EQ(field->chips().size(), 4);
    EXPECT_EQ(field->height(), PickRules::fieldHeight(4));

    ASSERT_FALSE(field->deleteRect(0).isEmpty());
    QTest::mouseClick(field->chipView()->viewport(), Qt::LeftButton, {}, field->deleteRect(0).center());
    MvTest::spin(std::chrono::milliseconds(5));
    EXPECT_EQ(reported, (QList<qint64>{2, 5, 3}));
    EXPECT_EQ(field->chips().first(), QStringLiteral("Item 2"));

    // An answer with nothing new still reports the list; a dismissed picker reports nothing.
    const int before = changes;
    openFrom(field);
    submit();
    EXPECT_EQ(changes, before + 1);
    openFrom(field);
    QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(30));
    EXPECT_EQ(changes, before + 1);
}

// A chip's name comes from outside (a device's, an account's): its tool tip shows it as written,
// never as markup, in the painted chips and in a one-record field's chip alike.
TEST_F(PickerFieldTest, ChipTipsShowNamesAsWritten)
{
    const QString name = QStringLiteral("<b style=\"color:red\">Shop</b>");
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        PickerFieldSpec<Item> s = spec(single, 1001);
        Item one = item(1);
        one.name = name;
        s.initial = single ? QList<Item>{one} : QList<Item>{one, item(2)};
        PickerField *field = pickerField(s, window.get());
        field->show();
        QString tip;
        if (QListView *chips = field->chipView(); chips && !single)
            tip = chips->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        for (const QWidget *chip : field->findChildren<QWidget *>())
            if (single && chip->toolTip().contains(QStringLiteral("Shop")))
                tip = chip->toolTip();
        EXPECT_EQ(MvTest::tipText(tip), name);
    }
}

// A field may give its chips round pictures (an account's avatar): each chip draws its own at its
// head, a person mark while it has none, and a picture that comes later replaces the mark in place.
// A field that gives none draws no picture.
TEST_F(PickerFieldTest, ChipsDrawTheirPicturesAndTakeOnesThatComeLater)
{
    const auto solid = [](QColor colour) {
        QPixmap pixmap(40, 40);
        pixmap.fill(colour);
        return pixmap;
    };
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        QHash<qint64, QPixmap> pictures{{1, solid(Qt::red)}};
        PickerFieldSpec<Item> s = spec(single, 1001);
        s.initial = single ? QList<Item>{item(2)} : QList<Item>{item(1), item(2)};
        s.picture = [&pictures](const Item &i) { return pictures.value(i.id); };
        PickerField *field = pickerField(s, window.get());
        field->resize(380, field->height());
        field->show();
        // The colour at the middle of each chip's picture, as drawn.
        const auto drawn = [&] {
            QList<QRgb> centres;
            if (single) {
                for (QWidget *picture : field->findChildren<QWidget *>(QStringLiteral("ChipPicture")))
                    centres << picture->grab().toImage().pixel(picture->rect().center());
                return centres;
            }
            const QImage shot = field->chipView()->viewport()->grab().toImage();
            for (int i = 0; i < field->chips().size(); ++i)
                centres << shot.pixel(field->pictureRect(i).center());
            return centres;
        };
        const int last = int(field->chips().size()) - 1;
        ASSERT_EQ(drawn().size(), field->chips().size()) << "every chip has its picture";
        if (!single)
            EXPECT_EQ(drawn().at(0), QColor(Qt::red).rgb());
        EXPECT_NE(drawn().at(last), QColor(Qt::blue).rgb()) << "the person mark while the picture is on its way";
        EXPECT_TRUE(field->pictures().at(last).isNull());

        pictures.insert(2, solid(Qt::blue));
        field->refreshPictures();
        EXPECT_EQ(field->chips().size(), last + 1) << "the chips stay";
        EXPECT_EQ(drawn().at(last), QColor(Qt::blue).rgb());
        if (!single) {
            EXPECT_EQ(drawn().at(0), QColor(Qt::red).rgb());
            EXPECT_LT(field->pictureRect(1).right(), field->deleteRect(1).left()) << "the delete mark stays at the end";
            EXPECT_GT(field->pictureRect(1).height(), 20) << "about as high as the chip";
        }

        PickerField *plain = pickerField(spec(single, 1001), window.get());
        plain->show();
        EXPECT_TRUE(plain->pictures().isEmpty());
        EXPECT_TRUE(plain->findChildren<QWidget *>(QStringLiteral("ChipPicture")).isEmpty());
        EXPECT_TRUE(plain->pictureRect(0).isEmpty());
    }
}

TEST_F(PickerFieldTest, OneRecordTakesOnlyAOneRecordAnswer)
{
    PickerField *field = pickerField(spec(true, std::nullopt), window.get());
    field->show();
    EXPECT_TRUE(field->chips().isEmpty());
    EXPECT_FALSE(field->hintLabel()->isHidden());
    openFrom(field);
    ASSERT_NE(view, nullptr);
    submit(); // nothing ticked: the field keeps its value and reports nothing
    EXPECT_EQ(changes, 0);
    openFrom(field);
    tap(3);
    submit();
    EXPECT_EQ(reported, (QList<qint64>{4}));
    EXPECT_EQ(field->chips(), (QStringList{QStringLiteral("Item 4")}));
    EXPECT_TRUE(field->hintLabel()->isHidden());
    EXPECT_EQ(field->hintBelow()->text(), QStringLiteral("   pick some"));
    EXPECT_FALSE(field->hintBelow()->isHidden());

    QTest::mouseClick(field->deleteButtons().at(0), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(5));
    EXPECT_TRUE(reported.isEmpty()) << "a deleted chip reports nothing chosen";
    EXPECT_FALSE(field->hintLabel()->isHidden());
}

} // namespace
