// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/chat/media_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks by table which addresses may be fetched, given the allowed origins, and which file names
// count as programs.
TEST(ChatMediaRules, OnlyTheBackEndsOwnHostsAreFetched)
{
    // An origin is scheme, host and port together. The first one spells out port 443 while its
    // address below leaves it out, so the default port has to be filled in before the two are
    // compared. The second allows port 18080 alone: the same host on 9090 is refused, and so is
    // "localhost" on 18080.
    const QStringList origins = {QStringLiteral("https://cdn.example.com:443"), QStringLiteral("http://127.0.0.1:18080")};
    struct Case
    {
        const char *address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://cdn.example.com/a/b.png", true},
        {"http://127.0.0.1:18080/store/object/1/x/y", true}, // the configured stand-in
        {"http://127.0.0.1:9090/stop", false},                // a local helper
        {"http://localhost:18080/x", false},
        {"http://192.168.1.10/x", false},
        {"http://169.254.169.254/latest", false},
        {"http://cdn.example.com/a.png", false}, // the right host over the wrong scheme
        {"https://evil.example.net/a.png", false},
        {"file:///etc/passwd", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ChatMedia::addressAllowed(QUrl(QString::fromLatin1(c.address)), origins), c.allowed);
    }
}

TEST(ChatMediaRules, ProgramsAreKnownByNameOrType)
{
    // "Tool.APP" is there to show that the case of the extension does not matter.
    for (const char *name : {"setup.exe", "run.command", "Tool.APP", "x.pkg", "install.sh", "a.bat", "b.msi"})
        EXPECT_TRUE(ChatMedia::isExecutable(QString::fromLatin1(name))) << name;
    for (const char *name : {"price-list.pdf", "photo.jpg", "notes.txt", "sheet.xlsx"})
        EXPECT_FALSE(ChatMedia::isExecutable(QString::fromLatin1(name))) << name;
}

} // namespace
