// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/form/form_builder.h"
#include "language_switch.h"
#include "kit/widgets/toggle_switch.h"
#include "util/tables/glyph_codes.h"
#include "view_fixture.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>

// Builds forms from field descriptions, works their real widgets with keys, clicks and setters,
// and checks that the widgets, the form's value object and its state tell the same story. A test
// finds an editor by its field id as object name, and the parts around it by the id with a suffix,
// such as _error, _caption or _tile. The fixture shows a form before handing it over, since
// positions, visibility and focus mean little before that. Edits are compared with the applied
// values, the baseline that reset() returns to and apply() moves. The printer here gives readable
// values in failed checks; a JSON document holds an array or an object but no bare value, so 5
// prints as [5].
inline void PrintTo(const QJsonValue &value, std::ostream *os)
{
    *os << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

using MvTest::spin;

// A text is passed as a callable, not as a string. This one serves wherever a test needs some
// caption but does not care which.
const FieldText Caption = [] { return QStringLiteral("Caption"); };

// A field check: an empty result means the value passes, other text is the error to show.
// toString() gives an empty string for a value that is not a string, so a missing value or a
// number fails here too.
QString notEmpty(const QJsonValue &value)
{
    return value.toString().isEmpty() ? QStringLiteral("Required") : QString();
}

// Forms are built as children of the fixture's window, so a test need not delete them. The Form
// passed around is a plain value, and copying it does not copy the widgets.
class FormBuilderTest : public MvTest::ViewTest
{
protected:
    // For tests that need no sections. Values in applied stand for saved ones; a field missing
    // from it starts at its default.
    Form build(QList<FieldSpec> fields, const QJsonObject &applied = {})
    {
        return shown(FormBuilder::build(std::move(fields), applied, window.get()));
    }
    // For tests that set sections or the caption width. The spec is taken by value, so the caller
    // can change its own copy and build again.
    Form build(FormSpec spec, const QJsonObject &applied = {})
    {
        return shown(FormBuilder::build(std::move(spec), applied, window.get()));
    }
    // One fixed size for every form lets positions be compared between two forms, not just within
    // one.
    static Form shown(Form form)
    {
        form.widget->setGeometry(0, 0, 700, 560);
        form.widget->show();
        // Comes after show(), so that pending layout work gets a turn before a test measures
        // anything.
        spin(std::chrono::milliseconds(1));
        return form;
    }
    // Maps to the form's coordinates, because editors may sit in different nested parents where
    // x() alone would not compare. An unknown id gives -1, which differs from 0, the left edge a
    // caption can really have.
    static int leftOf(const Form &form, const char *id)
    {
        auto *w = form.widget->findChild<QWidget *>(QString::fromLatin1(id));
        return w ? w->mapTo(form.widget, QPoint(0, 0)).x() : -1;
    }
};

// Keeps the pointer and not a copy of the characters, so pass a string literal or something else
// that outlives the form.
FieldText text(const char *value)
{
    return [value] { return QString::fromUtf8(value); };
}

// Each kind: its default, an edit through its control, and the value the edit gives.
TEST_F(FormBuilderTest, EveryKindEditsItsValue)
{
    // def is what the form must report before the edit, which is not always what the field
    // description says: a number without a default but with a minimum of 5 reports 5, a text
    // reports an empty string, and a choice reports null.
    struct Case
    {
        const char *name;
        FieldSpec field;
        QJsonValue def;
        // Receives the widget named after the field id, which for compound kinds is a container;
        // those edits look up the inner control themselves.
        std::function<void(QWidget *editor)> edit;
        QJsonValue edited;
    };
    // The captions are all alike, so an option can be told apart just by its position and its
    // value. Positions count from 0 and values from 1: clicking segment 2 gives 3.
    const QList<FieldOption> options = {{1, Caption}, {2, Caption}, {3, Caption}};
    // Each row differs in one thing that could go wrong. The number at its maximum gets an Up key
    // that must change nothing, the real number steps by the spin box's usual 1 from 1.5 to 2.5,
    // and the time range changes its end while its start must stay 09:00.
    const Case cases[] = {
        {"text", {.id = "f", .kind = FieldKind::Text, .def = "abc"}, "abc",
         [](QWidget *w) { QTest::keyClicks(static_cast<QLineEdit *>(w), "de"); }, "abcde"},
        {"multiline", {.id = "f", .kind = FieldKind::MultilineText}, "",
         [](QWidget *w) {
             QTest::keyClicks(w, "a");
             // The line break is sent as a key of its own, as a user would enter it, and must
             // reach the value as a newline character.
             QTest::keyClick(w, Qt::Key_Return);
             QTest::keyClicks(w, "b");
         },
         "a\nb"},
        {"whole number", {.id = "f", .kind = FieldKind::Number, .def = 3, .min = 1, .max = 10}, 3,
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }, 4},
        {"whole number without a default", {.id = "f", .kind = FieldKind::Number, .min = 5, .max = 10}, 5,
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }, 6},
        {"number at its maximum", {.id = "f", .kind = FieldKind::Number, .def = 10, .min = 1, .max = 10}, 10,
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }, 10},
        {"real number", {.id = "f", .kind = FieldKind::Number, .def = 1.5, .max = 5, .decimals = 2}, 1.5,
         [](QWidget *w) { static_cast<QDoubleSpinBox *>(w)->stepUp(); }, 2.5},
        {"switch", {.id = "f", .kind = FieldKind::Switch}, false,
         [](QWidget *w) {
             // Without a switchLook the field must come out as an ordinary check box; the next
             // case asks for the other look.
             EXPECT_EQ(dynamic_cast<ToggleSwitch *>(w), nullptr) << "a check box";
             // Aims near the left edge, where the box is drawn. A check box stretched over the row
             // ignores clicks on the blank space beyond its label, so the middle could miss.
             QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
         },
         true},
        {"switch drawn as a switch",
         {.id = "f", .kind = FieldKind::Switch, .def = true, .switchLook = FieldSpec::SwitchLook::Toggle}, true,
         [](QWidget *w) {
             // A failed ASSERT leaves just this lambda, not the test; the value check after the
             // edit then fails as well, since nothing was clicked.
             ASSERT_NE(dynamic_cast<ToggleSwitch *>(w), nullptr);
             QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
         },
         false},
        {"single choice", {.id = "f", .kind = FieldKind::SingleChoice, .options = options, .def = 2}, 2,
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down); }, 3},
        {"single choice without a default", {.id = "f", .kind = FieldKind::SingleChoice, .options = options},
         QJsonValue(), [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down); }, 1},
        {"segments", {.id = "f", .kind = FieldKind::Segments, .options = options, .def = 1}, 1,
         [](QWidget *w) { QTest::mouseClick(w->findChildren<QAbstractButton *>().at(2), Qt::LeftButton); }, 3},
        {"segments without a default", {.id = "f", .kind = FieldKind::Segments, .options = options}, QJsonValue(),
         [](QWidget *w) { QTest::mouseClick(w->findChildren<QAbstractButton *>().at(1), Qt::LeftButton); }, 2},
        {"multiple choice", {.id = "f", .kind = FieldKind::MultipleChoice, .options = options, .def = QJsonArray{3}},
         QJsonArray{3},
         [](QWidget *w) {
             // Ticks option 1 while 3 is already ticked. The expected value is [1, 3], so the
             // order is not that of the ticking.
             QCheckBox *first = w->findChildren<QCheckBox *>().at(0);
             QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, first->height() / 2));
         },
         QJsonArray{1, 3}},
        {"date and time", {.id = "f", .kind = FieldKind::DateTime, .def = 1699999980}, 1699999980,
         [](QWidget *w) {
             // Moves on by one hour: 1699999980 + 3600 = 1700003580. The start is a whole minute
             // (28333333 × 60), so an editor without seconds loses nothing.
             auto *edit = static_cast<QDateTimeEdit *>(w);
             edit->setDateTime(edit->dateTime().addSecs(3600));
         },
         1700003580},
        {"date and time unset", {.id = "f", .kind = FieldKind::DateTime}, QJsonValue(),
         [](QWidget *w) {
             static_cast<QDateTimeEdit *>(w)->setDateTime(QDateTime::fromSecsSinceEpoch(1699999980));
         },
         1699999980},
        {"time range", {.id = "f", .kind = FieldKind::TimeRange, .def = QJsonArray{"09:00", "18:00"}},
         QJsonArray{"09:00", "18:00"},
         [](QWidget *w) { w->findChild<QTimeEdit *>("end")->setTime(QTime(20, 30)); }, QJsonArray{"09:00", "20:30"}},
        {"file", {.id = "f", .kind = FieldKind::File}, "",
         [](QWidget *w) { QTest::keyClicks(w->findChild<QLineEdit *>(), "/tmp/a.txt"); }, "/tmp/a.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Form form = build({c.field});
        EXPECT_EQ(form.value().value("f"), c.def);
        EXPECT_FALSE(form.state->isDirty());
        // Created after the build, so signals sent while the form was being filled do not count.
        QSignalSpy changed(form.state, &FormState::changed);
        auto *editor = form.widget->findChild<QWidget *>("f");
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        c.edit(editor);
        EXPECT_EQ(form.value().value("f"), c.edited);
        // Dirty means different from the baseline, not touched. The number at its maximum stays 10
        // after the Up key, so it must be neither dirty nor reported as changed.
        EXPECT_EQ(form.state->isDirty(), c.edited != c.def);
        // Asks whether there was a signal, not how many, since one edit may take several key
        // presses: typing "de" changes the text twice.
        EXPECT_EQ(changed.isEmpty(), c.edited == c.def);
        // Each case reuses the id "f" in the same window, so the old form goes before the next is
        // built.
        delete form.widget;
    }
}

