// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "menus.h"

#include "generated/l10n.h"

namespace Tools {

QList<MenuEntry> getMenus()
{
    using Set = MenuEntry::IconSet;
    // The installed icon font has no robot, phone, advert, chart, api or mind glyph; the nearest
    // glyphs of the installed set stand in for them.
    return {
        {0xF01C, Set::Logo, S::message(), 0, 25, 0},
        {0xF085, Set::FontAwesome, S::robots(), 1, 20, 0},             // cogs for the robot
        {0xF29A, Set::FontAwesome, S::maintenance(), 2, 21, 0},
        {0xF268, Set::FontAwesomeBrands, S::fingerprintBrowser(), 3, 20, 0},
        {0xF10B, Set::FontAwesome, S::phone(), 4, 20, 0},               // mobile for the phone
        {0xF03D, Set::FontAwesome, S::liveRoomManager(), 5, 19, 0},
        {0xF121, Set::FontAwesome, S::whatsappBusinessApi(), 6, 24, 0}, // code for the api
        {0xF1EA, Set::FontAwesome, S::advManager(), 7, 20, 3},          // newspaper for the advert
        {0xF080, Set::FontAwesome, S::dataView(), 8, 21, 0},            // bar chart
        {0xF0EB, Set::FontAwesome, S::chatai(), 9, 28.1, 0},            // light bulb for the mind
        {0xF2BD, Set::FontAwesome, S::ucenter(), 10, 21.5, 0},
    };
}

} // namespace Tools
