// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/page_views.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/sys_table_header.h"
#include "kit/theme/theme.h"
#include "kit/widgets/empty_state.h"
#include "view_fixture.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using MvTest::spin;

namespace {

// Tests the parts that draw and steer a list: the table and its column widths, the heading's
// lines, the sliding cell pictures, the row model and the pager. The plain tests at the start call
// static functions and compare pixel sums or painted pixels. The fixture's tests show a table over
// five rows, where the model works on the test's own list, so a tick made by a click is read
// straight from the row. The last test joins a paging state, a model and a pager with
// bindPageViews and follows a page change through all three.
struct TableRow : SelectModel
{
    int id = 0;
    QString name;
};

QList<SysColumn> threeColumns()
{
    // The flag marks a numeric column and the last value is a fixed width; left empty, the column
    // shares the free width by its size.
    return {{QStringLiteral("Id"), true, SysColumn::Size::Small, {}},
            {QStringLiteral("Name"), false, SysColumn::Size::Medium, {}},
            {QStringLiteral("Note"), false, SysColumn::Size::Large, {}}};
}

QVariant cell(const TableRow &row, int column, int role)
{
    // Roles other than the display text get an empty value, which leaves them to the model and the
    // view.
    if (role != Qt::DisplayRole)
        return {};
    return column == 0 ? QVariant(row.id) : QVariant(row.name);
}

TEST(SysDataTableWidth, MinimumWidth)
{
    QList<SysColumn> sixFixed(6, SysColumn{QStringLiteral("c"), false, SysColumn::Size::Medium, 200});
    // 6 x (200 + 4) = 1224, and 100 on top.
    EXPECT_EQ(SysDataTable::computeMinWidth(sixFixed), 1324);
    // Even with the 100 added, 352 stays under the floor of 600, which a table with no columns
    // gets as well.
    EXPECT_EQ(SysDataTable::computeMinWidth(threeColumns()), 600) << "3 x (80 + 4) = 252";
    EXPECT_EQ(SysDataTable::computeMinWidth({}), 600);
}

// A heading too long for its column goes on two lines, broken where the text may break; only
// what two lines cannot hold is cut.
TEST(SysTableHeading, ALongHeadingTakesTwoLines)
{
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Room for the first word and 4 pixels more, so a second word has to go to the next line.
    const int width = metrics.horizontalAdvance(QStringLiteral("Homepage")) + 4;
    EXPECT_EQ(SysTableHeader::labelLines(QStringLiteral("Homepage"), font, width), QStringList{"Homepage"});
    EXPECT_EQ(SysTableHeader::labelLines(QStringLiteral("Homepage address"), font, width),
              (QStringList{"Homepage", "address"}));
    const QStringList three = SysTableHeader::labelLines(QStringLiteral("Homepage address of the page"), font, width);
    ASSERT_EQ(three.size(), 2);
    EXPECT_EQ(three.at(0), QStringLiteral("Homepage"));
    // Three or more words' worth of text is left for the second line, so that line ends in an
    // ellipsis.
    EXPECT_TRUE(three.at(1).endsWith(QChar(0x2026))) << three.at(1).toStdString();
    const QStringList word = SysTableHeader::labelLines(QStringLiteral("Homepageaddress"), font, width);
    ASSERT_EQ(word.size(), 1) << "one word too long is cut on its one line";
    EXPECT_TRUE(word.at(0).endsWith(QChar(0x2026)));
    // The ellipsis counts as well: a cut line, with its dots, must still fit the column.
    for (const QStringList &lines : {three, word})
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
}

// A carousel's step paints the leaving picture and the coming one side by side, moved across the
// cell and cut at its edges; a tap then is the leaving picture's where it still shows.
TEST(SysRowDelegatePicture, AStepSlidesTheNextPictureInWithinTheCellAndACardStandsBehind)
{
    const auto filled = [](QColor colour) {
        QPixmap pixmap(40, 40);
        pixmap.fill(colour);
        return pixmap;
    };
    CellPicture red{.state = CellPicture::State::Shown, .pixmap = filled(Qt::red), .box = {40, 40}};
    CellPicture moving = red;
    moving.next = std::make_shared<const CellPicture>(
        CellPicture{.state = CellPicture::State::Shown, .pixmap = filled(Qt::blue), .box = {40, 40}});
    // The cell covers x 100 to 199 of a canvas 300 wide, which leaves room on both sides to catch
    // paint that spills over.
    const QRect cell(100, 0, 100, 60);
    const auto paint = [&](const CellPicture &picture) {
        QImage canvas(300, 60, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        SysRowDelegate::paintPicture(&painter, cell, picture);
        return canvas;
    };
    struct Case
    {
        qreal slide;
        int redX;  // where the leaving picture shows
        int blueX; // where the coming one shows (-1: not yet in the cell)
    };
    // At rest a picture 40 wide stands at 130 to 169. Half a step moves both by 50: red to 80 to
    // 119, of which 100 to 119 shows, and blue to 180 to 219, of which 180 to 199 shows. A full
    // step puts blue where red began.
    for (const Case &c : {Case{0, 150, -1}, Case{0.5, 110, 190}, Case{1, -1, 150}}) {
        SCOPED_TRACE(c.slide);
        moving.slide = c.slide;
        const QImage shown = paint(moving);
        if (c.redX >= 0)
            EXPECT_EQ(shown.pixelColor(c.redX, 30), QColor(Qt::red));
        if (c.blueX >= 0)
            EXPECT_EQ(shown.pixelColor(c.blueX, 30), QColor(Qt::blue));
        // 99 and 200 are the first pixels outside the cell, so a cut that is off by one shows up.
        for (int x : {50, 99, 200, 250})
            EXPECT_EQ(shown.pixelColor(x, 30), QColor(Qt::white)) << "nothing outside the cell at " << x;
    }
    moving.slide = 0.5;
    // Red begins at 80 and is cut at the cell's edge: 20 of its 40 pixels are left to tap. Its top
    // is (60 - 40) / 2 = 10.
    EXPECT_EQ(SysRowDelegate::pictureTarget(cell, moving), QRect(100, 10, 20, 40)) << "what is left of the red one";
    EXPECT_EQ(SysRowDelegate::pictureTarget(cell, red), QRect(130, 10, 40, 40));

    // On a card: its ground fills the cell within a margin, the picture stands in its middle; one
    // with nothing to show leaves the card bare and takes no tap.
    CellPicture carded = red;
    carded.card = QColor(Qt::green);
    const QImage onCard = paint(carded);
    EXPECT_EQ(onCard.pixelColor(102, 30), QColor(Qt::white)) << "the margin";
    EXPECT_EQ(onCard.pixelColor(110, 30), QColor(Qt::green));
    EXPECT_EQ(onCard.pixelColor(150, 30), QColor(Qt::red));
    CellPicture bare = carded;
    // The card colour stays set, so what is tested is a card with no picture, not a cell with
    // nothing at all.
    bare.state = CellPicture::State::None;
    bare.pixmap = {};
    EXPECT_EQ(paint(bare).pixelColor(150, 30), QColor(Qt::green));
    EXPECT_TRUE(SysRowDelegate::pictureTarget(cell, bare).isEmpty());
}

TEST(SysDataTableWidth, FlexibleColumnsShareBySize)
{
    QList<SysColumn> columns = threeColumns();
    // The fixed width wins over the size: marked Large, this column still takes no part in the
    // sharing.
    columns << SysColumn{QStringLiteral("Fixed"), false, SysColumn::Size::Large, 100};
    const QList<int> widths = SysDataTable::columnWidths(columns, true, 1000, 600);
    ASSERT_EQ(widths.size(), 5);
    EXPECT_EQ(widths[0], SysTableStyle::CheckColumnWidth);
    EXPECT_EQ(widths[4], 120) << "fixed width plus the 20 between columns";
    int sum = 0;
    for (int w : widths)
        sum += w;
    EXPECT_EQ(sum, 1000) << "the row ends at the view's edge";
    // The 20 between columns is not part of the share and comes off before the ratios are taken.
    // About 764 pixels are shared as 0.67 : 1 : 1.2, so some 178, 266 and 319; the tolerance takes
    // up the rounding to whole pixels.
    const double small = widths[1] - 20, medium = widths[2] - 20, large = widths[3] - 20;
    EXPECT_NEAR(small / medium, 0.67, 0.02);
    EXPECT_NEAR(large / medium, 1.2, 0.02);
    // In a window narrower than the minimum width the columns keep the minimum and scroll.
    int narrow = 0;
    for (int w : SysDataTable::columnWidths(threeColumns(), false, 300, 600))
        narrow += w;
    EXPECT_EQ(narrow, 600);
}

// A small column whose share falls below its least room keeps that room, and the columns beside it
// share what is left: the row still ends at the view's edge, with no sideways scrolling (the
// product picker's seven shared columns).
TEST(SysDataTableWidth, AColumnAtItsLeastLeavesTheRestToTheOthers)
{
    using Size = SysColumn::Size;
    QList<SysColumn> columns;
    for (Size size : {Size::Medium, Size::Large, Size::Small, Size::Medium, Size::Medium, Size::Medium, Size::Medium})
        columns << SysColumn{QStringLiteral("c"), false, size, {}};
    // Both widths put the small column under its least room. At 914, the tick column and 7 x 20
    // between columns leave 718, of which 0.67 parts in 6.87 is about 70; at 968 it is about 75.
    // The least is 80.
    for (int viewport : {914, 968}) {
        SCOPED_TRACE(viewport);
        const QList<int> widths = SysDataTable::columnWidths(columns, true, viewport, 600);
        ASSERT_EQ(widths.size(), 8);
        int sum = 0;
        for (int w : widths)
            sum += w;
        EXPECT_EQ(sum, viewport) << "the row ends at the view's edge";
        // The list of widths starts with the tick column, so the third column, the small one, is
        // at 3.
        EXPECT_EQ(widths[3], SysDataTable::SmallestFlexible + 20) << "the small column keeps its least room";
        EXPECT_GT(widths[2], widths[1]) << "the others still share by size";
    }
}

// A column on a share of the free width keeps its text's least room beside its buttons, in the
// table's least width too; given more room, it takes its share as before.
TEST(SysDataTableWidth, AFlexibleColumnKeepsItsTextBesideItsButtons)
{
    QList<SysColumn> columns = {{QStringLiteral("ID"), true, SysColumn::Size::Medium, 120},
                                {QStringLiteral("Title"), false, SysColumn::Size::Medium, 350},
                                {QStringLiteral("Website"), false, SysColumn::Size::Medium, {}},
                                {QStringLiteral("Time"), false, SysColumn::Size::Medium, 180}};
    EXPECT_EQ(SysDataTable::computeMinWidth(columns), 846) << "124 + 354 + 84 + 184 = 746, and 100";
    // Room kept beside the text for the buttons; it raises the column's least width and with it
    // the table's.
    columns[2].trail = 95;
    const int least = SysDataTable::computeMinWidth(columns);
    EXPECT_EQ(least, 941) << "the button's 95 on top";
    struct Case
    {
        int viewport;
        int website; // the column's width, the 20 between columns included
    };
    // The fixed columns take 140, 370 and 200, and the ticks 56. At the least width of 941 that
    // leaves 175, under the 195 the column needs, so it keeps 195; the 500 case is narrower still.
    // At 1400 it gets all of the 634 left.
    for (const Case &c : {Case{500, 80 + 95 + 20}, Case{least, 80 + 95 + 20}, Case{1400, 1400 - 56 - 140 - 370 - 200}}) {
        SCOPED_TRACE(c.viewport);
        const QList<int> widths = SysDataTable::columnWidths(columns, true, c.viewport, least);
        ASSERT_EQ(widths.size(), 5);
        EXPECT_EQ(widths[3], c.website);
    }
}

class SysTableTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        for (int i = 0; i < 5; ++i)
            rows.append(TableRow{{}, i, QStringLiteral("row %1").arg(i)});
        // The model is given the address of `rows` and works on that list. A changed flag needs
        // nothing more, but after rows are added or removed the test must call reload().
        model = new SysRowsModel<TableRow>(&rows, threeColumns(), &cell, true, window.get());
        table = new SysDataTable(window.get());
        table->setModel(model);
        table->setGeometry(0, 0, 800, 400);
        table->show();
        spin(std::chrono::milliseconds(1));
    }

