// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QWidget;
class WebRtcPage;

// Makes the in-app web page (WebRtcPage). The web engine is a large library that only the live
// rooms need, so it is not loaded at start: its page lives in a module of its own
// (libmorvane_webpage.so, beside the application library), loaded the first time a page is asked
// for. The module registers its maker as it loads; a program that links the page in directly has
// it registered from the start.
namespace WebPageLoader {

// The page, as a widget and as itself (the same object).
struct Made
{
    QWidget *widget = nullptr;
    WebRtcPage *page = nullptr;
};
using Maker = Made (*)(const QString &address, QWidget *parent);

// Called by the page's own code as it is loaded.
void setMaker(Maker maker);

// The page showing address, or nothing (logged) when the module cannot be loaded.
Made create(const QString &address, QWidget *parent);

} // namespace WebPageLoader
