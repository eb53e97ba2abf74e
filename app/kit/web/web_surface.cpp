// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_surface.h"

#include "web_module.h"

namespace WebSurfaces {

namespace {

Maker &maker()
{
    static Maker one = nullptr;
    return one;
}

} // namespace

void setMaker(Maker m)
{
    maker() = m;
}

WebSurface *create(const WebSurface::Options &options, QWidget *parent)
{
    if (!maker())
        WebModule::ensureLoaded();
    return maker() ? maker()(options, parent) : nullptr;
}

} // namespace WebSurfaces