TEST_F(FormBuilderTest, AppliedValuesWinOverDefaultsAndUnknownKeysAreCarried)
{
    // Covers three sources at once: name has no applied value and takes its default, count has
    // both and takes 7 over 1, and other has no field at all but must not be lost when the form is
    // read back.
    const Form form = build({{.id = "name", .kind = FieldKind::Text, .def = "x"},
                             {.id = "count", .kind = FieldKind::Number, .def = 1},
                             {.id = "kinds", .kind = FieldKind::MultipleChoice,
                              .options = {{"a", Caption}, {"b", Caption}}}},
                            QJsonObject{{"count", 7}, {"kinds", QJsonArray{"b"}}, {"other", "kept"}});
    EXPECT_EQ(form.value(), (QJsonObject{{"name", "x"}, {"count", 7}, {"kinds", QJsonArray{"b"}}, {"other", "kept"}}));
    EXPECT_EQ(form.widget->findChild<QSpinBox *>("count")->value(), 7);
    const QList<QCheckBox *> ticks = form.widget->findChild<QWidget *>("kinds")->findChildren<QCheckBox *>();
    ASSERT_EQ(ticks.size(), 2);
    EXPECT_FALSE(ticks[0]->isChecked());
    EXPECT_TRUE(ticks[1]->isChecked());
    // The applied 7 is the baseline here, so differing from the default 1 is not an edit.
    EXPECT_FALSE(form.state->isDirty());
}

