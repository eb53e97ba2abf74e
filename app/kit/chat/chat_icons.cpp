// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_icons.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QLabel>
#include <QPushButton>

namespace ChatIcons {

QPushButton *button(char32_t glyph, QWidget *parent, int size)
{
    auto *b = new QPushButton(parent);
    b->setFlat(true);
    b->setFixedSize(size, size);
    b->setIcon(Icons::faIcon(glyph, size / 2, Theme::Icon));
    b->setIconSize(QSize(size / 2, size / 2));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *label(char32_t glyph, int size, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(size), glyph, size, color, l->devicePixelRatioF()));
    l->setFixedSize(size + 4, size + 4);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace ChatIcons
