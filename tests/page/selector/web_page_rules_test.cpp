// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The web view itself needs a GPU process that the offscreen test platform does not give, so the
// page's rules are tested here as plain functions.
#include "page/selector/web_page_rules.h"

#include <gtest/gtest.h>

namespace {

using WebPageRules::Navigation;

TEST(WebPageRules, OnlyWebAddressesLoadMailIsConfirmedTheRestRefused)
{
    const QList<QPair<const char *, Navigation>> cases{
        {"http://127.0.0.1:8080/live/1", Navigation::Load},
        {"HTTPS://example.com/", Navigation::Load},
        {"about:blank", Navigation::Load},
        {"mailto:sales@example.com", Navigation::Confirm},
        {"mailto:", Navigation::Refuse},
        {"file:///etc/passwd", Navigation::Refuse},
        {"javascript:alert(1)", Navigation::Refuse},
        {"data:text/html,<b>x</b>", Navigation::Refuse},
        {"chrome://settings", Navigation::Refuse},
        {"tg://resolve?domain=x", Navigation::Refuse},
        {"", Navigation::Refuse},
    };
    for (const auto &[address, expected] : cases)
        EXPECT_EQ(WebPageRules::navigation(QUrl(QString::fromLatin1(address))), expected) << address;
}

TEST(WebPageRules, PermissionsOnlyForTheLocalServerPageItself)
{
    const QUrl local(QStringLiteral("http://127.0.0.1:8000/live/room.html"));
    struct Case
    {
        QUrl opened;
        const char *requester;
        bool granted;
    };
    const Case cases[] = {
        {local, "http://127.0.0.1:8000", true},
        {QUrl(QStringLiteral("http://localhost:9/x")), "http://localhost:9/", true},
        {QUrl(QStringLiteral("http://[::1]:9/x")), "http://[::1]:9/", true},
        {local, "http://127.0.0.1:8001", false},
        {local, "https://127.0.0.1:8000", false},
        {local, "http://evil.example:8000", false},
        {QUrl(QStringLiteral("https://example.com/room")), "https://example.com", false},
        {QUrl(QStringLiteral("http://192.168.1.9:8000/x")), "http://192.168.1.9:8000", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WebPageRules::grants(c.opened, QUrl(QString::fromLatin1(c.requester))), c.granted)
            << c.opened.toString().toStdString() << " ← " << c.requester;
}

TEST(WebPageRules, TheBarShowsUntilTheLoadIsComplete)
{
    EXPECT_TRUE(WebPageRules::barShown(WebPageRules::progress(0)));
    EXPECT_TRUE(WebPageRules::barShown(WebPageRules::progress(99)));
    EXPECT_FALSE(WebPageRules::barShown(WebPageRules::progress(100)));
    EXPECT_FALSE(WebPageRules::barShown(WebPageRules::progress(140)));
    EXPECT_DOUBLE_EQ(WebPageRules::progress(-5), 0.0);
}

} // namespace