    // Measured in column 1, a data cell, because column 0 holds the tick box.
    QRect rowRect(int row) const { return table->view()->visualRect(model->index(row, 1)); }

    QList<TableRow> rows;
    SysRowsModel<TableRow> *model = nullptr;
    SysDataTable *table = nullptr;
};

TEST_F(SysTableTest, ATapTicksTheRowAndTheHeadingTicksThePage)
{
    // The click lands on a data cell and not on the box: a tap anywhere in the row ticks it.
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, rowRect(2).center());
    EXPECT_TRUE(rows[2].selected);
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, rowRect(2).center());
    EXPECT_FALSE(rows[2].selected);

    // One row is ticked beforehand, so a heading that merely flipped each row would leave this one
    // unticked.
    rows[1].selected = true;
    auto *header = table->view()->horizontalHeader();
    // 10 pixels into the tick column's heading, at half its height.
    const QPoint checkBox(header->sectionViewportPosition(0) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, checkBox);
    for (const TableRow &row : rows)
        EXPECT_TRUE(row.selected);
    EXPECT_TRUE(model->allSelected());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, checkBox);
    for (const TableRow &row : rows)
        EXPECT_FALSE(row.selected);
    // The box in the table reads the same flag, so it must be empty again too.
    EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
}

TEST_F(SysTableTest, Layout)
{
    EXPECT_EQ(table->view()->horizontalHeader()->height(), 42);
    EXPECT_EQ(rowRect(0).height(), 48);
    table->setRowHeight(60);
    EXPECT_EQ(rowRect(0).height(), 60);
    EXPECT_EQ(table->minWidth(), 600);
    // The alignment may carry a vertical flag as well, so only the right-hand bit is compared.
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight)
        << "numeric columns align right";
    EXPECT_FALSE(table->isShowingEmptyState());
}

