// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/cell_chips.h"
#include "cell_table_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using MvTest::spin;

namespace {

struct ChipRow : SelectModel
{
    int id = 0;
    QStringList names;
};

class CellChipsTest : public MvTest::CellTableTest<ChipRow>
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        rows = {ChipRow{{}, 1, {QStringLiteral("a"), QStringLiteral("b")}}, ChipRow{{}, 2, {}}};
        for (int k = 1; k <= 8; ++k)
            rows[1].names << QStringLiteral("Homepage link %1").arg(k);
        Column<ChipRow> chips{.label = [] { return QStringLiteral("Links"); },
                              .value = [](const ChipRow &row) { return QVariant(row.names.join(u',')); },
                              .width = ColumnWidth::fixedAt(220)};
        chips.look = [this](const ChipRow &row, int role) -> QVariant {
            if (role != CellChipsRole)
                return {};
            CellChips shown{.chips = {}, .width = 200};
            for (const QString &name : row.names)
                shown.chips << CellChip{name, QStringLiteral("https://links.example/") + name};
            shown.press = [this, id = row.id](int chip) { pressed << std::pair{id, chip}; };
            return QVariant::fromValue(shown);
        };
        showTable({Cols::id(&ChipRow::id), chips});
    }

    CellChips chipsOf(int row) const { return cell(row).data(CellChipsRole).value<CellChips>(); }
    QRect strip(int row) const
    {
        return CellChipStrips::stripRect(table->view()->visualRect(cell(row)), chipsOf(row));
    }
    // Where the chip stands now, its strip scrolled as the view has it.
    QRect chip(int row, int k) const
    {
        return CellChipStrips::chipRects(strip(row), chipsOf(row), table->view()->font(),
                                         table->chipStrips()->offset(cell(row)))
            .at(k);
    }
    int overflow(int row) const
    {
        return CellChipStrips::overflow(strip(row), chipsOf(row), table->view()->font());
    }
    int offset(int row) const { return table->chipStrips()->offset(cell(row)); }

    QList<std::pair<int, int>> pressed;
};

// A tap on a chip is the chip's: it neither ticks the row nor opens the cell; the strip around the
// chips ticks the row as any cell does. The chip under the pointer is hovered, shows the hand and
// its own tip as written.
TEST_F(CellChipsTest, ATapOnAChipIsTheChipsAndElsewhereTicksTheRow)
{
    ASSERT_EQ(chipsOf(0).chips.size(), 2);
    EXPECT_EQ(overflow(0), 0) << "two short chips fit";
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, chip(0, 1).center());
    EXPECT_EQ(pressed, (QList<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(rows[0].selected);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, QPoint(chip(0, 1).right() + 20, chip(0, 1).center().y()));
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_TRUE(rows[0].selected);

    move(chip(0, 0).center(), Qt::NoButton);
    EXPECT_EQ(table->chipStrips()->hovered(cell(0)), 0);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::PointingHandCursor);
    QHelpEvent help(QEvent::ToolTip, chip(0, 0).center(), viewport()->mapToGlobal(chip(0, 0).center()));
    QApplication::sendEvent(viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("https://links.example/a"));
    QToolTip::hideText();
    move(QPoint(chip(0, 1).right() + 20, chip(0, 1).center().y()), Qt::NoButton);
    EXPECT_EQ(table->chipStrips()->hovered(cell(0)), -1);
    EXPECT_NE(viewport()->cursor().shape(), Qt::PointingHandCursor);
}

// A row longer than its strip scrolls inside it: by a sideways wheel or an upright one with Shift,
// never past its ends, and by a drag, which taps no chip and ticks no row. The place is kept while
// the rows stay (a change of language) and starts over with a new page.
TEST_F(CellChipsTest, ALongRowScrollsSidewaysByWheelAndDrag)
{
    ASSERT_EQ(chipsOf(1).chips.size(), 8);
    const int beyond = overflow(1);
    ASSERT_GT(beyond, 120);
    const QPoint inStrip = chip(1, 0).center();
    wheel(inStrip, {0, -120});
    EXPECT_EQ(offset(1), 0) << "an upright wheel scrolls the table, not the strip";
    wheel(inStrip, {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(offset(1), 60);
    wheel(inStrip, {-120, 0});
    EXPECT_EQ(offset(1), 120);
    wheel(inStrip, {240, 0});
    EXPECT_EQ(offset(1), 0) << "not before the first chip";
    for (int i = 0; i < 40; ++i)
        wheel(inStrip, {-120, 0});
    EXPECT_EQ(offset(1), beyond) << "not past the last chip";
    EXPECT_LE(chip(1, 7).right(), strip(1).right());
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, chip(1, 7).center());
    EXPECT_EQ(pressed, (QList<std::pair<int, int>>{{2, 7}}));

    // A drag to the right brings the first chips back.
    const QPoint from = strip(1).center();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= 80; dx += 10)
        move(from + QPoint(dx, 0), Qt::LeftButton);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(80, 0));
    EXPECT_EQ(offset(1), beyond - 80);
    EXPECT_EQ(pressed.size(), 1) << "a drag taps no chip";
    EXPECT_FALSE(rows[1].selected) << "a drag ticks no row";

    model->retranslate();
    EXPECT_EQ(offset(1), beyond - 80);
    model->reload();
    EXPECT_EQ(offset(1), 0);

    // A row that fits takes no wheel of its own.
    wheel(chip(0, 0).center(), {-120, 0});
    EXPECT_EQ(offset(0), 0);
}

} // namespace
