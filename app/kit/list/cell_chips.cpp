// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cell_chips.h"

#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "sys_table_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int ChipPadding = 8;
constexpr int ChipGap = 4;
constexpr int ChipHeight = 26;
constexpr int ChipBar = 3;
// A label is outside text: only its start is measured and drawn.
constexpr int ChipLabelLength = 200;

QString chipLabel(const CellChip &chip)
{
    return chip.label.left(ChipLabelLength);
}

} // namespace

CellChipStrips::CellChipStrips(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    view->viewport()->installEventFilter(this);
    view->viewport()->setMouseTracking(true);
}

void CellChipStrips::setModel(QAbstractItemModel *model)
{
    CellScroll::follow(this, m_watched, model, [this] { forget(); });
}

void CellChipStrips::forget()
{
    m_offsets.clear();
    m_hoverIndex = QPersistentModelIndex();
    m_hoverChip = -1;
    m_drag.reset();
}

QRect CellChipStrips::stripRect(const QRect &cell, const CellChips &chips)
{
    const QRect room = cell.adjusted(SysTableStyle::CellPadding, 0, -SysTableStyle::CellPadding, -1);
    if (chips.width > 0 && chips.width < room.width())
        return QRect(room.topLeft(), QSize(chips.width, room.height()));
    return room;
}

QList<QRect> CellChipStrips::chipRects(const QRect &strip, const CellChips &chips, const QFont &font, int offset)
{
    const QFontMetrics metrics(font);
    const int height = std::min(ChipHeight, strip.height());
    const int top = strip.top() + (strip.height() - height) / 2;
    QList<QRect> out;
    out.reserve(chips.chips.size());
    int x = strip.left() - offset;
    for (const CellChip &chip : chips.chips) {
        const int width = std::min(metrics.horizontalAdvance(chipLabel(chip)) + 2 * ChipPadding, strip.width());
        out << QRect(x, top, width, height);
        x += width + ChipGap;
    }
    return out;
}

int CellChipStrips::overflow(const QRect &strip, const CellChips &chips, const QFont &font)
{
    const QList<QRect> rects = chipRects(strip, chips, font, 0);
    return rects.isEmpty() ? 0 : std::max(0, rects.last().right() - strip.right());
}

void CellChipStrips::paint(QPainter *painter, const QRect &cell, const CellChips &chips, const QFont &font, int offset,
                           int hovered)
{
    const QRect strip = stripRect(cell, chips);
    const int beyond = overflow(strip, chips, font);
    offset = std::clamp(offset, 0, beyond);
    const QList<QRect> rects = chipRects(strip, chips, font, offset);
    const QFontMetrics metrics(font);
    painter->save();
    painter->setClipRect(strip, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    for (int i = 0; i < rects.size(); ++i) {
        const QRect &chip = rects.at(i);
        if (!chip.intersects(strip))
            continue;
        if (i == hovered) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::PrimaryPale);
            painter->drawRoundedRect(QRectF(chip), 4, 4);
        }
        painter->setPen(Theme::Primary);
        const QRect text = chip.adjusted(ChipPadding, 0, -ChipPadding, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(chipLabel(chips.chips.at(i)), Qt::ElideRight, text.width()));
    }
    if (beyond > 0) {
        // Where the shown chips stand in the whole row.
        const int whole = strip.width() + beyond;
        const int thumb = std::max(16, strip.width() * strip.width() / whole);
        const int x = strip.left() + (strip.width() - thumb) * offset / beyond;
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::Muted);
        painter->drawRoundedRect(QRectF(x, strip.bottom() - ChipBar - 1, thumb, ChipBar), 1.5, 1.5);
    }
    painter->restore();
}

int CellChipStrips::offset(const QModelIndex &index) const
{
    return m_offsets.value({index.row(), index.column()}, 0);
}

void CellChipStrips::scrollTo(const QModelIndex &index, int offset)
{
    const QVariant shown = index.data(CellChipsRole);
    if (!shown.canConvert<CellChips>())
        return;
    const CellChips chips = shown.value<CellChips>();
    const int beyond = overflow(stripRect(m_view->visualRect(index), chips), chips, m_view->font());
    const int kept = std::clamp(offset, 0, beyond);
    if (kept == this->offset(index))
        return;
    m_offsets.insert({index.row(), index.column()}, kept);
    m_view->viewport()->update(m_view->visualRect(index));
}