// Columns of fixed widths that leave room in the table: the heading's band ends with the last
// column, and the room beyond it, heading included, is the table's white.
TEST_F(SysTableTest, TheHeadingBandEndsWithItsLastColumn)
{
    QWidget host;
    // The colours compared below come from the style sheet, so this host gets it set directly.
    host.setStyleSheet(Theme::styleSheet());
    QList<SysColumn> fixed = threeColumns();
    // Widths of 80, 120 and 160: with the ticks and the gaps they stay well short of the 800 the
    // table has.
    for (int i = 0; i < fixed.size(); ++i)
        fixed[i].fixedWidth = 80 + 40 * i;
    auto *narrow = new SysRowsModel<TableRow>(&rows, fixed, &cell, true, &host);
    auto *shown = new SysDataTable(&host);
    shown->setModel(narrow);
    shown->setGeometry(0, 0, 800, 300);
    host.resize(800, 300);
    host.show();
    spin(std::chrono::milliseconds(20));
    auto *header = shown->view()->horizontalHeader();
    // Section 0 is the tick column, so section 3 is the last of the three data columns.
    const int end = header->sectionViewportPosition(3) + header->sectionSize(3);
    // The pixel read at end + 30 must lie inside the heading, or the colour would mean nothing.
    ASSERT_LT(end + 40, header->width());
    const QImage heading = header->viewport()->grab().toImage();
    const QRgb band = heading.pixel(end - 10, header->height() / 2);
    const QRgb beyond = heading.pixel(end + 30, header->height() / 2);
    const QImage body = shown->view()->viewport()->grab().toImage();
    EXPECT_NE(band, beyond) << "the band stops at the last column";
    // The body is read to the right of the last column, where no cell lies, so this is the bare
    // ground.
    EXPECT_EQ(QColor(beyond).name(), QColor(body.pixel(end + 30, body.height() - 5)).name()) << "the table's own ground";
}

