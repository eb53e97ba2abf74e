// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "server.h"
#include "util/net/update_feed.h"
#include "wait.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using UpdateFeed::Outcome;

namespace {

const char *outcomeName(Outcome outcome)
{
    // With no default label, a compiler that checks enum switches can point out an outcome added
    // to the enum but not named here.
    switch (outcome) {
    case Outcome::Newer:
        return "newer";
    case Outcome::Latest:
        return "latest";
    case Outcome::Unreachable:
        return "unreachable";
    case Outcome::Unreadable:
        return "unreadable";
    }
    // Reached by a value that none of the cases names. A new outcome needs its own name above,
    // since two unnamed ones would compare equal as "?".
    return "?";
}

TEST(UpdateFeed, VersionsCompareAsReleases)
{
    struct Case
    {
        const char *a;
        const char *b;
        // Below 0 when a comes before b, 0 when they are the same release, above 0 when a comes
        // after b. It is compared for equality, so compareVersions must return exactly -1, 0 or 1.
        int order;
    };
    // A version is read as a row of numbers and words. In "1.10" against "1.9" the second numbers
    // decide, 10 over 9, where a text comparison would stop at the 1. The 30-digit pair differs in
    // its last digit and is far beyond 64 bits, so numbers cannot be converted to a built-in
    // integer before they are compared.
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},
        {"1.0", "1.0.0", 0},           // missing trailing zeros do not count
        {"1.0.0.0", "1", 0},
        {"1.10", "1.9", 1},            // numbers, not texts
        {"2.0", "10.0", -1},
        {"1.0.1", "1.0.0", 1},
        {"01.002", "1.2", 0},          // leading zeros
        {"1.0b1", "1.0", -1},          // a pre-release comes before its release
        {"1.0-beta", "1.0.0", -1},
        {"1.0.1", "1.0beta", 1},
        {"1.0b2", "1.0b10", -1},
        {"1.0beta", "1.0alpha", 1},
        {"1.0RC1", "1.0rc1", 0},       // words ignore case
        {"v2", "v1", 1},
        {"123456789012345678901234567890", "123456789012345678901234567889", 1}, // no overflow
        {"", "", 0},
        {"", "1.0", -1},
        {"١.٠", "1.0", 0},       // digits of another script are the same numbers
        {"١", "2", -1},
        {"１.２", "1.2", 0},       // full-width digits
        {"000", "0", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(UpdateFeed::compareVersions(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.order);
        // The same pair the other way round must give the opposite sign, and 0 stays 0. This
        // catches a rule applied to just one of the two sides.
        EXPECT_EQ(UpdateFeed::compareVersions(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), -c.order);
    }
    // A feed may write a number with any run of leading zeros: they say nothing.
    const QString zeros(200'000, QLatin1Char('0'));
    // Behind 200,000 zeros the first number is still 3, so both sides are 3.1.
    EXPECT_EQ(UpdateFeed::compareVersions(zeros + QStringLiteral("3.1"), QStringLiteral("3.1")), 0);
    // The left text is far longer, yet its number is 2 and comes before 10: the length of a number
    // counts after its leading zeros are dropped.
    EXPECT_EQ(UpdateFeed::compareVersions(zeros + QStringLiteral("2"), QStringLiteral("10")), -1);
    // Here the run of zeros is itself the second number, so this is 1.0 against 1, and a missing
    // trailing zero does not count.
    EXPECT_EQ(UpdateFeed::compareVersions(QStringLiteral("1.") + zeros, QStringLiteral("1")), 0);
}

// Wraps the content of a channel in a complete RSS document. The sparkle prefix is declared on the
// root, so fragments can use it without declaring it themselves. The content goes in unescaped and
// has to be well-formed XML of its own.
QByteArray feedOf(const char *channel)
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\" "
                             "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>")
           + channel + QByteArrayLiteral("</channel></rss>");
}

