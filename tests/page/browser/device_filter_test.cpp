// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/browser/device_filter.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_targets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

BrowserModel device(qint64 id, const char *name, bool online, qint64 target = 2)
{
    BrowserModel d;
    d.id = id;
    d.name = QString::fromUtf8(name);
    d.isOnline = online;
    d.target = target;
    d.uuid = QStringLiteral("uuid-%1").arg(QString::number(id, 36));
    return d;
}

BrowserModel proxied(qint64 recorded, const char *preset = "")
{
    BrowserModel d = device(7, "proxied", true);
    d.proxyId = 9;
    d.proxyDelay = recorded;
    d.preProxyId = QString::fromUtf8(preset);
    return d;
}

} // namespace

// One row per filter: the device, this computer's measure, the filter, and whether it is shown.
TEST(DeviceFilter, SixFiltersAsTable)
{
    struct Case
    {
        const char *what;
        BrowserModel device;
        std::optional<qint64> local;
        DeviceFilter filter;
        bool shown;
    };
    DeviceFilter online42;
    online42.online = QStringLiteral("Online");
    online42.search = QStringLiteral("42");
    DeviceFilter whatsapp;
    whatsapp.cate = 1;
    DeviceFilter tiktok;
    tiktok.cate = 5;
    DeviceFilter invalid;
    invalid.statue = 1;
    DeviceFilter high;
    high.statue = 2;
    DeviceFilter label3;
    label3.label = 3;
    DeviceFilter offline;
    offline.online = QStringLiteral("Disonline");
    DeviceFilter upper;
    upper.search = QStringLiteral("FACE");
    BrowserModel blocked = device(5, "b", true);
    blocked.block = true;
    BrowserModel labelled = device(6, "l", true);
    labelled.label = 3;
    BrowserModel nicked = device(8, "x", true);
    nicked.nick = QStringLiteral("Face Page");
    BrowserModel uuid = device(9, "x", true);
    uuid.uuid = QStringLiteral("abc42def");

    const Case cases[] = {
        {"search by id, offline hidden by Online", device(42, "x", false), {}, online42, false},
        {"name holds the text, online", device(1, "shop 42", true), {}, online42, true},
        {"id 420 is not id 42", device(420, "x", true), {}, online42, false},
        {"uuid holds the text", uuid, {}, online42, true},
        {"nick, case-blind", nicked, {}, upper, true},
        {"WhatsApp passes 1", device(1, "w", true, 1), {}, whatsapp, true},
        {"WhatsApp passes Business 14", device(1, "w", true, 14), {}, whatsapp, true},
        {"WhatsApp hides Facebook", device(1, "w", true, 2), {}, whatsapp, false},
        {"platform must match", device(1, "t", true, 2), {}, tiktok, false},
        {"invalid keeps blocked", blocked, {}, invalid, true},
        {"invalid hides the rest", device(1, "ok", true), {}, invalid, false},
        {"label kept", labelled, {}, label3, true},
        {"label hidden", device(1, "l", true), {}, label3, false},
        {"offline filter hides online", device(1, "o", true), {}, offline, false},
        {"offline filter keeps offline", device(1, "o", false), {}, offline, true},
        {"high: local 3500, recorded 0", proxied(0), 3500, high, true},
        {"high: local 3500, recorded 800", proxied(800), 3500, high, false},
        {"high: local 2000", proxied(0), 2000, high, false},
        {"high: no local, recorded 4000", proxied(4000), {}, high, true},
        {"high: never behind a preset chain", proxied(0, "3,4"), 5000, high, false},
        {"high: no proxy", device(1, "n", true), {}, high, false},
        {"high: a local measure of 0 keeps it off the list", proxied(0), 0, high, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filter.matches(c.device, c.local), c.shown);
    }
}

TEST(DeviceFilter, OpenFilterShowsEveryIdWithoutRecords)
{
    const QList<qint64> ids{3, 1, 2};
    const auto none = [](qint64) { return std::optional<BrowserModel>(); };
    const auto noDelay = [](qint64) { return std::optional<qint64>(); };
    EXPECT_EQ(visibleIds(ids, DeviceFilter{}, none, noDelay), ids);
    DeviceFilter search;
    search.search = QStringLiteral("a");
    EXPECT_TRUE(visibleIds(ids, search, none, noDelay).isEmpty()); // records missing: dropped
}

