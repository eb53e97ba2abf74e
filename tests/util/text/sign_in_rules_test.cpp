// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/sign_in_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(SignInRules, PhoneText)
{
    struct Case
    {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"13800000000", "13800000000"},
        {"86 13800000000", "13800000000"},
        {"+86 138 0000", "138"},
        {"8613800000000", "8613800000000"},
        {" 138 ", " 138 "},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SignInRules::phoneText(QString::fromLatin1(c.typed)), QLatin1String(c.kept));
    }
}

TEST(SignInRules, PhoneNumber)
{
    EXPECT_EQ(SignInRules::phoneNumber(QStringLiteral("+86"), QStringLiteral("13800000000")), 8613800000000);
    EXPECT_EQ(SignInRules::phoneNumber(QStringLiteral("+1"), QString()), 1) << "the dial code alone";
    EXPECT_EQ(SignInRules::phoneNumber(QStringLiteral("+86"), QStringLiteral("12ab")), 0);
    EXPECT_FALSE(SignInRules::isWholeNumber(QString()));
    EXPECT_FALSE(SignInRules::isWholeNumber(QStringLiteral("12a")));
    EXPECT_TRUE(SignInRules::isWholeNumber(QStringLiteral("0012")));
}

TEST(SignInRules, PasswordPattern)
{
    struct Case
    {
        const char *password;
        bool accepted;
    };
    const Case cases[] = {
        {"abc123", true},
        {"a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9t0", true},
        {"abcdef", false},
        {"123456", false},
        {"abc 123", false},
        {"ab12c", false},
        {"", false},
        {"Пароль1a", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(SignInRules::passwordAcceptable(QString::fromUtf8(c.password)), c.accepted);
        EXPECT_EQ(SignInRules::newPasswordAcceptable(QString::fromUtf8(c.password)), c.accepted);
    }
    // A blank outside ASCII: a password being made refuses it, signing in keeps the pattern's word.
    for (const char *blank : {"abc\u3000123", "abc\u00a0123", "abc\u2009123"}) {
        const QString password = QString::fromUtf8(blank);
        SCOPED_TRACE(blank);
        EXPECT_TRUE(SignInRules::passwordAcceptable(password));
        EXPECT_FALSE(SignInRules::newPasswordAcceptable(password));
    }
}

TEST(SignInRules, DigestCountryAndStoredPhone)
{
    EXPECT_EQ(SignInRules::passwordDigest(QStringLiteral("abc123")),
              QStringLiteral("6ca13d52ca70c883e0f0bb101e425a89e8624de51db2d2392593af6a84118090"));
    EXPECT_EQ(SignInRules::localeCountry(QStringLiteral("en_US")), QStringLiteral("US"));
    EXPECT_EQ(SignInRules::localeCountry(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(SignInRules::storedPhoneText(8613800000000, QStringLiteral("+86")), QStringLiteral("13800000000"));
    EXPECT_EQ(SignInRules::storedPhoneText(8613800000000, QStringLiteral("+44")), QString());
    EXPECT_EQ(SignInRules::storedPhoneText(0, QStringLiteral("+86")), QString());
}

} // namespace
