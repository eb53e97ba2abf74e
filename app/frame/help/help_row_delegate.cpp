// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "help_row_delegate.h"

#include "help_rows.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QPainter>

namespace {
constexpr int Ribbon = 45;                // length of the corner band
constexpr int RibbonThickness = 15;
} // namespace

HelpRowDelegate::HelpRowDelegate(QObject *parent)
    : CardDelegateBase(RowHeight, parent)
{
}

void HelpRowDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool selected = index.data(HelpRows::SelectedRole).toBool();
    const bool read = index.data(HelpRows::ReadRole).toBool();
    painter->setClipRect(r);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->fillRect(r, selected ? Theme::HelpChosen : hovered ? Theme::HelpHover : Theme::Surface);
    painter->setPen(Theme::RowRule);
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    // Title, kept clear of the chevron and the ribbon.
    QFont font = option.font;
    font.setPixelSize(Theme::Px::CardTitle);
    painter->setFont(font);
    painter->setPen(Theme::RowInk);
    const QRect text = r.adjusted(15, 0, -54, 0);
    painter->drawText(
        text, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));

    painter->setFont(Icons::fontAwesome(12));
    painter->setPen(Theme::Subtle);
    painter->drawText(QRect(r.right() - 46, r.top(), 20, r.height()), Qt::AlignCenter,
                      QString::fromUcs4(&Icons::Fa::ChevronRight, 1));

    // The read mark on a band across the top right corner.
    painter->translate(r.right() - 16, r.top() + 16);
    painter->rotate(45);
    const QRectF band(-Ribbon / 2.0, -RibbonThickness / 2.0, Ribbon, RibbonThickness);
    painter->fillRect(band, read ? Theme::ReadBand : Theme::UnreadBand);
    QFont mark = option.font;
    mark.setPixelSize(Theme::Px::Ribbon);
    mark.setBold(!read);
    painter->setFont(mark);
    painter->setPen(read ? Theme::Subtle : Theme::Unread);
    painter->drawText(band, Qt::AlignCenter, index.data(HelpRows::RibbonRole).toString());
}
