// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dial_codes.h"

#include <QLocale>

#include <algorithm>

namespace DialCodes {
namespace {

// The phone-number library's regions and their calling codes, written out at build time.
struct DialRegion
{
    const char *code;
    int dial;
};
constexpr DialRegion Regions[] = {
#include "dial_regions.inc"
};

// The table: those regions with Qt's territory names.
const QList<DialCountry> &table()
{
    // Built once, on the first call, by the lambda; later calls share the same sorted list.
    static const QList<DialCountry> countries = [] {
        QList<DialCountry> out;
        out.reserve(std::size(Regions));
        for (const DialRegion &region : Regions) {
            const QString code = QString::fromLatin1(region.code);
            const auto territory = QLocale::codeToTerritory(code);
            // A code Qt can't map to a territory serves as its own name, so the picker row still
            // has a label.
            const QString name = territory == QLocale::AnyTerritory ? code : QLocale::territoryToString(territory);
            out.append({code, QStringLiteral("+%1").arg(region.dial), name});
        }
        // Names are compared by the user's locale rules, so the order can differ between systems.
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
    // Keeps the caller's order; a code that find() doesn't know is skipped.
    for (const QString &code : first)
        if (const DialCountry c = find(code); c.isValid())
            out.append(c);
    // The table is already sorted, so the remaining countries stay in name order.
    for (const DialCountry &c : table())
        if (!first.contains(c.code))
            out.append(c);
    return out;
}

DialCountry find(const QString &code)
{
    // Table codes are upper case and compared exactly, so "gb" has to become "GB" first.
    const QString upper = code.toUpper();
    for (const DialCountry &c : table())
        if (c.code == upper)
            return c;
    return {};
}

} // namespace DialCodes
