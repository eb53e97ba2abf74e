// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/theme.h"
#include "util/text/time_format.h"
#include "view_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <cstdlib>

using MvTest::spin;

namespace {

// A row of the tables under test. The tick comes from the SelectModel base as `selected`, which
// the click tests read back. Records are built by position, so the leading {} in Item{{}, ...}
// fills that base, and moving a field shifts the values given after it.
struct Item : SelectModel
{
    QString name;
    QString code;
    QString url;
    bool active = false;
    // Seconds since the epoch. 0 means no time: the cell then shows "--" and the export writes a
    // null date.
    qint64 at = 0;
};

// One column of each kind; Link cells record what they open.
QList<Column<Item>> columns(QStringList *opened)
{
    // The order here fixes the numbers the tests use, from 0 for the name to 5 for the time.
    // Labels are pointers to functions of S, so a heading is looked up when it is asked for and
    // follows the language in force. The Link column keeps the `opened` pointer, so that list must
    // last as long as the columns do.
    return {
        {.label = &S::name, .value = &Item::name},
        {.label = &S::uuid, .value = &Item::code, .kind = CellKind::CopyText},
        {.label = &S::copyUrl,
         .value = &Item::url,
         .kind = CellKind::Link,
         .open = [opened](const Item &item) { *opened << item.url; }},
        {.label = &S::online, .value = &Item::active, .kind = CellKind::YesNo, .width = ColumnWidth::fixedAt(90)},
        {.label = nullptr,
         .value = &Item::active,
         .kind = CellKind::Icon,
         .width = ColumnWidth::fixedAt(40),
         .look = [](const Item &item, int role) -> QVariant {
             // Answers for two roles alone. With any other role the invalid QVariant leaves the
             // model's own answer standing, which is why this column is still centred by its kind
             // although nothing here speaks of alignment.
             if (role == Qt::DecorationRole)
                 return QIcon();
             return role == Qt::UserRole + 40 ? QVariant(item.active ? 1 : 0) : QVariant();
         }},
        {.label = &S::updateTime, .value = &Item::at, .kind = CellKind::Time, .numeric = true},
    };
}

// Holds the records and one model over them. The model is given pointers to `rows` and `opened`,
// not copies, so a tick made through a table is seen in `rows`, and a test may change a record and
// read the new value through the model.
class ColumnsTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The tests compare some headings with fixed English words, such as "Name", so the
        // language is set before the model is built and does not depend on what ran earlier.
        S::load({QStringLiteral("en"), {}, std::nullopt});
        // The two records take opposite sides of each case: active with a time, and idle with time
        // 0. Between them they give both "yes" and "no", and both a written time and "--".
        rows = {Item{{}, QStringLiteral("first"), QStringLiteral("A-1"), QStringLiteral("https://a.example"), true,
                     1709647629},
                Item{{}, QStringLiteral("second"), QStringLiteral("B-2"), QStringLiteral("https://b.example"), false, 0}};
        // The `true` puts a tick column ahead of the columns given, which is why the tests turn
        // column numbers into view columns with viewColumn().
        model = new SysRowsModel<Item>(&rows, columns(&opened), true, window.get());
    }

    void TearDown() override
    {
        // The loaded language belongs to S, not to the fixture, so a test that switched to Chinese
        // would otherwise hand it on to the next one.
        S::load({QStringLiteral("en"), {}, std::nullopt});
        ViewTest::TearDown();
    }

    // `column` counts in the list of columns(), without the tick. Column 0, the name, stands at
    // view column 1 in this model, and viewColumn() makes that step.
    QVariant at(int row, int column, int role) const { return model->index(row, model->viewColumn(column)).data(role); }

    // A table over the model, shown `width` wide and laid out.
    SysDataTable *shownTable(SysTableModel *shown, int width = 900)
    {
        // The window is the parent and so owns the table. The short spin lets pending layout
        // events run; the tests take cell rectangles from the view right after this and click at
        // their centres.
        auto *table = new SysDataTable(window.get());
        table->setModel(shown);
        table->setGeometry(0, 0, width, 300);
        table->show();
        spin(std::chrono::milliseconds(1));
        return table;
    }

    QList<Item> rows;
    QStringList opened;
    SysRowsModel<Item> *model = nullptr;
};

