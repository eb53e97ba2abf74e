// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "help_row_delegate.h"

#include "help_rows.h"
#include "kit/theme/icon_fonts.h"
#include "util/tables/material_colors.h"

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
    painter->fillRect(r, selected ? QColor(0xE3, 0xE7, 0xEE) : hovered ? QColor(0xF5, 0xF6, 0xF8) : QColor(Qt::white));
    painter->setPen(QColor(0xEE, 0xEE, 0xEE));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    // Title, kept clear of the chevron and the ribbon.
    QFont font = option.font;
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(QColor(0x21, 0x21, 0x21));
    const QRect text = r.adjusted(15, 0, -54, 0);
    painter->drawText(
        text, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));

    painter->setFont(Icons::fontAwesome(12));
    painter->setPen(QColor::fromRgba(Material::Grey600));
    painter->drawText(QRect(r.right() - 46, r.top(), 20, r.height()), Qt::AlignCenter,
                      QString::fromUcs4(&Icons::Fa::ChevronRight, 1));

    // The read mark on a band across the top right corner.
    painter->translate(r.right() - 16, r.top() + 16);
    painter->rotate(45);
    const QRectF band(-Ribbon / 2.0, -RibbonThickness / 2.0, Ribbon, RibbonThickness);
    painter->fillRect(band, read ? QColor::fromRgba(Material::BlueGrey50) : QColor(0xFF, 0xEB, 0xEE));
    QFont mark = option.font;
    mark.setPixelSize(9);
    mark.setBold(!read);
    painter->setFont(mark);
    painter->setPen(read ? QColor::fromRgba(Material::Grey600) : QColor::fromRgba(Material::Red));
    painter->drawText(band, Qt::AlignCenter, index.data(HelpRows::RibbonRole).toString());
}
