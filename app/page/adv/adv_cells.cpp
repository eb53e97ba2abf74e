// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_cells.h"

#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/widgets/text_lines.h"

#include <QApplication>
#include <QStyle>
#include <QTableView>

namespace AdvCells {
namespace {

class LinesDelegate : public SysRowDelegate
{
public:
    using SysRowDelegate::SysRowDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        SysRowDelegate::initStyleOption(option, index);
        const int lines = index.data(LinesRole).toInt();
        if (lines <= 0 || option->text.isEmpty())
            return;
        // The style keeps a margin on each side of a cell's text.
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
        option->text = fitLines(option->text, option->font, option->rect.width() - 2 * margin, lines);
    }
};

} // namespace

QString fitLines(const QString &text, const QFont &font, int width, int lines)
{
    if (width <= 0 || lines <= 0)
        return text;
    const TextLines::LaidOut laidOut = TextLines::layOut(text, font, width, lines);
    if (laidOut.lines.size() <= lines)
        return text;
    const QString &flat = laidOut.text;
    QStringList shown;
    for (int i = 0; i + 1 < lines; ++i) {
        const int start = laidOut.lines.at(i).start;
        shown << flat.mid(start, laidOut.lines.at(i + 1).start - start).trimmed();
    }
    // The last line shown takes the rest of the text, cut to its width.
    QString rest = flat.mid(laidOut.lines.at(lines - 1).start);
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    shown << QFontMetrics(font).elidedText(rest.trimmed(), Qt::ElideRight, width);
    return shown.join(QChar::LineSeparator);
}

void limitLines(SysDataTable *table)
{
    table->view()->setItemDelegate(new LinesDelegate(&table->tableStyle(), table->view()));
}

} // namespace AdvCells