// Reads the model without a table, so what is checked is the data given to a view, not how it is
// painted. For a flag or a time the display text and the raw value differ: false shows as the word
// for no, and 1709647629 as a formatted time.
TEST_F(ColumnsTest, EachKindShowsItsValueAndKeepsTheRawOne)
{
    struct Case
    {
        const char *name;
        int row, column, role;
        QVariant expected;
    };
    // An expected QVariant() is an invalid value, not an empty text, so the icon column must give
    // nothing at all for display. Alignments are cast to int to compare them as plain numbers.
    const Case cases[] = {
        {"text", 0, 0, Qt::DisplayRole, QStringLiteral("first")},
        {"text raw", 0, 0, SysTableModel::RawRole, QStringLiteral("first")},
        {"copy text", 0, 1, Qt::DisplayRole, QStringLiteral("A-1")},
        {"copy text hint", 0, 1, Qt::ToolTipRole, S::copy()},
        {"copy text colour", 0, 1, Qt::ForegroundRole, Theme::Primary},
        {"link colour", 0, 2, Qt::ForegroundRole, Theme::Primary},
        {"yes", 0, 3, Qt::DisplayRole, S::yes()},
        {"no", 1, 3, Qt::DisplayRole, S::no()},
        {"flag raw", 1, 3, SysTableModel::RawRole, false},
        {"yes/no centred", 0, 3, Qt::TextAlignmentRole, int(Qt::AlignCenter)},
        {"icon has no text", 0, 4, Qt::DisplayRole, QVariant()},
        {"icon's own role", 0, 4, Qt::UserRole + 40, 1},
        {"icon centred", 0, 4, Qt::TextAlignmentRole, int(Qt::AlignCenter)},
        {"time", 0, 5, Qt::DisplayRole, Tools::timestampToStr(1709647629)},
        {"no time", 1, 5, Qt::DisplayRole, QStringLiteral("--")},
        {"time raw sorts by the number", 0, 5, SysTableModel::RawRole, qint64(1709647629)},
        {"numbers right-aligned", 0, 5, Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter)},
    };
    // The trace names the failing case, and EXPECT rather than ASSERT lets the remaining cases run
    // after a failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(at(c.row, c.column, c.role), c.expected);
    }
    EXPECT_EQ(model->headerData(model->viewColumn(3), Qt::Horizontal, Qt::TextAlignmentRole), int(Qt::AlignCenter))
        << "the heading of centred cells is centred";
    EXPECT_EQ(model->columns().at(3).fixedWidth, 90);
    EXPECT_EQ(model->columns().at(5).kind, CellKind::Time);
}

