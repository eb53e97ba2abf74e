// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <optional>

// A locale as the message lookup sees it: a language code, an optional script code and a
// country code that may be absent or present but empty.
struct MessageLocale
{
    QString languageCode;
    QString scriptCode;
    std::optional<QString> countryCode;

    // The locale name: the language code alone when the country code is present but empty;
    // otherwise the language code, then "_" and the script code when there is one, then "_" and
    // the country code when there is one. So zh with CN gives zh_CN and zh alone gives zh.
    QString name() const;

    bool operator==(const MessageLocale &) const = default;
};
