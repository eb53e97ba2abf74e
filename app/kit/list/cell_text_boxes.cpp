// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cell_text_boxes.h"

#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "sys_table_model.h"
#include "sys_table_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TextBoxMargin = 4; // above and below the box, inside the row
constexpr int TextBoxBar = 3;    // the bar that shows where a scrolled box stands
constexpr int TextBoxBarRoom = TextBoxBar + 3;

// The text a box lays out: its line feeds break lines, and a very long text shows its start.
QString boxedShownText(const QString &text)
{
    QString shown =
        text.size() > CellTextBoxes::MaxShownLength ? text.left(CellTextBoxes::MaxShownLength) + QChar(0x2026) : text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

} // namespace

CellTextBoxes::CellTextBoxes(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    view->viewport()->installEventFilter(this);
}

CellTextBoxes::~CellTextBoxes() = default;

void CellTextBoxes::setModel(QAbstractItemModel *model)
{
    CellScroll::follow(this, m_watched, model, [this] { forget(); });
    // A cell's text may have changed: laid out again when next shown, its place kept.
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &CellTextBoxes::forgetLayouts);
}

void CellTextBoxes::forget()
{
    m_offsets.clear();
    m_laid.clear();
    m_drag.reset();
}

void CellTextBoxes::forgetLayouts()
{
    m_laid.clear();
}

int CellTextBoxes::boxWidth(const QModelIndex &index)
{
    const auto *model = qobject_cast<const SysTableModel *>(index.model());
    if (!model)
        return 0;
    const int column = index.column() - (model->showCheckbox() ? 1 : 0);
    return column >= 0 && column < model->columns().size() ? std::max(0, model->columns().at(column).textBox) : 0;
}

QRect CellTextBoxes::boxRect(const QRect &cell, int width)
{
    QRect room =
        cell.adjusted(SysTableStyle::CellPadding, TextBoxMargin, -SysTableStyle::CellPadding, -1 - TextBoxMargin);
    if (width > 0 && width < room.width())
        room.setWidth(width);
    return room;
}

QRect CellTextBoxes::textRect(const QRect &box)
{
    return box.adjusted(0, 0, -TextBoxBarRoom, 0);
}