// The same model is read before and after the switch, with no rebuilding of its columns. The
// signals are checked straight after the load with no wait between, so the model has to announce
// the change during the load itself, once for the headings and once for the cells.
TEST_F(ColumnsTest, HeadingsAndCellsFollowALanguageSwitch)
{
    const auto heading = [&](int column) {
        return model->headerData(model->viewColumn(column), Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(heading(0), QStringLiteral("Name"));
    EXPECT_EQ(heading(4), QString()) << "a column without a heading";
    // The spies start after the first readings and just before the switch, so the counts of 1
    // belong to the switch.
    QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy cells(model, &QAbstractItemModel::dataChanged);

    S::load({QStringLiteral("zh"), {}, QStringLiteral("CN")});
    EXPECT_EQ(heading(0), QStringLiteral("名称"));
    EXPECT_EQ(heading(1), QStringLiteral("设备标记"));
    EXPECT_EQ(at(0, 3, Qt::DisplayRole), QStringLiteral("是"));
    EXPECT_EQ(headers.size(), 1) << "views repaint the heading";
    EXPECT_EQ(cells.size(), 1) << "and the cells";
}

TEST_F(ColumnsTest, ClicksCopyOpenOrTick)
{
    SysDataTable *table = shownTable(model, 800);
    // visualRect() answers in the viewport's coordinates, so the click has to go to the viewport
    // and not to the view around it.
    const auto click = [&](int row, int column) {
        const QRect cell = table->view()->visualRect(model->index(row, model->viewColumn(column)));
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, cell.center());
    };

    // Emptied first, so that the text found afterwards can come from the click alone.
    QGuiApplication::clipboard()->clear();
    click(1, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("B-2"));
    EXPECT_FALSE(rows[1].selected) << "copying does not tick";
    click(0, 2);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://a.example")});
    EXPECT_FALSE(rows[0].selected) << "opening does not tick";
    // The plain text cell comes last for row 0: the tick it sets would hide whether the click on
    // the link had ticked the row as well.
    click(0, 0);
    EXPECT_TRUE(rows[0].selected);
}

// A cell's painted button is the cell's second action: a copy button copies what it makes of the
// record (never an empty text), another button does the column's press; neither ticks the row,
// while a tap on the cell's text beside it still does what the cell does.
TEST_F(ColumnsTest, PaintedCellButtonsCopyOrPressWithoutTicking)
{
    QStringList pressed;
    // The copy text is taken from the code while the cell shows the name. A tap on row 0 must
    // therefore give "A-1"; copying the shown text would give "first" and fail.
    QList<Column<Item>> own{
        {.label = &S::name,
         .value = &Item::name,
         .copy = Column<Item>::Copy{.text = [](const Item &item) { return item.code; }, .label = &S::copyUrl}},
        {.label = &S::uuid,
         .value = &Item::code,
         .buttons = {Column<Item>::Button{.press = [&pressed](const Item &item) { pressed << item.name; },
                                          .mark = Icons::Fa::Envelope,
                                          .tip = &S::message}}},
        {.label = &S::copyUrl, .value = &Item::url},
    };
    // Gives row 1 nothing to copy. The name stays, so its cell still shows a text beside the
    // button.
    rows[1].code.clear();
    // A second model over the fixture's own records. Ticks are kept in the records, so the checks
    // on `rows` hold for this model too.
    auto *buttons = new SysRowsModel<Item>(&rows, own, true, window.get());
    SysDataTable *table = shownTable(buttons);
    const auto index = [&](int row, int column) { return buttons->index(row, buttons->viewColumn(column)); };
    // Finds the button from the cell's rectangle and the width the cell reserves at its right
    // under TrailRole. This suits cells with a single button; the later tests with several buttons
    // use buttonRects().
    const auto tapButton = [&](int row, int column) {
        const QRect button = SysRowDelegate::copyButton(table->view()->visualRect(index(row, column)),
                                                        index(row, column).data(SysTableModel::TrailRole).toInt());
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, button.center());
    };

    // ButtonRole carries ready-made values for the painter and the click: the label already in the
    // current language and, for a copy button, the text worked out from this record.
    const CellButton copy = index(0, 0).data(SysTableModel::ButtonRole).value<CellButtons>().value(0);
    EXPECT_TRUE(copy.copies);
    EXPECT_EQ(copy.label, S::copyUrl());
    EXPECT_EQ(copy.copied, QStringLiteral("A-1"));
    const CellButton message = index(0, 1).data(SysTableModel::ButtonRole).value<CellButtons>().value(0);
    EXPECT_FALSE(message.copies);
    EXPECT_EQ(message.mark, Icons::Fa::Envelope);
    EXPECT_EQ(message.tip, S::message());
    EXPECT_FALSE(index(0, 2).data(SysTableModel::ButtonRole).isValid());
    EXPECT_EQ(index(0, 2).data(SysTableModel::TrailRole).toInt(), 0) << "a cell without a button keeps its width";
    EXPECT_GT(index(0, 0).data(SysTableModel::TrailRole).toInt(), index(0, 1).data(SysTableModel::TrailRole).toInt())
        << "a label widens the button";

    // A known text makes both outcomes visible. The first tap must replace "before" with "A-1";
    // the second, on the record with no code, must leave "A-1" in place and not clear it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    tapButton(0, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A-1"));
    tapButton(1, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A-1")) << "an empty text is not copied";
    tapButton(1, 1);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("second")});
    for (const Item &row : rows)
        EXPECT_FALSE(row.selected) << "a button does not tick its row";

    // The cell's own text, left of the button, still ticks the row.
    const QRect name = table->view()->visualRect(index(0, 1));
    // Twelve pixels in from the left edge lies on the text and clear of the button, which stands
    // at the right end of the cell.
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, QPoint(name.left() + 12, name.center().y()));
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(pressed.size(), 1);
}

