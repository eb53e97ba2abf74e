// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/head/head_tool.h"
#include "frame/head/head_tools.h"
#include "frame/left_side.h"
#include "generated/l10n.h"
#include "util/net/web_links.h"
#include "util/tables/support_contacts.h"

#include <QToolButton>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

// Checks which links the application hands to the system and what it says when one does not open.
// The fixture's links object stands in for the system: opened records the addresses it was given,
// and answer is its reply. Two tests call the launch functions directly; the last one triggers the
// real tools and reads the toast they show.
class WebLinks : public HallFixture
{
};

TEST_F(WebLinks, OnlyWebAndMailLinksReachTheSystem)
{
    struct Case
    {
        const char *address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/a?b=1", true},
        {"http://127.0.0.1:8080/blog/zh/intro.html", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"  https://example.com  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"smb://server/share", false},
        {"example.com", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        links->opened.clear();
        const Tools::LaunchResult result = Tools::launchWebURL(QString::fromUtf8(c.address));
        EXPECT_EQ(result.ok, c.opens);
        EXPECT_EQ(result.msg, c.opens ? QString() : S::c62());
        // A refused address must not get as far as the system, so the failure message alone would
        // not be proof enough.
        EXPECT_EQ(links->opened.size(), c.opens ? 1 : 0);
    }

    // The system refusing a web link is answered the same way.
    links->answer = false;
    const Tools::LaunchResult refused = Tools::launchWebURL(QStringLiteral("https://example.com"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, S::c62());
}

TEST_F(WebLinks, SupportMailIsEncodedAndFailureSaysSo)
{
    const QString subject = S::c100();
    const QString body = S::c99();
    const Tools::LaunchResult sent = Tools::launchEmailURL(subject, body);
    EXPECT_TRUE(sent.ok);
    // Ends the test when nothing was recorded, because first() below needs an element.
    ASSERT_EQ(links->opened.size(), 1);
    const QUrl url(links->opened.first());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), SupportContacts::mailbox());
    const QUrlQuery query(url);
    // Full decoding undoes the percent-encoding, so line breaks, spaces or ampersands in a text
    // must come back exactly as they went in.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("cc"), QUrl::FullyDecoded), SupportContacts::mailCopy());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);

    links->answer = false;
    const Tools::LaunchResult failed = Tools::launchEmailURL(subject, body);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, S::c64());
}

// The site and tutorial links say so when the system has no browser to open them.
TEST_F(WebLinks, WebsiteAndTutorialSayWhenNoBrowserOpens)
{
    openHall();
    links->answer = false;
    HeadTool *website = HeadTools::website(hall()); // the sign-in frame's tool, as it builds it
    auto *tutorial = hall()->leftSide()->findChild<QToolButton *>(QStringLiteral("tutorial"));
    ASSERT_TRUE(tutorial);
    struct Case
    {
        const char *name;
        std::function<void()> click;
    };
    const Case cases[] = {
        {"website", [&] { Q_EMIT website->clicked(); }},
        {"tutorial", [&] { tutorial->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases expect the same text, so a toast left from the first would pass for the
        // second.
        ToastSlot::instance().resetForTest();
        // The record is not cleared between cases, so the click is measured against the count
        // before it. A link the system refuses is recorded as well.
        const qsizetype asked = links->opened.size();
        c.click();
        EXPECT_EQ(links->opened.size(), asked + 1);
        EXPECT_EQ(toastText(), S::c62());
    }
}

} // namespace