TEST_F(FormBuilderTest, ValidateShowsOnlyTheFirstErrorUnderItsFieldUntilItIsEdited)
{
    // Both fields start empty and both would fail, which is what makes the order of checking
    // visible.
    const Form form = build({{.id = "a", .labelKey = Caption, .kind = FieldKind::Text, .check = notEmpty},
                             {.id = "b", .labelKey = Caption, .kind = FieldKind::Text, .check = notEmpty}});
    auto *errorA = form.widget->findChild<QLabel *>("a_error");
    auto *errorB = form.widget->findChild<QLabel *>("b_error");
    EXPECT_TRUE(errorA->isHidden());

    EXPECT_FALSE(form.validate());
    EXPECT_FALSE(errorA->isHidden());
    EXPECT_EQ(errorA->text(), QStringLiteral("Required"));
    EXPECT_TRUE(errorB->isHidden()) << "one message at a time";
    // A failed validation also moves the focus to the field at fault, so the user can type at
    // once.
    EXPECT_TRUE(form.widget->findChild<QWidget *>("a")->hasFocus());

    QTest::keyClicks(form.widget->findChild<QLineEdit *>("a"), "x");
    EXPECT_TRUE(errorA->isHidden()) << "an edit takes the field's error away";
    // With "x" in the first field the check passes it and reaches the second, whose error has not
    // been shown until now.
    EXPECT_FALSE(form.validate());
    EXPECT_FALSE(errorB->isHidden());

    QTest::keyClicks(form.widget->findChild<QLineEdit *>("b"), "y");
    EXPECT_TRUE(form.validate());
    EXPECT_TRUE(errorB->isHidden());
}

