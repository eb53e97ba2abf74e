// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// One entry of the left menu.
struct MenuEntry
{
    enum class IconSet { FontAwesome, FontAwesomeBrands, Logo };

    char32_t icon = 0;
    IconSet iconSet = IconSet::FontAwesome;
    QString title;  // in the language current when the list was made
    int index = 0;  // the hall branch it opens
    double size = 20;
    double right = 0;
};

namespace Tools {

// The eleven entries of the left menu, in order, with their titles in the current language.
QList<MenuEntry> getMenus();

} // namespace Tools
