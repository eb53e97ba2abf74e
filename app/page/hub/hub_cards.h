// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/platform_tile.h"

#include <QList>
#include <QString>

// The batch area as data: its platform hubs, and the card pages their segments show (a heading
// with the number of the platform's browser devices, then cards that push a batch-job list, go to
// a child location of the hub or open a batch screen). One template draws every page from a row.
namespace HubCards {

// A card page: a hub segment's body.
struct Menu
{
    const char *screen;          // its name ("FacebookBoxPage", "FetchTiktokBoxPage", ...)
    QList<qint64> codes;         // the platform target codes of the devices it counts
    const QList<PlatformTile> *cards;
};

// A platform hub at "/betch/<platform>": its title and the card page of each segment (null: the
// placeholder "No content yet").
struct Hub
{
    const char *platform; // the location's segment and the value of the rail's selection
    const char *screen;   // "Op<P>BoxPage"
    const char *title;    // a fixed text
    const char *batch;
    const char *fetch;
    const char *filter;
    // The title bar's action at the right: a text button that goes to a location outside the hub
    // (the Facebook store; the Douyin hub, which has no rail row, from the TikTok hub).
    struct Action
    {
        const char *name = nullptr;     // the button's object name; none: no action
        char32_t glyph = 0;             // Font Awesome
        QString (*text)() = nullptr;    // its label
        const char *location = nullptr; // where it goes
    };
    Action action{};
};

// The hubs, the rail's rows first in rail order; the Douyin hub, which has no row, last.
const QList<Hub> &hubs();
constexpr int RailRows = 12;

const QList<Menu> &menus();
const Menu *menu(const QString &screen);

// The device count of a card page: the devices of the settings key "BrowserIds" stored in the box
// "browser" whose platform target code is one of codes; ids without a record do not count.
int countDevice(const QList<qint64> &codes);

// A card's title in the current language, with its fixed prefix.
QString cardTitle(const PlatformTile &card);

// The card tables.
const QList<PlatformTile> &chromeBoxPage();
const QList<PlatformTile> &douyinBoxPage();
const QList<PlatformTile> &facebookBoxPage();
const QList<PlatformTile> &instagramBoxPage();
const QList<PlatformTile> &linkedinBoxPage();
const QList<PlatformTile> &pinterestBoxPage();
const QList<PlatformTile> &redditBoxPage();
const QList<PlatformTile> &threadsBoxPage();
const QList<PlatformTile> &tiktokBoxPage();
const QList<PlatformTile> &twitterBoxPage();
const QList<PlatformTile> &vkBoxPage();
const QList<PlatformTile> &whatsappBoxPage();
const QList<PlatformTile> &youtubeBoxPage();
const QList<PlatformTile> &fetchFacebookBoxPage();
const QList<PlatformTile> &fetchChromeBoxPage();
const QList<PlatformTile> &fetchInstagramBoxPage();
const QList<PlatformTile> &fetchLinkedinBoxPage();
const QList<PlatformTile> &fetchPinterestBoxPage();
const QList<PlatformTile> &fetchTiktokBoxPage();
const QList<PlatformTile> &fetchYoutubeBoxPage();
const QList<PlatformTile> &fetchRedditBoxPage();
const QList<PlatformTile> &fetchTwitterBoxPage();
const QList<PlatformTile> &fetchThreadsBoxPage();
const QList<PlatformTile> &fetchVkBoxPage();
const QList<PlatformTile> &fetchWhatsappBoxPage();
const QList<PlatformTile> &filterBrowserBoxPage();
const QList<PlatformTile> &filterFacebookBoxPage();
const QList<PlatformTile> &filterInstagramBoxPage();
const QList<PlatformTile> &filterRedditBoxPage();
const QList<PlatformTile> &filterTiktokBoxPage();
const QList<PlatformTile> &filterTwitterBoxPage();
const QList<PlatformTile> &filterVkBoxPage();

} // namespace HubCards
