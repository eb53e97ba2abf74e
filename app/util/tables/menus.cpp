// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "menus.h"

#include "generated/l10n.h"
#include "glyph_codes.h"

namespace Tools {

QList<MenuEntry> getMenus()
{
    using Set = MenuEntry::IconSet;
    // The installed icon font has no robot, phone, advert, chart, api or mind glyph; the nearest
    // glyphs of the installed set stand in for them.
    return {
        {Icons::Fa::Inbox, Set::Logo, S::message(), 0, 25, 0},
        {Icons::Fa::Gears, Set::FontAwesome, S::robots(), 1, 20, 0},             // cogs for the robot
        {Icons::Fa::UniversalAccess, Set::FontAwesome, S::maintenance(), 2, 21, 0},
        {Icons::Brand::Chrome, Set::FontAwesomeBrands, S::fingerprintBrowser(), 3, 20, 0},
        {Icons::Fa::MobileScreen, Set::FontAwesome, S::phone(), 4, 20, 0},               // mobile for the phone
        {Icons::Fa::Video, Set::FontAwesome, S::liveRoomManager(), 5, 19, 0},
        {Icons::Fa::Code, Set::FontAwesome, S::whatsappBusinessApi(), 6, 24, 0}, // code for the api
        {Icons::Fa::Newspaper, Set::FontAwesome, S::advManager(), 7, 20, 3},          // newspaper for the advert
        {Icons::Fa::ChartBar, Set::FontAwesome, S::dataView(), 8, 21, 0},
        {Icons::Fa::Lightbulb, Set::FontAwesome, S::chatai(), 9, 28.1, 0},            // light bulb for the mind
        {Icons::Fa::CircleUser, Set::FontAwesome, S::ucenter(), 10, 21.5, 0},
    };
}

} // namespace Tools
