// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_table_header.h"

#include "kit/theme/theme.h"
#include "sys_row_delegate.h"
#include "sys_table_model.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

// Draws the heading row and keeps a running tally of ticked rows, so a paint can tell whether the
// whole page is ticked without asking the model for each row. setModel wires the model's signals
// to that tally: changed rows go to updateTicks, structural changes to recountTicks. A left press
// on the check section calls toggleAll on the model, whose signals come back here to refresh the
// tally and repaint. The bit array and the counter must change together, as allTicked compares
// only their totals.
SysTableHeader::SysTableHeader(const SysTableStyle *style, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_style(style)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

SysTableModel *SysTableHeader::sysModel() const
{
    return qobject_cast<SysTableModel *>(model());
}

void SysTableHeader::setModel(QAbstractItemModel *model)
{
    // Setting the same model again would connect the signals below a second time.
    if (model == this->model())
        return;
    // Done before the base call, because afterwards model() names the new one and the old could no
    // longer be reached. The lambdas below have this header as context, so they are dropped too.
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    // Counted before the cast is checked: with no model, or one of another type, the tally becomes
    // empty.
    recountTicks();
    auto *sys = sysModel();
    if (!sys)
        return;
    connect(sys, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        // An invalid index has row -1, which updateTicks ignores.
        updateTicks(from.row(), to.row());
        m_rowsAnnounced = true;
    });
    connect(sys, &QAbstractItemModel::modelReset, this, &SysTableHeader::recountTicks);
    connect(sys, &QAbstractItemModel::layoutChanged, this, &SysTableHeader::recountTicks);
    connect(sys, &QAbstractItemModel::rowsInserted, this, &SysTableHeader::recountTicks);
    connect(sys, &QAbstractItemModel::rowsRemoved, this, &SysTableHeader::recountTicks);
    connect(sys, &QAbstractItemModel::rowsMoved, this, &SysTableHeader::recountTicks);
    connect(sys, &SysTableModel::selectionChanged, this, [this] {
        // The model emits dataChanged before selectionChanged, so after a tick the tally is
        // already right and the full count is skipped.
        if (!m_rowsAnnounced)
            recountTicks();
        m_rowsAnnounced = false;
        viewport()->update();
    });
}

void SysTableHeader::recountTicks()
{
    const SysTableModel *sys = sysModel();
    const int rows = sys ? sys->rowCount() : 0;
    m_ticks = QBitArray(rows);
    m_ticked = 0;
    for (int row = 0; row < rows; ++row)
        if (sys->isRowSelected(row)) {
            m_ticks.setBit(row);
            ++m_ticked;
        }
}

void SysTableHeader::updateTicks(int first, int last)
{
    const SysTableModel *sys = sysModel();
    if (!sys || first < 0)
        return;
    // Bits from another row count can't be matched to rows, so everything is counted again.
    if (m_ticks.size() != sys->rowCount()) {
        recountTicks();
        return;
    }
    for (int row = first; row <= last && row < m_ticks.size(); ++row) {
        const bool on = sys->isRowSelected(row);
        // Only a real flip moves the counter, so a row announced twice counts once. With 2 of 3
        // rows ticked, ticking the last makes it 3 and allTicked turns true.
        if (on != m_ticks.testBit(row)) {
            m_ticks.setBit(row, on);
            m_ticked += on ? 1 : -1;
        }
    }
}

bool SysTableHeader::allTicked() const
{
    // An empty page doesn't count as ticked, though 0 equals 0.
    return !m_ticks.isEmpty() && m_ticked == m_ticks.size();
}

QSize SysTableHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(m_style->headingHeight);
    return size;
}

QStringList SysTableHeader::labelLines(const QString &label, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(label) <= width)
        return {label};
    QTextLayout layout(label, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The layout breaks between words, so a single long word may still overrun this width; the
    // check on the head below catches that.
    first.setLineWidth(width);
    layout.endLayout();
    // The length includes the space at the break: if only "Last" of "Last change" fits, the cut is
    // 5 and trimming leaves "Last" and "change".
    const int cut = first.textLength();
    const QString head = label.left(cut).trimmed();
    const QString rest = label.mid(cut).trimmed();
    if (head.isEmpty() || rest.isEmpty() || metrics.horizontalAdvance(head) > width)
        return {metrics.elidedText(label, Qt::ElideRight, width)};
    return {head, metrics.elidedText(rest, Qt::ElideRight, width)};
}

void SysTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, m_style->rowColor);
    painter->setPen(m_style->borderColor);
    if (m_style->border == SysTableStyle::Border::AllLines) {
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        // Other sections get their left line from the right line of the section before.
        if (logicalIndex == 0)
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
    }
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const SysTableModel *sys = sysModel();
    if (sys && sys->isCheckColumn(logicalIndex)) {
        SysRowDelegate::paintCheck(painter, rect, allTicked(), this, sys->rowCount() > 0);
    } else if (model()) {
        // The same bold font is measured in labelLines and painted, or the breaks would not match
        // the drawn text.
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        painter->setPen(Theme::Plain);
        // The cells' text sits inside the style's own text margin as well; the labels line up with it.
        const int inset =
            SysTableStyle::CellPadding + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        const QRect text = rect.adjusted(inset, 0, -inset, 0);
        const auto align =
            Qt::Alignment(model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const QString label = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        painter->drawText(text, int(align), labelLines(label, bold, text.width()).join(QLatin1Char('\n')));
    }
    painter->restore();
}

void SysTableHeader::mousePressEvent(QMouseEvent *event)
{
    SysTableModel *sys = sysModel();
    const int section = logicalIndexAt(event->position().toPoint());
    if (sys && sys->isCheckColumn(section) && event->button() == Qt::LeftButton) {
        sys->toggleAll();
        // Returns without the base handler, so the press has no effect beyond the toggle.
        return;
    }
    QHeaderView::mousePressEvent(event);
}
