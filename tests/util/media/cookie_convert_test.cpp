// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/media/cookie_convert.h"

#include <gtest/gtest.h>

using CookieConvert::Variant;

namespace {

QByteArray fb(const char *name, const char *value)
{
    return QByteArray("{\"name\":\"") + name + "\",\"value\":\"" + value
           + "\",\"domain\":\".facebook.com\",\"path\":\"/\",\"httpOnly\":true,\"secure\":true,\"session\":false,"
             "\"sameSite\":\"None\",\"priority\":\"Medium\",\"sameParty\":false,\"sourceScheme\":\"Secure\"}";
}

TEST(CookieConvert, Table)
{
    struct Case
    {
        const char *name;
        QString input;
        Variant variant;
        QByteArray output;
    };
    const QList<Case> cases = {
        {"the variant's order, other names dropped", "c_user=100; xs=abc; other=1", Variant::Facebook,
         "[" + fb("xs", "abc") + "," + fb("c_user", "100") + "]"},
        {"no name of the variant", "c_user=100; xs=abc", Variant::TikTok, "[]"},
        {"empty input", "", Variant::Facebook, "[]"},
        {"a later pair replaces an earlier one", "xs=1; xs=2", Variant::Facebook, "[" + fb("xs", "2") + "]"},
        {"split at the first =: padding stays", "xs=abc==; datr=a=b", Variant::Facebook,
         "[" + fb("xs", "abc==") + "," + fb("datr", "a=b") + "]"},
        {"blanks around go, blanks inside stay", "  xs  =  a b  ", Variant::Facebook, "[" + fb("xs", "a b") + "]"},
        {"quotes and backslashes are escaped, not parsed", "xs=a\"b\\c", Variant::Facebook,
         "[" + fb("xs", "a\\\"b\\\\c") + "]"},
        {"a name cannot add members", "xs\",\"value\":\"x=1", Variant::Facebook, "[]"},
        {"TikTok's own members", "tt_csrf_token=t; msToken=m; ttwid=w", Variant::TikTok,
         "[{\"name\":\"msToken\",\"value\":\"m\",\"domain\":\".tiktok.com\",\"path\":\"/\",\"httpOnly\":false,\"secure\":true,"
         "\"session\":false,\"sameSite\":\"None\",\"priority\":\"Medium\",\"sameParty\":false,\"sourceScheme\":\"Secure\"},"
         "{\"name\":\"ttwid\",\"value\":\"w\",\"domain\":\".tiktok.com\",\"path\":\"/\",\"httpOnly\":true,\"secure\":false,"
         "\"session\":false,\"priority\":\"Medium\",\"sameParty\":false,\"sourceScheme\":\"Secure\"},"
         "{\"name\":\"tt_csrf_token\",\"value\":\"t\",\"domain\":\".tiktok.com\",\"path\":\"/\",\"expires\":-1,\"httpOnly\":true,"
         "\"secure\":false,\"session\":false,\"priority\":\"Medium\",\"sameParty\":false,\"sourceScheme\":\"Secure\"}]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CookieConvert::convert(c.input, c.variant).toStdString(), c.output.toStdString());
    }
    // a part without "=" is its own name and value
    EXPECT_EQ(CookieConvert::pairs("sb").value("sb"), "sb");
}

} // namespace
