// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// One tile of a platform device page or of a batch hub: its chip, its texts (message keys) and what
// a tap does. The pages hold their tiles as tables of these rows.
struct TileTap
{
    enum Kind {
        Go,         // the router goes to the location; "%1" stands for the page's device id
        Push,       // the location is put on top of the current stack (it does not depend on the device)
        Open,       // the named batch screen opens over the page, built with the command
        NoFunction, // only an information toast
        Article,    // a help article of the product's web site, opened in the system browser
    };
    Kind kind = Go;
    const char *target = nullptr;  // location, screen name or article path
    const char *command = nullptr; // Open: the task command handed to the screen
    qint64 platform = 0;           // Open: a platform target code handed along, 0 for none
    const char *link = nullptr;    // Open: an address prefix handed along, null for none
};

struct PlatformTile
{
    enum Chip {
        Batch,      // "Batch control"
        Collection, // "Collection"
        Filter,     // "Filter"
        None,       // no chip (help articles)
    };
    Chip chip = Batch;
    const char *title = nullptr;       // message key
    const char *description = nullptr; // message key
    TileTap tap;
    const char *titlePrefix = nullptr; // a fixed text shown right before the title, in every language
};

namespace Tiles {

constexpr TileTap go(const char *location)
{
    return {TileTap::Go, location};
}
constexpr TileTap push(const char *location)
{
    return {TileTap::Push, location};
}
constexpr TileTap open(const char *screen, const char *command, qint64 platform = 0, const char *link = nullptr)
{
    return {TileTap::Open, screen, command, platform, link};
}
constexpr TileTap noFunction()
{
    return {TileTap::NoFunction};
}
constexpr TileTap article(const char *path)
{
    return {TileTap::Article, path};
}

} // namespace Tiles