// A shown error is a text of the interface: it reads in the language switched to, under the same
// field, and a field that showed none is not checked by the switch.
TEST_F(FormBuilderTest, AShownErrorFollowsALanguageSwitch)
{
    // Looks the text up on each call, so running the check again after a switch gives the new
    // wording. A string stored beforehand would stay in the old language.
    const auto complete = [](const QJsonValue &value) { return value.toString().isEmpty() ? S::pifm() : QString(); };
    const Form form = build({{.id = "a", .labelKey = Caption, .kind = FieldKind::Text, .check = complete},
                             {.id = "b", .labelKey = Caption, .kind = FieldKind::Text, .check = complete}});
    auto *errorA = form.widget->findChild<QLabel *>("a_error");
    auto *errorB = form.widget->findChild<QLabel *>("b_error");
    // Puts the first field's error on screen before any switch. The second field is just as empty,
    // so a switch that validated the whole form anew could show its error too.
    ASSERT_FALSE(form.validate());
    MvTest::afterEachSwitch([&] {
        // The expected text is looked up after the switch as well, so this compares with the
        // language now in use.
        EXPECT_EQ(errorA->text(), S::pifm());
        EXPECT_EQ(form.state->error(QStringLiteral("a")), S::pifm());
        EXPECT_FALSE(errorA->isHidden());
        EXPECT_TRUE(errorB->isHidden()) << "still one message at a time";
    });
}

// The date-time field's calendar, a window of its own, writes its names in the interface language.
TEST_F(FormBuilderTest, TheDateTimeCalendarFollowsALanguageSwitch)
{
    const Form form = build({{.id = "at", .labelKey = Caption, .kind = FieldKind::DateTime}});
    auto *edit = form.widget->findChild<QDateTimeEdit *>();
    ASSERT_NE(edit, nullptr);
    // Qt hands out this widget when the editor has its calendar popup turned on, so the check
    // relies on that setting too.
    MvTest::expectLocaleFollowsASwitch(edit->calendarWidget());
}

TEST_F(FormBuilderTest, ResetGoesBackToTheAppliedValueAndApplyMovesIt)
{
    const Form form = build({{.id = "name", .kind = FieldKind::Text, .def = "one"},
                             {.id = "on", .kind = FieldKind::Switch, .def = false}});
    auto *name = form.widget->findChild<QLineEdit *>("name");
    auto *on = form.widget->findChild<QCheckBox *>("on");
    // Typing goes on at the end of the default, giving "onetwo", so that reset has a text and a
    // switch to take back.
    QTest::keyClicks(name, "two");
    on->click();
    EXPECT_TRUE(form.state->isDirty());

    QSignalSpy changed(form.state, &FormState::changed);
    form.state->reset();
    // Two fields go back but listeners hear of it once, so they do not see a half-reset form
    // announced in between.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(form.state->isDirty());
    EXPECT_EQ(name->text(), QStringLiteral("one"));
    EXPECT_FALSE(on->isChecked());

    QTest::keyClicks(name, "!");
    form.state->apply();
    EXPECT_FALSE(form.state->isDirty());
    EXPECT_EQ(form.state->applied().value("name"), QJsonValue("one!"));
    // Takes "one!" back to "one", the field's default. It still counts as an edit, because apply()
    // has made "one!" the baseline.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(form.state->isDirty());
    form.state->reset();
    EXPECT_EQ(name->text(), QStringLiteral("one!"));
}