// A cell carries its copy button and its other buttons side by side at its right, in that order:
// each tap is that button's own (the copy copies, each press gets the record), none ticks the row,
// each button shows its own tip, and the cell's text keeps clear of them all.
TEST_F(ColumnsTest, ACellCarriesItsCopyAndItsButtonsSideBySide)
{
    QStringList pressed;
    // The first column is a link with a tip of its own, a copy without label or tip, and two more
    // buttons. A tap can thus open, copy or press, and the prefixes "open", "message" and "task"
    // in `pressed` tell which function ran.
    QList<Column<Item>> own{
        {.label = &S::name,
         .value = &Item::name,
         .kind = CellKind::Link,
         .look = [](const Item &item, int role) { return role == Qt::ToolTipRole ? QVariant(item.url) : QVariant(); },
         .open = [&pressed](const Item &item) { pressed << QStringLiteral("open ") + item.name; },
         .copy = Column<Item>::Copy{.text = [](const Item &item) { return item.url; }},
         .buttons = {Column<Item>::Button{.press = [&pressed](const Item &item) { pressed << QStringLiteral("message ") + item.name; },
                                          .mark = Icons::Fa::Envelope,
                                          .tip = &S::message},
                     Column<Item>::Button{.press = [&pressed](const Item &item) { pressed << QStringLiteral("task ") + item.name; },
                                          .label = &S::followsCollect}}},
        {.label = &S::uuid, .value = &Item::code, .width = ColumnWidth::fixedAt(120)},
    };
    auto *cells = new SysRowsModel<Item>(&rows, own, true, window.get());
    SysDataTable *table = shownTable(cells);
    const QModelIndex cell = cells->index(0, cells->viewColumn(0));
    const QRect rect = table->view()->visualRect(cell);

    const CellButtons buttons = SysRowDelegate::buttonsOf(cell);
    // An ASSERT, since the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[0].copies);
    // The column named no mark for its copy, so the copy icon is the default.
    EXPECT_EQ(buttons[0].mark, Icons::Fa::Copy);
    EXPECT_EQ(buttons[0].copied, QStringLiteral("https://a.example"));
    EXPECT_FALSE(buttons[1].copies);
    EXPECT_EQ(buttons[1].mark, Icons::Fa::Envelope);
    EXPECT_EQ(buttons[2].label, S::followsCollect());
    const QList<QRect> places = SysRowDelegate::buttonRects(rect, buttons);
    ASSERT_EQ(places.size(), 3);
    EXPECT_EQ(cell.data(SysTableModel::TrailRole).toInt(), buttons[0].width + buttons[1].width + buttons[2].width)
        << "the text keeps clear of every button";
    // QRect::right() is the last pixel inside, hence the + 1. If the cell ended at 299, the
    // padding were 8 and the buttons 60 wide together, they would fill 232 to 291: 299 - 8 - 60 +
    // 1 = 232. The same rule puts each next button at right() + 1.
    EXPECT_EQ(places[0].left(), rect.right() - SysTableStyle::CellPadding - cell.data(SysTableModel::TrailRole).toInt() + 1);
    EXPECT_EQ(places[1].left(), places[0].right() + 1);
    EXPECT_EQ(places[2].left(), places[1].right() + 1);
    EXPECT_EQ(places[2].right(), rect.right() - SysTableStyle::CellPadding) << "the last ends at the cell's padding";
    EXPECT_GT(places[2].width(), places[1].width()) << "a label widens its button";

    // Works out the places again for the row tapped, since `places` holds those of row 0. `which`
    // counts the buttons as painted, so 0 is the copy, 1 the message and 2 the task.
    const auto tap = [&](int row, int which) {
        const QModelIndex at = cells->index(row, cells->viewColumn(0));
        const QRect place = SysRowDelegate::buttonRects(table->view()->visualRect(at), SysRowDelegate::buttonsOf(at)).at(which);
        QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, place.center());
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    tap(1, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://b.example"));
    EXPECT_TRUE(pressed.isEmpty()) << "the copy presses nothing else";
    tap(1, 1);
    tap(0, 2);
    EXPECT_EQ(pressed, (QStringList{QStringLiteral("message second"), QStringLiteral("task first")}));
    // Still the address copied from row 1: the two presses in between have not touched the
    // clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://b.example"));
    for (const Item &row : rows)
        EXPECT_FALSE(row.selected) << "no button ticks its row";

    // Each button shows its own tip; the copy icon, which has none, the cell's.
    const auto tipAt = [&](const QPoint &at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, table->view()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->view()->viewport(), &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    };
    EXPECT_EQ(tipAt(places[0].center()), QStringLiteral("https://a.example"));
    EXPECT_EQ(tipAt(places[1].center()), S::message());

    // The text left of the buttons opens the cell's link.
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 12, rect.center().y()));
    // The link's open function adds to the same list as the buttons, so the last entry shows that
    // this tap reached the cell and not a button.
    EXPECT_EQ(pressed.last(), QStringLiteral("open first"));
    EXPECT_FALSE(rows[0].selected);
}