TEST_F(SysTableTest, NoRowsShowsTheLeaf)
{
    rows.clear();
    // The list was emptied behind the model's back; until it is told, the view would go on asking
    // for rows that are gone.
    model->reload();
    EXPECT_TRUE(table->isShowingEmptyState());
    auto *empty = table->findChild<EmptyState *>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text(), QStringLiteral("No content yet"));
    model->toggleAll(); // nothing to tick, nothing breaks
    EXPECT_FALSE(model->allSelected());
}

TEST_F(SysTableTest, ThePagerOfAnEmptyList)
{
    SysPage pager;
    QList<int> asked;
    pager.setOnPage([&](int page) { asked << page; });
    // The arguments are the page, the number of pages and the number of rows, here page 1 of none.
    pager.setPaging(1, 0, 0);
    EXPECT_EQ(pager.totalLabel()->text(), QStringLiteral("Total 0 pieces of data"));
    EXPECT_EQ(pager.jumpButton()->text(), QStringLiteral("1 / 0"));
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_FALSE(pager.nextButton()->isEnabled());
    // Built without a parent, so the test owns the menu and deletes it.
    std::unique_ptr<QMenu> menu(pager.buildJumpMenu(nullptr));
    EXPECT_TRUE(menu->isEmpty());
    pager.firstButton()->click();
    pager.lastButton()->click();
    // With no pages the last page would be 0; both buttons ask for page 1 instead.
    EXPECT_EQ(asked, QList<int>({1, 1})) << "no page 0 is asked for";
    // No handler was set for delete or refresh, and such a button stays hidden. isHidden() is read
    // because the pager itself is not shown, which would make isVisible() false for every button.
    EXPECT_TRUE(pager.deleteButton()->isHidden());
    EXPECT_TRUE(pager.refreshButton()->isHidden());
}

