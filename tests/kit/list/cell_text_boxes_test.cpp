// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cell_table_fixture.h"
#include "generated/l10n.h"
#include "kit/list/cell_text_boxes.h"
#include "toast_log.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using MvTest::spin;
using MvTest::waitUntil;

namespace {

struct BoxRow : SelectModel
{
    int id = 0;
    QString text;
};

class CellTextBoxesTest : public MvTest::CellTableTest<BoxRow>
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        rows = {BoxRow{{}, 1, QStringLiteral("one short line")},
                BoxRow{{}, 2, QStringLiteral("step %1 of the robot; ").repeated(30)},
                BoxRow{{}, 3, {}}};
        showTable({Cols::id(&BoxRow::id), Cols::boxedText(&S::content, &BoxRow::text, 200)});
    }

    CellTextBoxes *boxes() const { return table->textBoxes(); }
    QRect box(int row) const
    {
        return CellTextBoxes::boxRect(table->view()->visualRect(cell(row)), CellTextBoxes::boxWidth(cell(row)));
    }
    int offset(int row) const { return boxes()->offset(cell(row)); }
    QImage shown(int row) const { return viewport()->grab(box(row)).toImage(); }
};

// A long text wraps within its box, no wider than the column asks and inside the row, and scrolls
// upright inside it: a notch of the wheel scrolls a line, never past either end, where the wheel
// is the table's again; a drag scrolls it and ticks no row, while a tap ticks the row as any cell
// does. The place is kept while the rows stay (a change of language) and starts over with a new
// page. A text that fits takes no wheel.
TEST_F(CellTextBoxesTest, ALongTextWrapsInItsBoxAndScrollsInside)
{
    EXPECT_EQ(CellTextBoxes::boxWidth(model->index(1, 1)), 0) << "the id column has no box";
    EXPECT_LE(box(1).width(), 200);
    EXPECT_TRUE(table->view()->visualRect(cell(1)).contains(box(1)));
    EXPECT_EQ(boxes()->overflow(cell(0)), 0) << "a short line fits";
    const int beyond = boxes()->overflow(cell(1));
    ASSERT_GT(beyond, 3 * box(1).height()) << "the long line is many rows tall";
    EXPECT_EQ(boxes()->textHeight(cell(1)), beyond + box(1).height());

    const int line = QFontMetrics(table->view()->font()).lineSpacing();
    const QImage top = shown(1);
    wheel(box(1).center(), {0, -120});
    EXPECT_EQ(offset(1), line);
    EXPECT_NE(shown(1), top) << "the box shows the lines further down";
    wheel(box(1).center(), {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(offset(1), line) << "a turn with Shift is the table's";
    wheel(box(1).center(), {0, 480});
    EXPECT_EQ(offset(1), 0) << "not above the first line";
    for (int i = 0; i < 200; ++i)
        wheel(box(1).center(), {0, -120});
    EXPECT_EQ(offset(1), beyond) << "not past the last line";
    wheel(box(0).center(), {0, -120});
    EXPECT_EQ(offset(0), 0);

    // A drag downwards brings earlier lines back.
    const QPoint from = box(1).center();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    for (int dy = 5; dy <= 30; dy += 5)
        move(from + QPoint(0, dy), Qt::LeftButton);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, from + QPoint(0, 30));
    EXPECT_EQ(offset(1), beyond - 30);
    EXPECT_FALSE(rows[1].selected) << "a drag ticks no row";
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, box(1).center());
    EXPECT_TRUE(rows[1].selected) << "a tap ticks the row";
    EXPECT_EQ(offset(1), beyond - 30);

    model->retranslate();
    EXPECT_EQ(offset(1), beyond - 30);
    model->reload();
    EXPECT_EQ(offset(1), 0);
}

// A box shows whole lines only, wherever it is scrolled: under the last line that fits, the box is
// bare, and the first line shown is the one nearest to where it stands; scrolled to its end it shows
// the text's last line.
TEST_F(CellTextBoxesTest, ABoxShowsWholeLinesAndReachesTheLast)
{
    const int beyond = boxes()->overflow(cell(1));
    ASSERT_GT(beyond, 0);
    const int lines = boxes()->lineCount(cell(1));
    const int line = QFontMetrics(table->view()->font()).lineSpacing();
    ASSERT_GT(lines, 3);
    ASSERT_GT(box(1).height() % line, line / 4) << "the fixture's row leaves room for part of a line";
    for (const int at : {0, line / 3, line / 2 + 1, beyond - 30, beyond - 1, beyond}) {
        SCOPED_TRACE(at);
        boxes()->scrollTo(cell(1), at);
        const CellTextBoxes::ShownLines seen = boxes()->shownLines(cell(1));
        EXPECT_GE(seen.count, 1);
        EXPECT_LE(seen.height, box(1).height());
        EXPECT_GT(seen.height + line, box(1).height()) << "as many lines as fit";
        if (at == beyond)
            EXPECT_EQ(seen.first + seen.count, lines) << "the last line is reachable";
        else
            EXPECT_LE(std::abs(seen.first * line - offset(1)), line / 2 + 1) << "the line nearest the place";
        // Nothing is painted under the last whole line (the scroll bar at the right aside).
        const QImage image = shown(1);
        const QColor ground = image.pixelColor(0, image.height() - 1);
        for (int y = seen.height + 1; y < image.height(); ++y)
            for (int x = 0; x < image.width() - 8; ++x)
                ASSERT_EQ(image.pixelColor(x, y), ground) << "ink at " << x << "," << y;
    }
    boxes()->scrollTo(cell(1), 0);
    EXPECT_EQ(boxes()->shownLines(cell(1)).first, 0);
    EXPECT_EQ(boxes()->shownLines(cell(0)).count, 1) << "a short line is shown whole";
}

// The box's context menu copies the whole text, as written, and says so; an empty cell has none,
// and a box shows no tip (its text is all there). A text longer than a box lays out shows its
// start and still copies whole.
TEST_F(CellTextBoxesTest, TheMenuCopiesTheWholeText)
{
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    rows[0].text = QStringLiteral("<b>not bold</b> ") + QString(CellTextBoxes::MaxShownLength, QLatin1Char('x'));
    model->reload();
    EXPECT_GT(boxes()->overflow(cell(0)), 0);

    QContextMenuEvent asked(QContextMenuEvent::Mouse, box(0).center(), viewport()->mapToGlobal(box(0).center()));
    QApplication::sendEvent(viewport(), &asked);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QMenu *m : table->view()->findChildren<QMenu *>())
            if (m->isVisible())
                menu = m;
        return menu != nullptr;
    }));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), S::copy());
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), rows[0].text);
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));
    EXPECT_EQ(boxes()->menuFor(cell(2)), nullptr) << "nothing to copy";

    QHelpEvent help(QEvent::ToolTip, box(1).center(), viewport()->mapToGlobal(box(1).center()));
    QApplication::sendEvent(viewport(), &help);
    EXPECT_TRUE(QToolTip::text().isEmpty());
    qApp->removeEventFilter(&toasts);
}

} // namespace
