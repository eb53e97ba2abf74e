// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/tables/dial_codes.h"

#include <QSet>
#include <gtest/gtest.h>
#include <phonenumbers/phonenumberutil.h>

#include <set>

// The table written at build time holds every region of the phone-number library, each with the
// library's own calling code.
TEST(DialCodes, EveryRegionOfThePhoneNumberLibraryWithItsCode)
{
    using i18n::phonenumbers::PhoneNumberUtil;
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    // The library fills a std::set, so the regions come sorted and without repeats.
    std::set<std::string> regions;
    util->GetSupportedRegions(&regions);
    QSet<QString> expected;
    // A region for which the library has no calling code yields 0 and is left out. The others
    // become one string of region and code, such as "FR +33", the same shape the table's entries
    // get below.
    for (const std::string &region : regions)
        if (const int dial = util->GetCountryCodeForRegion(region); dial > 0)
            expected.insert(QString::fromStdString(region) + QStringLiteral(" +%1").arg(dial));

    // Both sides end up as sets, so the order of the list plays no part in this test.
    const QList<DialCountry> all = DialCodes::all({});
    QSet<QString> table;
    for (const DialCountry &c : all)
        table.insert(c.code + QLatin1Char(' ') + c.dialCode);
    EXPECT_EQ(table.size(), all.size()); // no region twice
    // Set equality fails for a missing region, a surplus one and a changed code alike.
    EXPECT_EQ(table, expected);
    // Two empty sets would compare equal, so a lower bound shows that there was something to
    // compare.
    EXPECT_GT(all.size(), 200);
}

TEST(DialCodes, FoundByCodeInAnyCaseAndTheGivenOnesFirst)
{
    const struct
    {
        const char *code;
        const char *dial;
        const char *name;
    } cases[] = {
        {"CN", "+86", "China"},
        {"gb", "+44", "United Kingdom"},
        {"Us", "+1", "United States"},
        {"ZZ", "", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const DialCountry found = DialCodes::find(QString::fromLatin1(c.code));
        EXPECT_EQ(found.dialCode, QLatin1String(c.dial));
        EXPECT_EQ(found.name, QLatin1String(c.name));
        // A country is valid exactly when it has a dial code, so both an unknown code and an empty
        // one must come back invalid.
        EXPECT_EQ(found.isValid(), *c.dial != '\0');
    }
    const QList<DialCountry> all = DialCodes::all();
    // Fatal, since the reads at 0 and 1 need those entries to exist. The loop further down starts
    // at 3 and so first compares entries 2 and 3, leaving the two leading ones out of the name
    // order.
    ASSERT_GT(all.size(), 2);
    EXPECT_EQ(all.at(0).code, QStringLiteral("CN"));
    EXPECT_EQ(all.at(1).code, QStringLiteral("GB"));
    // The rest by name.
    for (qsizetype i = 3; i < all.size(); ++i)
        EXPECT_LE(all.at(i - 1).name.localeAwareCompare(all.at(i).name), 0) << all.at(i).code.toStdString();
}