// A column of buttons alone carries them in its cells' middle, and a button shown for some records
// only is in those records' cells alone: a tap on what a cell shows presses that button (not the
// one hidden before it), ticks no row, and tells the button's tip; a tap on an empty cell ticks.
TEST_F(ColumnsTest, ACentredButtonStandsInTheMiddleOfTheCellsThatShowIt)
{
    QStringList pressed;
    // Makes a press function that writes its word and the record's name. `what` is kept as a bare
    // pointer, so it must be a string literal or something else that outlives the columns.
    const auto press = [&pressed](const char *what) {
        return [&pressed, what](const Item &item) { pressed << QString::fromLatin1(what) + u' ' + item.name; };
    };
    // The two conditions are opposites, so in the third column each record shows exactly one of
    // the two buttons: row 0 the "active" one, row 1 the "idle" one.
    const auto active = [](const Item &item) { return item.active; };
    const auto idle = [](const Item &item) { return !item.active; };
    QList<Column<Item>> own{
        {.label = &S::name, .value = &Item::name},
        {.label = &S::message,
         .value = [](const Item &) { return QVariant(QString()); },
         .width = ColumnWidth::fixedAt(110),
         .buttons = {Column<Item>::Button{.press = press("message"),
                                          .mark = Icons::Fa::Envelope,
                                          .tip = &S::message,
                                          .shown = active,
                                          .centred = true}}},
        {.label = &S::uuid,
         .value = &Item::code,
         .buttons = {Column<Item>::Button{.press = press("active"), .label = &S::online, .shown = active},
                     Column<Item>::Button{.press = press("idle"), .mark = Icons::Fa::Copy, .shown = idle}}},
    };
    auto *cells = new SysRowsModel<Item>(&rows, own, true, window.get());
    SysDataTable *table = shownTable(cells);
    const auto index = [&](int row, int column) { return cells->index(row, cells->viewColumn(column)); };
    const auto places = [&](int row, int column) {
        return SysRowDelegate::buttonRects(table->view()->visualRect(index(row, column)),
                                           SysRowDelegate::buttonsOf(index(row, column)));
    };

    const QRect cell = table->view()->visualRect(index(0, 1));
    // buttonsOf() lists the buttons this record shows, not those the column declares. Positions in
    // it and in buttonRects() therefore count shown buttons.
    const CellButtons shown = SysRowDelegate::buttonsOf(index(0, 1));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].centred);
    EXPECT_EQ(shown[0].mark, Icons::Fa::Envelope);
    EXPECT_TRUE(index(0, 1).data(Qt::DisplayRole).toString().isEmpty());
    const QRect button = places(0, 1).value(0);
    // Centres are whole pixels, so halving an odd or an even width may put the two one pixel
    // apart.
    EXPECT_LE(std::abs(button.center().x() - cell.center().x()), 1) << "in the cell's middle, not at its end";
    EXPECT_TRUE(SysRowDelegate::buttonsOf(index(1, 1)).isEmpty()) << "a record not offered shows an empty cell";
    EXPECT_EQ(places(0, 2).value(0).right(), table->view()->visualRect(index(0, 2)).right() - SysTableStyle::CellPadding)
        << "buttons that are not centred keep to the cell's end";

    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, button.center(), table->view()->viewport()->mapToGlobal(button.center()));
    QApplication::sendEvent(table->view()->viewport(), &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), S::message());
    QToolTip::hideText();

    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, button.center());
    // The second row shows only the button of idle records, the column's second.
    ASSERT_EQ(SysRowDelegate::buttonsOf(index(1, 2)).size(), 1);
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, places(1, 2).value(0).center());
    // "idle second" is the proof that the tap was traced back to the column's own button. Place 0
    // of this cell is the column's second button, and counting declared buttons instead would have
    // run the "active" press.
    EXPECT_EQ(pressed, (QStringList{QStringLiteral("message first"), QStringLiteral("idle second")}));
    for (const Item &row : rows)
        EXPECT_FALSE(row.selected) << "a button does not tick its row";

    // The centre of this cell is where row 0 has its button. The same spot must act as an ordinary
    // cell when the record shows none.
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, table->view()->visualRect(index(1, 1)).center());
    EXPECT_TRUE(rows[1].selected) << "an empty cell is the row's";
    EXPECT_EQ(pressed.size(), 2);
}

