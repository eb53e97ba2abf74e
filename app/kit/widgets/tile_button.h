// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "platform_tile.h"

#include <QPushButton>

#include <functional>

class QLabel;

// A tile: its badge, its title and description, its kind's chip; a button as a whole. The device
// pages and the batch area's card pages draw their tiles with it.
class TileButton : public QPushButton
{
public:
    // title: makes the shown title when given, else the tile's title key in the current language;
    // the texts follow the language.
    TileButton(const PlatformTile &tile, QWidget *parent, std::function<QString()> title = {});

protected:
    // A card: white, with a thin border, the row colour under the pointer.
    void paintEvent(QPaintEvent *) override;
};
