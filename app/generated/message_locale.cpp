// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/message_locale.h"

// Joins the codes with underscores; a present but empty country code returns early, so the script
// code is left out too.
QString MessageLocale::name() const
{
    if (countryCode && countryCode->isEmpty())
        return languageCode;
    QString result = languageCode;
    if (!scriptCode.isEmpty())
        result += QLatin1Char('_') + scriptCode;
    if (countryCode)
        result += QLatin1Char('_') + *countryCode;
    return result;
}
