// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QUrl>

// What the in-app web page lets a page do, as plain rules: which addresses load in the view, which
// are offered to the system after the operator confirms, and which permission requests are granted.
namespace WebPageRules {

enum class Navigation {
    Load,    // http, https and about load in the view
    Confirm, // mailto: handed to the mail program once the operator agrees; the view stays
    Refuse,  // every other scheme (file, data, javascript, chrome, custom ones): not loaded, not opened
};
Navigation navigation(const QUrl &url);

// Scheme, host and port.
bool sameOrigin(const QUrl &a, const QUrl &b);
// The application's own local server: http on the loopback host.
bool isLocalOrigin(const QUrl &url);
// Camera, microphone and the like: granted only to the page's own address when that address is the
// application's local server; denied to every other origin.
bool grants(const QUrl &opened, const QUrl &requester);

// The load progress from the view's percentage, 0 to 1; the bar shows while it is below 1.
double progress(int percent);
inline bool barShown(double progress)
{
    return progress < 1.0;
}

} // namespace WebPageRules