// Captions short and long, in three sections: every editor starts at one place, the titled
// sections show their titles, and a later section without a title is set off by a rule.
TEST_F(FormBuilderTest, SectionsShareOneAlignedColumn)
{
    FormSpec spec;
    // The first section has neither title nor rule, the second has a title, and the third comes
    // later without one. Their kinds differ too, since editors of different build must still start
    // at the same x.
    spec.sections = {
        {{}, {{.id = "a", .labelKey = text("N"), .kind = FieldKind::Text}}},
        {text("Pacing"),
         {{.id = "b", .labelKey = text("Messages per device per day"), .kind = FieldKind::Number},
          {.id = "c", .labelKey = text("Window"), .kind = FieldKind::TimeRange}}},
        {{}, {{.id = "d", .labelKey = text("Note"), .kind = FieldKind::MultilineText}}},
    };
    const Form form = build(spec);
    const int column = leftOf(form, "a");
    // The column must clear the longest caption in any section. Measuring with that label's own
    // font keeps the check free of the platform's text sizes.
    EXPECT_GT(column, form.widget->findChild<QLabel *>("b_caption")->fontMetrics().horizontalAdvance(
                          QStringLiteral("Messages per device per day")));
    for (const char *id : {"b", "c", "d"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(leftOf(form, id), column);
    }
    const QList<QWidget *> headings = form.widget->findChildren<QWidget *>("FormSection");
    // Three sections give two headings, so index 0 is the second section and index 1 the third.
    ASSERT_EQ(headings.size(), 2) << "the first section has no heading";
    EXPECT_EQ(headings[0]->findChild<QLabel *>()->text(), QStringLiteral("Pacing"));
    EXPECT_EQ(headings[1]->findChild<QLabel *>(), nullptr) << "an untitled later section: a rule only";
    EXPECT_LT(headings[0]->y(), form.widget->findChild<QWidget *>("b")->mapTo(form.widget, QPoint(0, 0)).y());

    // A caption wider than the form allows wraps instead of pushing the editors right.
    spec.captionMaxWidth = 80;
    const Form narrow = build(spec);
    EXPECT_TRUE(narrow.widget->findChild<QLabel *>("b_caption")->wordWrap());
    // The limit turns on wrapping just for captions that need it; "N" fits in 80 pixels and stays
    // on one line.
    EXPECT_FALSE(narrow.widget->findChild<QLabel *>("a_caption")->wordWrap());
    // Allows up to 16 pixels between caption and editor, so editors start at 96 at the latest.
    EXPECT_LE(leftOf(narrow, "b"), 80 + 16);
    EXPECT_EQ(leftOf(narrow, "a"), leftOf(narrow, "b"));

    // A wrapped caption is as wide as its widest line, not as the most it may be: the editors
    // beside it keep the room the wrapping freed, and every line of it still shows.
    FormSpec wrapped;
    wrapped.sections = {{{}, {{.id = "sync", .labelKey = text("Synchronization address"), .kind = FieldKind::Text}}}};
    // Built without a limit, just to read the caption's font, from which a fitting limit can be
    // worked out.
    const Form probe = build(wrapped);
    auto *caption = probe.widget->findChild<QLabel *>("sync_caption");
    const int word = caption->fontMetrics().horizontalAdvance(QStringLiteral("Synchronization"));
    // Wide enough for the longer word but not for both, so the caption must break and leave room
    // unused. With words of 100 and 50 pixels the limit is 125: the whole text needs over 150, the
    // wrapped one just 100.
    const int most = word + caption->fontMetrics().horizontalAdvance(QStringLiteral("address")) / 2;
    wrapped.captionMaxWidth = most;
    const Form loose = build(wrapped);
    caption = loose.widget->findChild<QLabel *>("sync_caption");
    EXPECT_TRUE(caption->wordWrap());
    EXPECT_LT(leftOf(loose, "sync"), most + 16);
    EXPECT_GE(caption->width(), word);
    // The label wraps to more lines as it gets narrower, so its height is checked against the
    // width it really got.
    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width())) << "no line of it is cut";
}

