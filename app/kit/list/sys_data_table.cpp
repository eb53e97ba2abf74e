// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_data_table.h"

#include "cell_chips.h"
#include "cell_text_boxes.h"
#include "generated/l10n.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/empty_state.h"
#include "sys_row_delegate.h"
#include "sys_table_header.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

double share(SysColumn::Size size)
{
    switch (size) {
    case SysColumn::Size::Small:
        return 0.67;
    case SysColumn::Size::Large:
        return 1.2;
    default:
        return 1.0;
    }
}

constexpr int Spacing = 2 * SysTableStyle::CellPadding;

// A column on a share of the free width is never narrower than this: its text's least room, and
// its buttons beside it.
int leastFlexible(const SysColumn &column)
{
    return SysDataTable::SmallestFlexible + column.trail;
}

} // namespace

SysDataTable::SysDataTable(QWidget *parent)
    : QWidget(parent)
    , m_view(new QTableView(this))
    , m_header(new SysTableHeader(&m_style, m_view))
    , m_delegate(new SysRowDelegate(&m_style, m_view))
    , m_empty(new EmptyState(m_view->viewport()))
{
    auto *layout = BoxLayout::column(this, {});
    layout->addWidget(m_view);

    m_view->setHorizontalHeader(m_header);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(m_style.rowHeight);
    m_view->setItemDelegate(m_delegate);
    m_view->setShowGrid(false);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->setWordWrap(true);
    m_view->viewport()->installEventFilter(this);
    m_view->viewport()->setMouseTracking(true); // the hand over a picture that takes a tap
    // Installed after the table's own filter, so it sees the strips' taps, drags and wheels first.
    m_chips = new CellChipStrips(m_view);
    m_delegate->setChips(m_chips);
    m_boxes = new CellTextBoxes(m_view);
    m_delegate->setTextBoxes(m_boxes);

    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex &index) { onClicked(index); });
    updateEmptyState();
}

// The chip strips and the text boxes watch the view's viewport: they go before the view is taken apart, so that no
// event of its destruction reaches them through a view that is half gone.
SysDataTable::~SysDataTable()
{
    m_delegate->setChips(nullptr);
    m_delegate->setTextBoxes(nullptr);
    delete m_chips;
    delete m_boxes;
}

void SysDataTable::setModel(SysTableModel *model)
{
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    m_view->setModel(model);
    m_chips->setModel(model);
    m_boxes->setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &SysDataTable::updateEmptyState);
        connect(model, &QAbstractItemModel::rowsInserted, this, &SysDataTable::updateEmptyState);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &SysDataTable::updateEmptyState);
        connect(model, &QAbstractItemModel::modelReset, this, &SysDataTable::layoutColumns);
    }
    updateEmptyState();
    layoutColumns();
}

// A tap ticks the row, except on a cell that copies its text or opens a link.
void SysDataTable::onClicked(const QModelIndex &index)
{
    if (!m_model)
        return;
    const int column = index.column() - (m_model->showCheckbox() ? 1 : 0);
    const CellKind kind = column >= 0 && column < m_model->columns().size() ? m_model->columns().at(column).kind
                                                                            : CellKind::Text;
    if (kind == CellKind::CopyText) {
        const QVariant own = index.data(SysTableModel::CopyRole);
        const QString text = own.isValid() ? own.toString() : index.data(Qt::DisplayRole).toString();
        if (m_model->columns().at(column).copyToasts == CopyToasts::AtOnceThenDone) {
            // The cell copies what it holds, an empty text too, and tells it twice: at the press,
            // and once the clipboard holds the text while the table is still shown.
            Tools::showOkToast(S::copySuccess(), {.context = this});
            QGuiApplication::clipboard()->setText(text);
            QTimer::singleShot(0, this, [this] {
                if (isVisible())
                    Tools::showOkToast(S::success(), {.context = this});
            });
            return;
        }
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
            Tools::showOkToast(S::copySuccess(), {.context = this});
            return;
        }
    }
    if (kind == CellKind::Link && m_model->openCell(index.row(), column))
        return;
    m_model->toggleRow(index.row());
}

// A release on a picture cell's picture or download button is the cell's own: it neither opens
// the cell nor ticks the row.
bool SysDataTable::pressPicture(const QMouseEvent *event)
{
    if (!m_model || event->button() != Qt::LeftButton)
        return false;
    const QModelIndex index = pictureTargetAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    const int column = index.column() - (m_model->showCheckbox() ? 1 : 0);
    return m_model->pressPicture(index.row(), column, index.data(SysTableModel::PictureRole).value<CellPicture>().state);
}

// A release on a cell's button copies what a copy button holds (an empty text is not copied) or
// is the column's press: it neither opens the cell nor ticks the row.
bool SysDataTable::pressButton(const QMouseEvent *event)
{
    if (!m_model || event->button() != Qt::LeftButton)
        return false;
    int which = -1;
    const QModelIndex index = buttonAt(event->position().toPoint(), &which);
    if (!index.isValid())
        return false;
    const CellButton button = SysRowDelegate::buttonsOf(index).at(which);
    if (!button.copies) {
        m_model->pressButton(index.row(), index.column() - (m_model->showCheckbox() ? 1 : 0), which);
        return true;
    }
    const bool twice = button.toasts == CopyToasts::AtOnceThenDone;
    if (twice)
        Tools::showOkToast(S::copySuccess(), {.context = this});
    if (!button.copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(button.copied);
        Tools::showOkToast(twice ? S::success() : S::copySuccess(), {.context = this});
    }
    return true;
}

