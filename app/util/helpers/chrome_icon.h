// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

namespace Tools {

// The window icon file of the browser profile with that index: a copy of the asset
// "assets/icon/<index>.png" (above 999 the default browser icon "assets/icon/browser.png") in the
// folder "<cache>/<application version>", made when missing, so each version keeps its own copies.
// "" (logged) when the index has no icon asset or the copy cannot be written.
QString chromeIconPath(qint64 index);

} // namespace Tools