TEST_F(SysTableTest, ThePagerButtons)
{
    SysPage pager;
    QList<int> asked;
    int refreshes = 0, deletes = 0;
    pager.setOnPage([&](int page) { asked << page; });
    pager.setOnRefresh([&] { ++refreshes; });
    pager.setOnDelete([&] { ++deletes; });
    // Setting the handlers was enough to bring the buttons out.
    EXPECT_FALSE(pager.deleteButton()->isHidden());
    EXPECT_FALSE(pager.refreshButton()->isHidden());

    pager.setPaging(1, 3, 120);
    EXPECT_EQ(pager.totalLabel()->text(), QStringLiteral("Total 120 pieces of data"));
    EXPECT_FALSE(pager.previousButton()->isEnabled());
    EXPECT_TRUE(pager.nextButton()->isEnabled());
    pager.firstButton()->click(); // still reloads page 1
    pager.nextButton()->click();
    // A click only asks for a page. The pager goes on showing the old one until it is told of the
    // new, as happens here by hand.
    pager.setPaging(3, 3, 120);
    EXPECT_TRUE(pager.previousButton()->isEnabled());
    EXPECT_FALSE(pager.nextButton()->isEnabled());
    pager.previousButton()->click();
    pager.lastButton()->click(); // still reloads the last page
    // First asks for 1 and next for 2; then, from page 3, previous asks for 2 and last for 3.
    EXPECT_EQ(asked, QList<int>({1, 2, 2, 3}));

    std::unique_ptr<QMenu> menu(pager.buildJumpMenu(nullptr));
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Page 2"));
    // An entry of the jump menu asks through the same handler as the buttons.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(asked.last(), 2);

    pager.refreshButton()->click();
    pager.deleteButton()->click();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(deletes, 1);
}

TEST_F(SysTableTest, BoundToAPagingState)
{
    PageInterface<TableRow> state([](int page, int size, int) -> QCoro::Task<PageAnswer<TableRow>> {
        PageAnswer<TableRow> answer{true, {}, {}, 75};
        // The 75 rows make a page of 50 and a second one with ids 50 to 74.
        for (int id = (page - 1) * size; id < qMin(75, page * size); ++id)
            answer.rows.append(TableRow{{}, id, QString()});
        co_return answer;
    });
    // The model points at the state's own items, so it shows whatever page was loaded last.
    SysRowsModel<TableRow> bound(&state.items, threeColumns(), &cell);
    SysPage pager;
    // After this a load updates both views, and the pager's buttons load pages through the state.
    bindPageViews(state, &bound, &pager);
    MvTest::waitTask(state.loadData(CacheAge::Opening));
    EXPECT_EQ(bound.rowCount(), 50);
    EXPECT_EQ(pager.jumpButton()->text(), QStringLiteral("1 / 2"));
    bound.setRowSelected(3, true);
    EXPECT_TRUE(state.items[3].selected) << "a tick in the table is the record's flag";
    // No one holds the task this click starts, so the test watches the pager's text to learn that
    // the load is done.
    pager.nextButton()->click();
    MvTest::waitUntil([&] { return pager.jumpButton()->text() == QStringLiteral("2 / 2"); }); // the page's load ended
    EXPECT_EQ(bound.rowCount(), 25);
    EXPECT_EQ(pager.jumpButton()->text(), QStringLiteral("2 / 2"));
    EXPECT_FALSE(pager.nextButton()->isEnabled());
}

} // namespace