TEST(DeviceFilter, BadgeColours)
{
    using Tone = DelayBadge::Tone;
    struct Case
    {
        qint64 recorded;
        std::optional<qint64> local;
        const char *text;
        Tone tone;
    };
    const Case cases[] = {
        {0, {}, "0ms", Tone::Grey},         {1000, {}, "1000ms", Tone::Green}, {1001, {}, "1001ms", Tone::Orange},
        {2000, {}, "2000ms", Tone::Orange}, {2001, {}, "2001ms", Tone::Red},   {800, 0, "0ms", Tone::Red},
        {0, 1000, "1000ms", Tone::Green},   {0, 1500, "1500ms", Tone::Orange}, {0, 2001, "2001ms", Tone::Red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const DelayBadge b = delayBadge(proxied(c.recorded), c.local);
        EXPECT_EQ(b.kind, DelayBadge::Kind::Delay);
        EXPECT_EQ(b.text, QString::fromLatin1(c.text));
        EXPECT_EQ(b.tone, c.tone);
    }
    EXPECT_EQ(delayBadge(proxied(10, "5"), 10).kind, DelayBadge::Kind::Preset);
    EXPECT_EQ(delayBadge(device(1, "n", true), {}).kind, DelayBadge::Kind::None);
}

TEST(BrowserDeviceSync, SortsByPlatformThenNameOrId)
{
    const QList<BrowserModel> list = {device(5, "b", true, 2), device(3, "a", true, 2), device(9, "Z", true, 1),
                                      device(1, "c", true, 2)};
    QList<qint64> byName, byTime, index;
    for (const BrowserModel &d : Sync::sortBrowserDevices(list, QStringLiteral("name"))) {
        byName << d.id;
        index << d.index;
    }
    for (const BrowserModel &d : Sync::sortBrowserDevices(list, QStringLiteral("time")))
        byTime << d.id;
    EXPECT_EQ(byName, (QList<qint64>{9, 3, 5, 1}));
    EXPECT_EQ(byTime, (QList<qint64>{9, 1, 3, 5}));
    EXPECT_EQ(index, (QList<qint64>{0, 1, 2, 3}));
}

TEST(BrowserTargets, CommandToTargetTakesTheFirstWordInItsOrder)
{
    const struct
    {
        const char *command;
        qint64 code;
    } cases[] = {
        {"WS_SEND_MESSAGE", 1},           {"DEZE_WHATSAPP_SYNC", 1},       {"DEZE_FACEBOOK_SYNC_GROUP", 2},
        {"DEZE_INSTAGRAM_SYNC_TALK_USER", 3}, {"DEZE_LINKEDIN_POST", 4},   {"DEZE_TIKTOK_AGREE_FRIEND", 5},
        {"DEZE_YOUTUBE_UPLOAD", 7},       {"DEZE_REDDIT_POST", 8},         {"DEZE_TWITTER_SYNC_TALK_USER", 9},
        {"DEZE_THREADS_POST", 11},        {"DEZE_THREAD_REPLY", 11},       {"DEZE_VK_SYNC_TALK_USER", 12},
        {"DEZE_PINTEREST_SYNC_ACCOUNT", 15}, {"DEZE_AMAZON_REVIEW", 17},   {"DEZE_ZALO_MESSAGE", 16},
        {"DEZE_OUTLOOK_SEND", 6},         {"DEZE_SHOPEE_MESSAGE", 6},      {"", 6},
        {"ws_facebook_share", 1}, // the earlier word of the order wins, wherever it stands
        {"facebook_to_whatsapp", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(BrowserExt::cmdToTarget(QString::fromLatin1(c.command)), c.code);
    }
}

TEST(BrowserTargets, CookieConversion)
{
    EXPECT_EQ(BrowserExt::resetCookie(QStringLiteral("plain text"), QStringLiteral("https://www.tiktok.com")), QString());
    EXPECT_EQ(BrowserExt::resetCookie(QStringLiteral(R"([{"domain":"facebook.com"}])"), QString()),
              QStringLiteral(R"([{"domain":".facebook.com"}])"));
    const QString out = BrowserExt::resetCookie(QStringLiteral("a=1; b=2=3;c=4"), QStringLiteral("https://www.tiktok.com"));
    const QJsonArray list = QJsonDocument::fromJson(out.toUtf8()).array();
    ASSERT_EQ(list.size(), 2); // "b=2=3" splits into three parts: dropped
    EXPECT_EQ(list.at(0)[QStringLiteral("domain")].toString(), QStringLiteral(".tiktok.com"));
    EXPECT_EQ(list.at(0)[QStringLiteral("name")].toString(), QStringLiteral("a"));
    EXPECT_EQ(list.at(1)[QStringLiteral("name")].toString(), QStringLiteral("c"));
    EXPECT_EQ(BrowserExt::startPage(6), BrowserExt::startPage(-3));
    EXPECT_EQ(BrowserExt::targetById(99).name, QStringLiteral("Unknow"));
}