// A hidden row keeps its value, shows nothing, is not checked, and comes back on request.
TEST_F(FormBuilderTest, HiddenRowKeepsItsValueAndIsNotChecked)
{
    // The hidden field holds an empty text that its check refuses, so validate() can pass only by
    // skipping it.
    const Form form = build({{.id = "shown", .labelKey = Caption, .kind = FieldKind::Text, .def = "x"},
                             {.id = "later", .labelKey = Caption, .kind = FieldKind::Text, .check = notEmpty,
                              .hidden = true}},
                            QJsonObject{{"later", ""}});
    auto *editor = form.widget->findChild<QLineEdit *>("later");
    // Asks about visibility relative to the form, so the answer does not depend on the state of
    // the window around it.
    EXPECT_FALSE(editor->isVisibleTo(form.widget));
    EXPECT_FALSE(form.widget->findChild<QLabel *>("later_caption")->isVisibleTo(form.widget));
    EXPECT_TRUE(form.validate()) << "a hidden field is not checked";
    EXPECT_EQ(form.value(), (QJsonObject{{"shown", "x"}, {"later", ""}}));

    form.setHidden("later", false);
    EXPECT_TRUE(editor->isVisibleTo(form.widget));
    // Same value as before; showing the row is all that makes it count.
    EXPECT_FALSE(form.validate());
    EXPECT_EQ(form.state->error("later"), QStringLiteral("Required"));
    form.setHidden("later", true);
    EXPECT_TRUE(form.widget->findChild<QLabel *>("later_error")->isHidden()) << "its error goes with it";
    // A value set from code must reach the editor even while its row is hidden, or the row would
    // come back showing old text.
    form.state->setValue("later", "set while hidden");
    form.setHidden("later", false);
    EXPECT_EQ(editor->text(), QStringLiteral("set while hidden"));
}

// A row on a tile: the tile lies behind its caption and its editor, is as high as the row asks
// at least, and hides with its row. Every row of that form keeps the tile's inset, so captions
// and editors still align; a form without tiles keeps its rows at its edges.
TEST_F(FormBuilderTest, TiledRowsStandOnTheirTileAndKeepTheColumn)
{
    // Three rows: one with a tile, one without to compare the columns, and one whose tile starts
    // hidden with its row.
    const Form form = build({{.id = "on", .labelKey = Caption, .kind = FieldKind::Text, .ground = FieldSpec::Ground::Tile,
                              .height = 45},
                             {.id = "off", .labelKey = Caption, .kind = FieldKind::Text},
                             {.id = "later", .labelKey = Caption, .kind = FieldKind::Switch, .hidden = true,
                              .ground = FieldSpec::Ground::Tile}});
    auto *tile = form.widget->findChild<QFrame *>("on_tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(form.widget->findChild<QWidget *>("off_tile"), nullptr);
    EXPECT_EQ(tile->height(), 45);
    // Both rectangles are brought into the form's coordinates, as the tile and the widgets on it
    // need not share a parent.
    const QRect ground(tile->mapTo(form.widget, QPoint(0, 0)), tile->size());
    for (const char *part : {"on_caption", "on"}) {
        SCOPED_TRACE(part);
        auto *w = form.widget->findChild<QWidget *>(QString::fromLatin1(part));
        const QRect at(w->mapTo(form.widget, QPoint(0, 0)), w->size());
        EXPECT_TRUE(ground.contains(at)) << "within its tile";
        // contains() would accept a widget touching the tile's edge; these two checks ask for
        // space on both sides.
        EXPECT_GT(at.left(), ground.left());
        EXPECT_LT(at.right(), ground.right());
    }
    EXPECT_EQ(leftOf(form, "on_caption"), leftOf(form, "off_caption"));
    EXPECT_EQ(leftOf(form, "on"), leftOf(form, "off"));
    // The row without a tile is moved in as well. The form without tiles below has the same
    // caption at 0, so the inset comes from the tile.
    EXPECT_GT(leftOf(form, "off_caption"), 0);

    auto *hidden = form.widget->findChild<QWidget *>("later_tile");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisibleTo(form.widget));
    form.setHidden("later", false);
    EXPECT_TRUE(hidden->isVisibleTo(form.widget));

    const Form plain = build({{.id = "off", .labelKey = Caption, .kind = FieldKind::Text}});
    EXPECT_EQ(leftOf(plain, "off_caption"), 0);
}