int CellChipStrips::hovered(const QModelIndex &index) const
{
    return index.isValid() && index == m_hoverIndex ? m_hoverChip : -1;
}

void CellChipStrips::paintCell(QPainter *painter, const QRect &cell, const QModelIndex &index,
                               const CellChips &chips) const
{
    paint(painter, cell, chips, m_view->font(), offset(index), hovered(index));
}

std::optional<std::pair<QModelIndex, CellChips>> CellChipStrips::stripAt(const QPoint &at) const
{
    const QModelIndex index = m_view->indexAt(at);
    const QVariant shown = index.data(CellChipsRole);
    if (!shown.canConvert<CellChips>())
        return std::nullopt;
    CellChips chips = shown.value<CellChips>();
    if (!stripRect(m_view->visualRect(index), chips).contains(at))
        return std::nullopt;
    return std::pair{index, std::move(chips)};
}

std::optional<CellChipStrips::Hit> CellChipStrips::chipAt(const QPoint &at) const
{
    const auto strip = stripAt(at);
    if (!strip)
        return std::nullopt;
    const auto &[index, chips] = *strip;
    const QRect room = stripRect(m_view->visualRect(index), chips);
    const int shown = std::clamp(offset(index), 0, overflow(room, chips, m_view->font()));
    const QList<QRect> rects = chipRects(room, chips, m_view->font(), shown);
    for (int i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(at))
            return Hit{index, i};
    return std::nullopt;
}

void CellChipStrips::setHover(const QModelIndex &index, int chip)
{
    if (QModelIndex(m_hoverIndex) == index && m_hoverChip == chip)
        return;
    if (m_hoverIndex.isValid())
        m_view->viewport()->update(m_view->visualRect(m_hoverIndex));
    m_hoverIndex = index;
    m_hoverChip = chip;
    if (index.isValid())
        m_view->viewport()->update(m_view->visualRect(index));
}

bool CellChipStrips::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view->viewport())
        return QObject::eventFilter(watched, event);
    const CellScroll::Steps steps{.start =
                                      [this](const QPoint &at) {
                                          const auto strip = stripAt(at);
                                          if (!strip)
                                              return QModelIndex();
                                          const QRect room = stripRect(m_view->visualRect(strip->first), strip->second);
                                          return overflow(room, strip->second, m_view->font()) > 0 ? strip->first
                                                                                                   : QModelIndex();
                                      },
                                  .offset = [this](const QModelIndex &index) { return offset(index); },
                                  .scrollTo = [this](const QModelIndex &index, int to) { scrollTo(index, to); },
                                  .axis = Qt::Horizontal};
    // A drag of the strip is neither a tap on a chip nor a tick of the row.
    if (CellScroll::step(m_drag, event, steps))
        return true;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_drag && (mouse->buttons() & Qt::LeftButton))
            break; // a press that may still become a drag
        const auto hit = chipAt(mouse->position().toPoint());
        setHover(hit ? hit->index : QModelIndex(), hit ? hit->chip : -1);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (const auto hit = chipAt(mouse->position().toPoint())) {
            const CellChips chips = hit->index.data(CellChipsRole).value<CellChips>();
            if (chips.press)
                chips.press(hit->chip);
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const auto strip = stripAt(wheel->position().toPoint());
        if (!strip)
            break;
        const QRect room = stripRect(m_view->visualRect(strip->first), strip->second);
        if (overflow(room, strip->second, m_view->font()) == 0)
            break;
        // A sideways wheel, or an upright one with Shift; a pixel delta where the device gives one.
        const QPoint pixels = wheel->pixelDelta();
        const QPoint steps = wheel->angleDelta() / 2;
        int delta = !pixels.isNull() ? pixels.x() : steps.x();
        if (delta == 0 && (wheel->modifiers() & Qt::ShiftModifier))
            delta = !pixels.isNull() ? pixels.y() : steps.y();
        if (delta == 0)
            break;
        scrollTo(strip->first, offset(strip->first) - delta);
        return true;
    }
    case QEvent::Leave:
        setHover({}, -1);
        break;
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!stripAt(help->pos()))
            break;
        // A strip's tips are its chips' own; between the chips it has none.
        const auto hit = chipAt(help->pos());
        const QString tip = hit ? hit->index.data(CellChipsRole).value<CellChips>().chips.at(hit->chip).tip : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            PlainTip::show(help->globalPos(), tip, m_view);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
