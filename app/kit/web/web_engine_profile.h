// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "web_surface.h"

class QWebEngineProfile;

// The browser engine's profiles; its side only (the web module, and programs that link the views).
namespace WebEngineProfile {

// The profile of the options' name and folder, made once for the whole run and owned by the
// application object, so it outlives the views; null for no name (the engine's own default).
QWebEngineProfile *of(const WebSurface::Options &options);

// The one profile every view of the application shows its pages in (WebSurfaces::sharedOptions;
// the engine's default profile while those name none). Never null.
// Each further profile costs the engine a storage and network context of its own that stays until
// the program ends, views or none.
QWebEngineProfile *shared();

} // namespace WebEngineProfile