TEST_F(FormBuilderTest, RestoreDefaultsKeepsTheAppliedValueAndUnknownKeys)
{
    const Form form = build({{.id = "n", .kind = FieldKind::Number, .def = 3},
                             {.id = "t", .kind = FieldKind::Text}},
                            QJsonObject{{"n", 8}, {"t", "saved"}, {"other", 1}});
    EXPECT_FALSE(form.state->isDirty());
    form.state->restoreDefaults();
    // The defaults replace 8 with 3, and the text without a default becomes empty. The key without
    // a field stays as it was.
    EXPECT_EQ(form.value(), (QJsonObject{{"n", 3}, {"t", ""}, {"other", 1}}));
    EXPECT_EQ(form.widget->findChild<QSpinBox *>("n")->value(), 3);
    EXPECT_TRUE(form.state->isDirty()) << "the defaults are an edit until applied";
    // Still finds the saved values, because restoring the defaults leaves the baseline alone.
    form.state->reset();
    EXPECT_EQ(form.widget->findChild<QLineEdit *>("t")->text(), QStringLiteral("saved"));
    EXPECT_FALSE(form.state->isDirty());
}

// A row of the screen's own making reports through the form, is shown values set from outside
// but not the ones it reported itself, and a row's hook places controls beside its editor.
TEST_F(FormBuilderTest, CustomRowsAndRowHooks)
{
    // The hooks below write to these locals through references, so they must run only while the
    // test body does.
    int shows = 0;
    QPushButton *twice = nullptr;
    FieldSpec counter{.id = "count", .labelKey = Caption, .kind = FieldKind::Custom, .def = 1};
    // The form calls this to make the row. The row sends its own edits through the callback it is
    // given, and returns its widget with a function that displays a value.
    counter.make = [&shows, &twice](const FormEdit &edit, QWidget *parent) {
        auto *label = new QLabel(parent);
        twice = new QPushButton(QStringLiteral("x2"), parent);
        auto *box = new QWidget(parent);
        auto *row = new QHBoxLayout(box);
        row->addWidget(label);
        row->addWidget(twice);
        // The connection is tied to the row's box, so it ends when the box is deleted. The
        // callback is captured by copy because the argument is gone by the time of a click.
        QObject::connect(twice, &QPushButton::clicked, box, [label, edit] { edit(label->text().toInt() * 2); });
        return FormEditor{box, [label, &shows](const QJsonValue &v) {
                              ++shows;
                              label->setText(QString::number(v.toInt()));
                          }};
    };
    QPushButton *beside = nullptr;
    FieldSpec name{.id = "name", .labelKey = Caption, .kind = FieldKind::Text};
    name.placeholder = text("Who");
    name.note = text("As the customer sees it");
    // Runs with the finished row. The button gets the editor's own parent, so their positions can
    // be compared directly further down.
    name.decorate = [&beside](const FormRow &row) {
        beside = new QPushButton(QStringLiteral("Paste"), row.editor->parentWidget());
        row.line->addWidget(beside);
    };
    // A row with no id and no function to display a value, as for a plain separator. Such a row
    // must not leave an entry under an empty key.
    FieldSpec rule{.kind = FieldKind::Custom, .span = true};
    rule.make = [](const FormEdit &, QWidget *parent) { return FormEditor{new QFrame(parent)}; };

    const Form form = build({counter, rule, name});
    // Building shows the default once.
    EXPECT_EQ(shows, 1);
    twice->click();
    EXPECT_EQ(form.value().value("count"), QJsonValue(2));
    // The label still reads 1 while the value is 2: a custom row that reports an edit must update
    // its own display.
    EXPECT_EQ(shows, 1) << "its own edit is not shown back to it";
    form.state->setValue("count", 5);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(form.widget->findChild<QWidget *>("count")->findChild<QLabel *>()->text(), QStringLiteral("5"));
    EXPECT_FALSE(form.value().contains(QString())) << "a row without an id holds no value";

    auto *line = form.widget->findChild<QLineEdit *>("name");
    EXPECT_EQ(line->placeholderText(), QStringLiteral("Who"));
    ASSERT_NE(beside, nullptr);
    // Centres may differ by up to 3 pixels, as a button and a line edit can differ in height.
    EXPECT_NEAR(beside->geometry().center().y(), line->geometry().center().y(), 3);
    EXPECT_GT(beside->x(), line->x() + line->width() - 1);
    auto *note = form.widget->findChild<QWidget *>("name_cell")->findChild<QLabel *>("Muted");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("As the customer sees it"));
    EXPECT_GT(note->y(), line->y());
}