CellTextBoxes::LaidOut CellTextBoxes::layOut(const QString &text, int width, const QFont &font)
{
    LaidOut out{text, width, font, std::make_shared<QTextLayout>(boxedShownText(text), font), 0};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    out.layout->setTextOption(option);
    qreal y = 0;
    out.layout->beginLayout();
    for (QTextLine line = out.layout->createLine(); line.isValid(); line = out.layout->createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    out.layout->endLayout();
    out.height = int(std::ceil(y));
    return out;
}

const CellTextBoxes::LaidOut &CellTextBoxes::laidOut(const QModelIndex &index, const QRect &cell) const
{
    const int width = textRect(boxRect(cell, boxWidth(index))).width();
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFont font = m_view->font();
    const std::pair key{index.row(), index.column()};
    const auto kept = m_laid.constFind(key);
    if (kept != m_laid.cend() && kept->width == width && kept->text == text && kept->font == font)
        return *kept;
    return *m_laid.insert(key, layOut(text, width, font));
}

int CellTextBoxes::textHeight(const QModelIndex &index) const
{
    return boxWidth(index) > 0 ? laidOut(index, m_view->visualRect(index)).height : 0;
}

int CellTextBoxes::overflow(const QModelIndex &index) const
{
    if (boxWidth(index) == 0)
        return 0;
    const QRect cell = m_view->visualRect(index);
    return std::max(0, laidOut(index, cell).height - boxRect(cell, boxWidth(index)).height());
}

int CellTextBoxes::offset(const QModelIndex &index) const
{
    return std::clamp(m_offsets.value({index.row(), index.column()}, 0), 0, overflow(index));
}

void CellTextBoxes::scrollTo(const QModelIndex &index, int offset)
{
    const int kept = std::clamp(offset, 0, overflow(index));
    if (kept == this->offset(index))
        return;
    m_offsets.insert({index.row(), index.column()}, kept);
    m_view->viewport()->update(m_view->visualRect(index));
}

QModelIndex CellTextBoxes::boxAt(const QPoint &at) const
{
    const QModelIndex index = m_view->indexAt(at);
    const int width = boxWidth(index);
    if (width == 0 || !boxRect(m_view->visualRect(index), width).contains(at))
        return {};
    return index;
}

QMenu *CellTextBoxes::menuFor(const QModelIndex &index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (boxWidth(index) == 0 || text.isEmpty())
        return nullptr;
    auto *menu = new QMenu(m_view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAbstractItemView *view = m_view;
    connect(menu->addAction(S::copy()), &QAction::triggered, view, [view, text] {
        QGuiApplication::clipboard()->setText(text);
        Tools::showOkToast(S::copySuccess(), {.context = view});
    });
    return menu;
}

CellTextBoxes::ShownLines CellTextBoxes::shownOf(const LaidOut &laid, int boxHeight, int offset)
{
    const QTextLayout &layout = *laid.layout;
    const int lines = layout.lineCount();
    if (lines == 0)
        return {};
    const auto top = [&layout](int i) { return layout.lineAt(i).y(); };
    const auto bottom = [&layout](int i) { return layout.lineAt(i).y() + layout.lineAt(i).height(); };
    constexpr qreal Slack = 0.5; // a line's height in pixels is a real number
    const int beyond = std::max(0, laid.height - boxHeight);
    ShownLines shown;
    if (beyond > 0) {
        // The first of the last lines that fit: where the box stands at its end.
        int last = lines - 1;
        while (last > 0 && bottom(lines - 1) - top(last - 1) <= boxHeight + Slack)
            --last;
        const int wanted = std::clamp(offset, 0, beyond);
        if (wanted >= beyond) {
            shown.first = last;
        } else {
            // The line whose top is nearest to where the box is scrolled.
            while (shown.first < last && std::abs(top(shown.first + 1) - wanted) <= std::abs(top(shown.first) - wanted))
                ++shown.first;
        }
    }
    shown.count = 1; // a line taller than the box shows what of it fits
    while (shown.first + shown.count < lines
           && bottom(shown.first + shown.count) - top(shown.first) <= boxHeight + Slack)
        ++shown.count;
    shown.height = int(std::ceil(bottom(shown.first + shown.count - 1) - top(shown.first)));
    return shown;
}

CellTextBoxes::ShownLines CellTextBoxes::shownLines(const QModelIndex &index) const
{
    if (boxWidth(index) == 0)
        return {};
    const QRect cell = m_view->visualRect(index);
    return shownOf(laidOut(index, cell), boxRect(cell, boxWidth(index)).height(), offset(index));
}

int CellTextBoxes::lineCount(const QModelIndex &index) const
{
    return boxWidth(index) > 0 ? laidOut(index, m_view->visualRect(index)).layout->lineCount() : 0;
}

void CellTextBoxes::paintLaidOut(QPainter *painter, const QRect &box, const LaidOut &laid, const QColor &colour,
                                 int offset)
{
    const QRect text = textRect(box);
    const int beyond = std::max(0, laid.height - box.height());
    offset = std::clamp(offset, 0, beyond);
    // A text that fits stands in the middle of its box, as a cell's text does; a taller one shows
    // the whole lines that fit from the line nearest to where it is scrolled.
    const ShownLines shown = shownOf(laid, box.height(), offset);
    const int first = shown.count > 0 ? int(std::floor(laid.layout->lineAt(shown.first).y())) : 0;
    const int top = beyond > 0 ? box.top() - first : box.top() + (box.height() - laid.height) / 2;
    painter->save();
    painter->setClipRect(beyond > 0 ? QRect(box.left(), box.top(), box.width(), std::min(box.height(), shown.height))
                                    : box,
                         Qt::IntersectClip);
    painter->setPen(colour);
    laid.layout->draw(painter, QPointF(text.left(), top));
    painter->restore();
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    if (beyond > 0) {
        // Where the shown lines stand in the whole text.
        const int thumb = std::max(12, box.height() * box.height() / laid.height);
        const int y = box.top() + (box.height() - thumb) * offset / beyond;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::Muted);
        painter->drawRoundedRect(QRectF(box.right() - TextBoxBar + 1, y, TextBoxBar, thumb), 1.5, 1.5);
    }
    painter->restore();
}

void CellTextBoxes::paintCell(QPainter *painter, const QRect &cell, const QModelIndex &index, const QColor &colour) const
{
    paintLaidOut(painter, boxRect(cell, boxWidth(index)), laidOut(index, cell), colour,
                 m_offsets.value({index.row(), index.column()}, 0));
}

void CellTextBoxes::paint(QPainter *painter, const QRect &cell, const QModelIndex &index, const QFont &font,
                          const QColor &colour)
{
    const QRect box = boxRect(cell, boxWidth(index));
    paintLaidOut(painter, box, layOut(index.data(Qt::DisplayRole).toString(), textRect(box).width(), font), colour, 0);
}

bool CellTextBoxes::wheel(const QPoint &at, const QPoint &pixels, const QPoint &angle, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = boxAt(at);
    // A sideways turn, or one with Shift, scrolls the table sideways.
    if (!index.isValid() || (modifiers & Qt::ShiftModifier) || overflow(index) == 0)
        return false;
    int delta = pixels.y();
    if (delta == 0 && angle.y() != 0) {
        // A notch of the wheel scrolls a line.
        const int line = QFontMetrics(m_view->font()).lineSpacing();
        delta = angle.y() * line / 120;
        if (delta == 0)
            delta = angle.y() > 0 ? 1 : -1;
    }
    const int before = offset(index);
    scrollTo(index, before - delta);
    // At either end the turn is the table's.
    return offset(index) != before;
}

bool CellTextBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    const CellScroll::Steps steps{.start =
                                      [this](const QPoint &at) {
                                          const QModelIndex index = boxAt(at);
                                          return index.isValid() && overflow(index) > 0 ? index : QModelIndex();
                                      },
                                  .offset = [this](const QModelIndex &index) { return offset(index); },
                                  .scrollTo = [this](const QModelIndex &index, int to) { scrollTo(index, to); },
                                  .axis = Qt::Vertical};
    // A drag of the box ticks no row.
    if (CellScroll::step(m_drag, event, steps))
        return true;
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *turn = static_cast<QWheelEvent *>(event);
        if (wheel(turn->position().toPoint(), turn->pixelDelta(), turn->angleDelta(), turn->modifiers()))
            return true;
        break;
    }
    case QEvent::ContextMenu: {
        const auto *asked = static_cast<QContextMenuEvent *>(event);
        const QModelIndex index = boxAt(asked->pos());
        if (!index.isValid())
            break;
        if (QMenu *menu = menuFor(index))
            menu->popup(asked->globalPos());
        return true;
    }
    case QEvent::ToolTip: {
        // The box shows its whole text: it needs no tip.
        if (!boxAt(static_cast<QHelpEvent *>(event)->pos()).isValid())
            break;
        QToolTip::hideText();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
