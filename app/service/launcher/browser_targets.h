// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// The platforms a browser device can serve, by target code, and what a new profile of one starts
// with.
namespace BrowserExt {

struct Target
{
    qint64 code = 0;
    QString name; // "Unknow" for a code without a platform
};

// 1 WhatsApp ... 17 Amazon; any other code "Unknow".
Target targetById(qint64 code);
// The creatable platforms that the signed-in user's `open` list holds, in code order.
QList<Target> allTarget();
// The platforms whose accounts sign in with a 2FA line: Facebook, Instagram and twitter.
QList<Target> all2FaTarget();

// The target code of the first platform word found in the lower-cased task command, tried in a
// fixed order ("ws_" is WhatsApp, "thread" Threads); 6 (browser) when none is found.
qint64 cmdToTarget(const QString &command);

// The secure start page of a platform; Google's search page for 6 and every unknown code.
QString startPage(qint64 code);

// A cookie text as the launcher takes it: a text naming Facebook's bare domain gets the dotted
// domain in every quoted occurrence; otherwise "name=value; ..." pairs become a JSON cookie list
// for the website's host, and a text without ";" gives "".
QString resetCookie(const QString &cookie, const QString &website);

} // namespace BrowserExt