// A mark stands inside its field, before the text: a leading action in a line, a strip of the
// text's ground beside a text of several lines, which still edits as before.
TEST_F(FormBuilderTest, MarksStandInsideTheirFields)
{
    // Each kind of text field comes once with a mark and once without, so the marked one can be
    // measured against its plain twin.
    const Form form = build(
        {FieldSpec{.id = "place", .labelKey = Caption, .kind = FieldKind::MultilineText, .lines = 3, .mark = {Icons::Fa::Map}},
         FieldSpec{.id = "count", .labelKey = Caption, .kind = FieldKind::Text,
                   .mark = {Icons::Md::Numbers, FieldMark::Face::Material}},
         FieldSpec{.id = "notes", .labelKey = Caption, .kind = FieldKind::MultilineText, .lines = 3},
         FieldSpec{.id = "name", .labelKey = Caption, .kind = FieldKind::Text}});

    auto *place = form.widget->findChild<QPlainTextEdit *>("place");
    auto *notes = form.widget->findChild<QPlainTextEdit *>("notes");
    ASSERT_NE(place, nullptr);
    ASSERT_NE(notes, nullptr);
    auto *mark = place->findChild<QLabel *>("place_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(mark->pixmap().isNull());
    // The text area itself is moved aside, so the mark takes room from it and does not cover the
    // text.
    EXPECT_LE(mark->geometry().right(), place->viewport()->geometry().left()) << "the text starts after the mark";
    EXPECT_GE(mark->geometry().top(), place->contentsRect().top()) << "inside the field's frame";
    EXPECT_EQ(place->height(), notes->height()) << "as high as a text without a mark";
    EXPECT_GT(place->viewport()->x(), notes->viewport()->x());
    EXPECT_EQ(notes->findChild<QLabel *>(), nullptr);
    // A separator-like piece inside the text must come back untouched, as one value.
    place->setPlainText(QStringLiteral("Paris==sep==Rome"));
    EXPECT_EQ(form.value().value("place"), QJsonValue(QStringLiteral("Paris==sep==Rome")));

    auto *count = form.widget->findChild<QLineEdit *>("count");
    ASSERT_NE(count, nullptr);
    // In a single-line field the mark is an action of the line edit and not a label, so it is
    // looked for among the actions.
    ASSERT_EQ(count->actions().size(), 1);
    EXPECT_FALSE(count->actions().first()->icon().isNull());
    EXPECT_TRUE(form.widget->findChild<QLineEdit *>("name")->actions().isEmpty());
}

} // namespace
