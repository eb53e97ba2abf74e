// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_surface.h"

#include "util/config/tools_paths.h"
#include "web_module.h"

#include <QDir>

namespace WebSurfaces {

namespace {

Maker &maker()
{
    static Maker one = nullptr;
    return one;
}

} // namespace

WebSurface::Options sharedOptions()
{
    WebSurface::Options options;
    // Before the folders are known (a view shown on its own) nothing is kept.
    if (Tools::appDocDir().isEmpty())
        return options;
    options.profile = QStringLiteral("ai_web");
    options.storageFolder = QDir(Tools::cachePath()).filePath(QStringLiteral("ai_web"));
    return options;
}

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
