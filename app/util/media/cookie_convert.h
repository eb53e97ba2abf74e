// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// A browser's cookie header text ("name=value; name=value") turned into the cookie list a browser
// profile's cookie field takes for the automatic login of Facebook and TikTok accounts.
namespace CookieConvert {

enum class Variant { Facebook, TikTok };

// The pairs of the text: split at every ";", each part at its first "=" (a value may hold "=",
// as base64 padding does); names and values trimmed. A part without "=" is its own name and
// value. A later name replaces an earlier one.
QMap<QString, QString> pairs(const QString &text);

// The variant's cookies found in the text, in the variant's order, as compact JSON ("[]" when
// none is found).
QByteArray convert(const QString &text, Variant variant);

// The cookie domains (".facebook.com", ".tiktok.com").
QString domain(Variant variant);

} // namespace CookieConvert
