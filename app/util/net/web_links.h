// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// Opening web addresses and support mail in the system. Addresses often come from data (messages,
// collected rows, back-end texts), so only web and mail links are handed to the system: a
// "file:", "javascript:" or custom-scheme link from data must never start a local program.
namespace Tools {

struct LaunchResult
{
    bool ok = false;
    QString msg; // empty on success; the text to show otherwise
};

// True for addresses with the scheme http, https or mailto (case-insensitive) and something after it.
bool isLaunchableUrl(const QString &address);

// Opens the address in the default browser (or mail program for mailto). Addresses of any other
// scheme, without a scheme or without an opener are answered (false, "Failed to open the link!").
LaunchResult launchWebURL(const QString &address);

// The support mail link: mailbox, copy address, subject and body, each percent-encoded.
QString supportMailUrl(const QString &subject, const QString &body);
// Opens the support mail in the mail program; (false, "Failed to open email!") when it cannot.
LaunchResult launchEmailURL(const QString &subject, const QString &body);

} // namespace Tools