// A one-line column keeps a long text on one line, cut with an ellipsis, where a column of the
// table's default wraps the same text within the row; a text with line breaks stays on one line
// too.
TEST_F(ColumnsTest, AOneLineColumnCutsWhereOthersWrap)
{
    // The first two columns show the same value at the same width and differ in `oneLine` alone,
    // so a difference in the painted rows comes from that flag.
    QList<Column<Item>> own{
        {.label = &S::name, .value = &Item::name, .width = ColumnWidth::fixedAt(120), .oneLine = true},
        {.label = &S::uuid, .value = &Item::name, .width = ColumnWidth::fixedAt(120)},
        {.label = &S::copyUrl, .value = &Item::url},
    };
    rows[0].name = QStringLiteral("many short words that never fit one narrow cell");
    // Mixes "\r\n" and single "\n" breaks, two of them in a row, so both forms have to be drawn as
    // spaces in the one-line column.
    rows[1].name = QStringLiteral("one\r\n\ntwo\nthree");
    // No tick column this time, so the column numbers below go to index() directly, without
    // viewColumn().
    auto *cells = new SysRowsModel<Item>(&rows, own, false, window.get());
    auto *table = new SysDataTable(window.get());
    table->setModel(cells);
    // Leaves height for several lines. In a low row the wrapping column could be cut to one line
    // and look like the other.
    table->setRowHeight(80);
    table->setGeometry(0, 0, 900, 300);
    table->show();
    spin(std::chrono::milliseconds(1));
    // The grabbed image is in device pixels while cell rectangles are in logical ones, so
    // coordinates are multiplied by the ratio and the count is divided by it: 24 inked rows at
    // ratio 2 count as 12.
    const QImage shown = table->view()->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    // How many pixel rows of the cell carry the text's ink.
    const auto inkRows = [&](int column, int row = 0) {
        // Trimmed at all four sides to keep what is drawn along the cell's edges out of the count.
        const QRect cell = table->view()->visualRect(cells->index(row, column)).adjusted(2, 2, -3, -3);
        int inked = 0;
        for (int y = int(cell.top() * ratio); y <= int(cell.bottom() * ratio); ++y)
            for (int x = int(cell.left() * ratio); x <= int(cell.right() * ratio); ++x)
                if (qGray(shown.pixel(x, y)) < 140) {
                    // A pixel row counts once, at its first dark pixel, so the result measures the
                    // height of the ink and not its amount. Bare rows between two lines of text
                    // add nothing.
                    ++inked;
                    break;
                }
        return inked / ratio;
    };
    const int line = table->view()->fontMetrics().height();
    EXPECT_GT(inkRows(0), 0);
    EXPECT_LE(inkRows(0), line) << "one line";
    // One line cannot ink more pixel rows than its own height. Two lines ink fewer than twice
    // that, because of the bare rows between them, so the bound lies at one and a half.
    EXPECT_GT(inkRows(1), 1.5 * line) << "wrapped";
    EXPECT_GT(inkRows(0, 1), 0);
    EXPECT_LE(inkRows(0, 1), line) << "its line breaks as spaces";
    EXPECT_GT(inkRows(1, 1), 1.5 * line) << "the other column breaks its lines";
    EXPECT_TRUE(cells->columns().at(0).oneLine);
    EXPECT_FALSE(cells->columns().at(1).oneLine);
}

TEST_F(ColumnsTest, TheExportWritesTheSameColumnsRaw)
{
    // Built from the column list and the records alone, with no model or table. The sheet has the
    // six columns and no tick, and an unnamed column keeps its place with an empty heading.
    const TableSheet sheet = rowsFor(columns(&opened), rows);
    EXPECT_EQ(sheet.header, (QStringList{S::name(), S::uuid(), S::copyUrl(), S::online(), QString(), S::updateTime()}));
    ASSERT_EQ(sheet.rows.size(), 2);
    // Values go out raw: the flag as true and not as the word for yes, the icon column as the flag
    // behind it, and the time as a QDateTime instead of its formatted text.
    EXPECT_EQ(sheet.rows[0],
              (QVariantList{QStringLiteral("first"), QStringLiteral("A-1"), QStringLiteral("https://a.example"), true,
                            true, QDateTime::fromSecsSinceEpoch(1709647629)}));
    EXPECT_TRUE(sheet.rows[1][5].toDateTime().isNull()) << "no time is an empty cell";
}