QModelIndex SysDataTable::buttonAt(const QPoint &at, int *which) const
{
    const QModelIndex index = m_view->indexAt(at);
    const int button = SysRowDelegate::buttonAt(m_view->visualRect(index), SysRowDelegate::buttonsOf(index), at);
    if (button < 0)
        return {};
    if (which)
        *which = button;
    return index;
}

QModelIndex SysDataTable::pictureTargetAt(const QPoint &at) const
{
    const QModelIndex index = m_view->indexAt(at);
    const QVariant shown = index.data(SysTableModel::PictureRole);
    if (!shown.canConvert<CellPicture>()
        || !SysRowDelegate::pictureTarget(m_view->visualRect(index), shown.value<CellPicture>()).contains(at))
        return {};
    return index;
}

void SysDataTable::setRowHeight(int height)
{
    m_style.rowHeight = height;
    m_view->verticalHeader()->setDefaultSectionSize(height);
}

void SysDataTable::setBorder(SysTableStyle::Border border)
{
    m_style.border = border;
    m_view->viewport()->update();
    m_header->viewport()->update();
}

void SysDataTable::setRowColor(const QColor &color)
{
    m_style.rowColor = color;
    m_view->viewport()->update();
    m_header->viewport()->update();
}

int SysDataTable::computeMinWidth(const QList<SysColumn> &columns)
{
    int sum = 0;
    for (const SysColumn &column : columns)
        sum += column.fixedWidth.value_or(leastFlexible(column)) + 4;
    return sum > 600 ? sum + 100 : 600;
}

QList<int> SysDataTable::columnWidths(const QList<SysColumn> &columns, bool checkbox, int viewportWidth, int minWidth)
{
    QList<int> widths;
    int room = qMax(viewportWidth, minWidth);
    if (checkbox) {
        widths << SysTableStyle::CheckColumnWidth;
        room -= SysTableStyle::CheckColumnWidth;
    }
    for (const SysColumn &column : columns)
        room -= column.fixedWidth.value_or(0) + Spacing;
    const int free = qMax(0, room);
    // A column whose share would fall below its least room keeps that room, and the others share
    // what is left, so that the row still ends at the view's edge where the room allows it.
    QList<bool> atLeast(columns.size(), false);
    int rest = free;
    double shares = 0;
    for (bool again = true; again;) {
        again = false;
        rest = free;
        shares = 0;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).fixedWidth)
                continue;
            if (atLeast.at(i))
                rest -= leastFlexible(columns.at(i));
            else
                shares += share(columns.at(i).size);
        }
        for (int i = 0; i < columns.size(); ++i) {
            const SysColumn &column = columns.at(i);
            if (!column.fixedWidth && !atLeast.at(i)
                && qMax(0, rest) * share(column.size) / shares < leastFlexible(column)) {
                atLeast[i] = true;
                again = true;
            }
        }
    }
    rest = qMax(0, rest);
    int given = 0;
    int lastFlexible = -1;
    for (int i = 0; i < columns.size(); ++i) {
        const SysColumn &column = columns.at(i);
        if (column.fixedWidth) {
            widths << *column.fixedWidth + Spacing;
            continue;
        }
        const int width = atLeast.at(i) ? leastFlexible(column) : int(rest * share(column.size) / shares);
        given += width;
        lastFlexible = int(widths.size());
        widths << width + Spacing;
    }
    // Rounding leftovers go to the last flexible column, so the row ends at the view's edge.
    if (lastFlexible >= 0 && given < free)
        widths[lastFlexible] += free - given;
    return widths;
}

void SysDataTable::layoutColumns()
{
    if (!m_model)
        return;
    const QList<int> widths =
        columnWidths(m_model->columns(), m_model->showCheckbox(), m_view->viewport()->width(), m_minWidth);
    for (int i = 0; i < widths.size(); ++i)
        m_header->resizeSection(i, widths.at(i));
}

void SysDataTable::updateEmptyState()
{
    const bool empty = !m_model || m_model->rowCount() == 0;
    m_empty->setGeometry(m_view->viewport()->rect());
    m_empty->setVisible(empty);
}

bool SysDataTable::isShowingEmptyState() const
{
    return !m_empty->isHidden();
}

void SysDataTable::showEvent(QShowEvent *event)
{
    if (!m_minWidthFixed && m_model) {
        m_minWidthFixed = true;
        m_minWidth = computeMinWidth(m_model->columns());
        layoutColumns();
    }
    QWidget::showEvent(event);
}

bool SysDataTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease
        && (pressPicture(static_cast<QMouseEvent *>(event)) || pressButton(static_cast<QMouseEvent *>(event))))
        return true;
    if (watched == m_view->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (pictureTargetAt(at).isValid() || buttonAt(at).isValid() || m_chips->chipAt(at))
            m_view->viewport()->setCursor(Qt::PointingHandCursor);
        else
            m_view->viewport()->unsetCursor();
    }
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        layoutColumns();
        m_empty->setGeometry(m_view->viewport()->rect());
    }
    return QWidget::eventFilter(watched, event);
}
