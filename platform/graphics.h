// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace Mv::Platform {

// Whether OpenGL can be drawn by graphics hardware: a graphics card shows as a DRM render node.
// Without one the only OpenGL of an X display is Mesa's software renderer, which maps LLVM's code
// generator into the process (some 70 MB resident). Nothing of the application needs it there:
// the widgets paint in software and the web engine then composites its pages in software too. The
// runner leaves OpenGL out before the application object exists, and the web module starts the
// engine accordingly; both ask here so that they agree.
inline bool hasGraphicsHardware()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

} // namespace Mv::Platform