TEST(UpdateFeed, FeedsAreReadAndComparedWithThisBuild)
{
    struct Case
    {
        const char *what;
        QByteArray feed;
        Outcome outcome;
        const char *latest;
        // Empty when the feed offers no link that may be opened; the version is still reported
        // then.
        const char *page;
    };
    // With items 1.1, 1.10 and 1.9 the middle one wins, and the page has to come from that same
    // item. Where both version elements are present, the short one is reported: 1.2.0, not 120.
    // The cut-off feed loses its last 12 bytes and ends inside the closing channel tag, so its
    // item is whole, yet the outcome is Unreadable and no version is reported.
    const Case cases[] = {
        {"short version element", feedOf("<item><link>https://m.example/dl</link>"
                                         "<sparkle:shortVersionString>1.2.0</sparkle:shortVersionString>"
                                         "<sparkle:version>120</sparkle:version></item>"),
         Outcome::Newer, "1.2.0", "https://m.example/dl"},
        {"version element only", feedOf("<item><sparkle:version>1.1</sparkle:version><link>http://m.example/a</link></item>"),
         Outcome::Newer, "1.1", "http://m.example/a"},
        {"versions on the enclosure",
         feedOf("<item><link>https://m.example/dl</link><enclosure url=\"https://m.example/m.zip\" "
                "sparkle:version=\"130\" sparkle:shortVersionString=\"1.3\" length=\"1\"/></item>"),
         Outcome::Newer, "1.3", "https://m.example/dl"},
        {"the newest of several items, in any order",
         feedOf("<item><sparkle:version>1.1</sparkle:version><link>https://m.example/1.1</link></item>"
                "<item><sparkle:version>1.10</sparkle:version><link>https://m.example/1.10</link></item>"
                "<item><sparkle:version>1.9</sparkle:version><link>https://m.example/1.9</link></item>"),
         Outcome::Newer, "1.10", "https://m.example/1.10"},
        {"the channel's link when the item has none",
         feedOf("<link>https://m.example/all</link><item><sparkle:version>2.0</sparkle:version></item>"),
         Outcome::Newer, "2.0", "https://m.example/all"},
        {"a link that is not a web address is never offered",
         feedOf("<item><sparkle:version>2.0</sparkle:version><link>file:///bin/sh</link></item>"), Outcome::Newer,
         "2.0", ""},
        {"a script link neither", feedOf("<item><sparkle:version>2.0</sparkle:version><link>javascript:x()</link></item>"),
         Outcome::Newer, "2.0", ""},
        {"this very build", feedOf("<item><sparkle:version>1.0.0</sparkle:version><link>https://m.example</link></item>"),
         Outcome::Latest, "1.0.0", "https://m.example"},
        {"this build without its trailing zero", feedOf("<item><sparkle:version>1.0</sparkle:version></item>"),
         Outcome::Latest, "1.0", ""},
        {"an older release is no update", feedOf("<item><sparkle:version>0.9.9</sparkle:version></item>"),
         Outcome::Latest, "0.9.9", ""},
        {"a pre-release of this build is no update", feedOf("<item><sparkle:version>1.0.0b3</sparkle:version></item>"),
         Outcome::Latest, "1.0.0b3", ""},
        {"items without a version are passed over",
         feedOf("<item><title>news</title></item><item><sparkle:version>1.5</sparkle:version></item>"),
         Outcome::Newer, "1.5", ""},
        {"no release at all", feedOf("<item><title>news</title></item>"), Outcome::Unreadable, "", ""},
        {"an empty channel", feedOf(""), Outcome::Unreadable, "", ""},
        {"no channel", QByteArrayLiteral("<rss version=\"2.0\"></rss>"), Outcome::Unreadable, "", ""},
        {"a web page", QByteArrayLiteral("<html><body>Not found</body></html>"), Outcome::Unreadable, "", ""},
        {"not XML", QByteArrayLiteral("{\"version\": \"9.9\"}"), Outcome::Unreadable, "", ""},
        {"an empty answer", QByteArray(), Outcome::Unreadable, "", ""},
        {"cut off", feedOf("<item><sparkle:version>2.0</sparkle:version></item>").chopped(12), Outcome::Unreadable, "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const UpdateFeed::Check check = UpdateFeed::judge(c.feed, QStringLiteral("1.0.0"));
        EXPECT_STREQ(outcomeName(check.outcome), outcomeName(c.outcome));
        // Filled for Latest too: a feed whose newest release is 0.9.9 reports 0.9.9 although this
        // build is 1.0.0.
        EXPECT_EQ(check.latestVersion, QString::fromUtf8(c.latest));
        EXPECT_EQ(check.downloadPage, QString::fromUtf8(c.page));
        // An explanation goes with Unreadable and with no other outcome in this table.
        EXPECT_EQ(check.detail.isEmpty(), c.outcome != Outcome::Unreadable);
    }
}

// GoogleTest builds a new fixture for each test, so faults, recorded requests and the served
// version do not carry over from one test to the next.
class UpdateFeedFetch : public ::testing::Test
{
protected:
    void SetUp() override { server.listen(); }

    // Asks the server for its address at each call, which works because SetUp has made it listen
    // before a test body runs.
    QUrl feed() const { return QUrl(server.baseUrl() + QStringLiteral("/appcast.xml")); }

    // Runs the asynchronous check to its end and returns the result. Without an argument the
    // limits are the defaults of UpdateFeed::Limits.
    UpdateFeed::Check fetch(UpdateFeed::Limits limits = {}) const
    {
        return MvTest::waitTask(UpdateFeed::check(feed(), QStringLiteral("1.0.0"), limits));
    }

    Standin::Server server;
};

TEST_F(UpdateFeedFetch, TheStandInFeedNamesTheBackEndsVersionAndItsDownloadPage)
{
    server.state().clientVersion = QStringLiteral("1.0.0");
    const UpdateFeed::Check same = fetch();
    EXPECT_STREQ(outcomeName(same.outcome), "latest") << same.detail.toStdString();
    EXPECT_EQ(same.latestVersion, QStringLiteral("1.0.0"));

    // Changed while the server keeps running: the second fetch must see the new version, not the
    // first answer again.
    server.state().clientVersion = QStringLiteral("1.2.0");
    const UpdateFeed::Check newer = fetch();
    EXPECT_STREQ(outcomeName(newer.outcome), "newer") << newer.detail.toStdString();
    EXPECT_EQ(newer.latestVersion, QStringLiteral("1.2.0"));
    EXPECT_EQ(newer.downloadPage, server.baseUrl() + QStringLiteral("/download.html"));
    // Shows that the versions came over HTTP from this path.
    EXPECT_FALSE(server.requestsTo(QStringLiteral("/appcast.xml")).isEmpty());
}

TEST_F(UpdateFeedFetch, AFeedThatCannotBeHadSaysWhy)
{
    using Standin::Fault;
    struct Case
    {
        const char *what;
        std::optional<Fault> fault;
        UpdateFeed::Limits limits;
        Outcome outcome;
    };
    const UpdateFeed::Limits normal;
    // The peer stays far beyond the short time-out: the test waits for the outcome, not a moment.
    const UpdateFeed::Limits shortWait{300ms, normal.maxBytes};
    // 1024 bytes, against a body of 4096 spaces plus the 11 characters of its tags, 4107 in all.
    const UpdateFeed::Limits small{normal.timeout, 1024};
    const QString large = QStringLiteral("<rss>%1</rss>").arg(QString(4096, QLatin1Char(' ')));
    // The line between the outcomes: a server that answered with something unusable gives
    // Unreadable, while an answer that never arrived whole gives Unreachable.
    const Case cases[] = {
        {"an error status", Fault::plain(500, QStringLiteral("down")), normal, Outcome::Unreadable},
        {"not found", Fault::plain(404, QStringLiteral("no such file")), normal, Outcome::Unreadable},
        {"an answer that is not a feed", Fault::raw(200, QStringLiteral("{\"msg\":\"success\"}")), normal,
         Outcome::Unreadable},
        {"larger than the limit", Fault::raw(200, large), small, Outcome::Unreadable},
        {"the connection dropped", Fault::drop(), normal, Outcome::Unreachable},
        {"no answer in time", Fault::delayed(60s), shortWait, Outcome::Unreachable},
        {"an answer that trickles", Fault::trickle(1s), shortWait, Outcome::Unreachable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the fault of the case before, so each case meets its own alone.
        server.clearFaults();
        if (c.fault)
            server.setFault(QStringLiteral("GET /appcast.xml"), *c.fault);
        const UpdateFeed::Check check = fetch(c.limits);
        EXPECT_STREQ(outcomeName(check.outcome), outcomeName(c.outcome));
        EXPECT_FALSE(check.detail.isEmpty());
        EXPECT_TRUE(check.latestVersion.isEmpty());
    }
}

TEST_F(UpdateFeedFetch, NoFeedAddressOrNoServer)
{
    // From here on the server takes no connection, so the check fails before any HTTP answer
    // exists.
    server.refuseConnections();
    const UpdateFeed::Check refused = fetch();
    EXPECT_STREQ(outcomeName(refused.outcome), "unreachable");
    EXPECT_FALSE(refused.detail.isEmpty());

    // An empty, a relative, a file and an FTP address: none is an http or https URL. They count as
    // unreadable, unlike the refused connection above, which is unreachable.
    for (const char *address : {"", "appcast.xml", "file:///etc/appcast.xml", "ftp://127.0.0.1/appcast.xml"}) {
        SCOPED_TRACE(address);
        const UpdateFeed::Check none =
            MvTest::waitTask(UpdateFeed::check(QUrl(QString::fromUtf8(address)), QStringLiteral("1.0.0")));
        EXPECT_STREQ(outcomeName(none.outcome), "unreadable");
    }
}

} // namespace