// The named makers give the columns that repeat the same heading, width, kind and alignment on
// every screen; values come from a member or a function of the record.
TEST_F(ColumnsTest, NamedMakersGiveTheRepeatedColumns)
{
    struct Task : SelectModel
    {
        qint64 id = 0;
        QString remark;
        qint64 status = 0;
        qint64 startAt = 0;
    };
    const auto statusText = [](const Task &t) { return t.status == 2 ? QStringLiteral("stopped") : QStringLiteral("waiting"); };
    QList<Task> tasks{Task{{}, 5001, QStringLiteral("a long remark that does not fit"), 2, 1709647629}};
    // A member pointer tells the compiler the record type; a lambda does not, so those makers are
    // given <Task>. The last text has no width and stretches. Its function keeps the first six
    // characters, so "a long remark ..." shows as "a long".
    const QList<Column<Task>> made{
        Cols::id(&Task::id),
        Cols::text(&S::remark, &Task::remark, 200),
        Cols::longText(&S::remark, &Task::remark, 220),
        Cols::status<Task>(&S::statue, statusText),
        Cols::time(&S::sat, &Task::startAt),
        Cols::text<Task>(&S::name, [](const Task &t) { return t.remark.left(6); }),
    };
    // The window is named as parent, yet the model is deleted at the end of this test. Deleting a
    // child QObject takes it off its parent's list, so the window does not delete it a second
    // time.
    auto *tasksModel = new SysRowsModel<Task>(&tasks, made, true, window.get());
    // The model reads the list above, so it goes before the list does, not with the window.
    const std::unique_ptr<QObject> modelGoesFirst(tasksModel);
    const auto cell = [&](int column, int role) { return tasksModel->index(0, tasksModel->viewColumn(column)).data(role); };
    const auto layout = [&](int column) { return tasksModel->columns().at(column); };
    struct Case
    {
        const char *name;
        int column;
        QString heading;
        // Empty for a column that stretches instead of having a fixed width.
        std::optional<int> width;
        CellKind kind;
        bool numeric;
        QVariant shown;
        QVariant raw;
        QVariant tip;
    };
    // The text and long text columns read the same remark; what sets them apart is that the long
    // one repeats it as a tip. The id shows as the text "5001" but keeps the number 5001 as its
    // raw value.
    const Case cases[] = {
        {"id", 0, QStringLiteral("ID"), 80, CellKind::Text, true, QStringLiteral("5001"), qint64(5001), {}},
        {"text", 1, S::remark(), 200, CellKind::Text, false, QStringLiteral("a long remark that does not fit"),
         QStringLiteral("a long remark that does not fit"), {}},
        {"long text", 2, S::remark(), 220, CellKind::Text, false, QStringLiteral("a long remark that does not fit"),
         QStringLiteral("a long remark that does not fit"), QStringLiteral("a long remark that does not fit")},
        {"status", 3, S::statue(), 120, CellKind::Text, false, QStringLiteral("stopped"), QStringLiteral("stopped"), {}},
        {"time", 4, S::sat(), 210, CellKind::Time, false, Tools::timestampToStr(1709647629), qint64(1709647629), {}},
        {"stretched text", 5, S::name(), std::nullopt, CellKind::Text, false, QStringLiteral("a long"),
         QStringLiteral("a long"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout(c.column).heading(), c.heading);
        EXPECT_EQ(layout(c.column).fixedWidth, c.width);
        EXPECT_EQ(layout(c.column).kind, c.kind);
        EXPECT_EQ(layout(c.column).numeric, c.numeric);
        EXPECT_EQ(cell(c.column, Qt::DisplayRole), c.shown);
        EXPECT_EQ(cell(c.column, SysTableModel::RawRole), c.raw);
        EXPECT_EQ(cell(c.column, Qt::ToolTipRole), c.tip);
    }
    // The record is changed behind the model's back, with no signal. The next read still gives the
    // new value, so the model works cells out from the list at each request and keeps no copy of
    // this text.
    tasks[0].startAt = 0;
    EXPECT_EQ(cell(4, Qt::DisplayRole), QStringLiteral("--")) << "no time";
}

} // namespace
