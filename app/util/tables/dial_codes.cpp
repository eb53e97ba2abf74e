// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dial_codes.h"

#include <QLocale>

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <set>

namespace DialCodes {
namespace {

// The table comes from the phone-number library's regions and Qt's territory names.
const QList<DialCountry> &table()
{
    static const QList<DialCountry> countries = [] {
        using i18n::phonenumbers::PhoneNumberUtil;
        const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
        std::set<std::string> regions;
        util->GetSupportedRegions(&regions);
        QList<DialCountry> out;
        for (const std::string &region : regions) {
            const QString code = QString::fromStdString(region);
            const int dial = util->GetCountryCodeForRegion(region);
            if (dial <= 0)
                continue;
            const auto territory = QLocale::codeToTerritory(code);
            const QString name = territory == QLocale::AnyTerritory ? code : QLocale::territoryToString(territory);
            out.append({code, QStringLiteral("+%1").arg(dial), name});
        }
        std::sort(out.begin(), out.end(), [](const DialCountry &a, const DialCountry &b) {
            return a.name.localeAwareCompare(b.name) < 0;
        });
        return out;
    }();
    return countries;
}

} // namespace

QList<DialCountry> all(const QStringList &first)
{
    QList<DialCountry> out;
    for (const QString &code : first)
        if (const DialCountry c = find(code); c.isValid())
            out.append(c);
    for (const DialCountry &c : table())
        if (!first.contains(c.code))
            out.append(c);
    return out;
}

DialCountry find(const QString &code)
{
    const QString upper = code.toUpper();
    for (const DialCountry &c : table())
        if (c.code == upper)
            return c;
    return {};
}

} // namespace DialCodes
