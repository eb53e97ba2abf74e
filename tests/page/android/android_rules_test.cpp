// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "page/android/android_dashboard_rules.h"
#include "page/android/android_dir_rules.h"
#include "page/android/android_ext.h"
#include "page/android/android_feature_cards.h"
#include "page/android/android_list_filter.h"
#include "page/android/android_proxy_state.h"
#include "page/android/android_setting_state.h"
#include "kit/toast/toast_slot.h"
#include "service/box/box_list.h"
#include "toast_log.h"
#include "wait.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

AndroidModel phone(qint64 id, const char *name, const char *uuid = "u")
{
    AndroidModel p;
    p.id = id;
    p.name = QLatin1String(name);
    p.uuid = QLatin1String(uuid);
    return p;
}

// A batch step or a stop: the overlay covers the window while it runs, then its notice shows over
// the screen; a screen gone meanwhile is told nothing, and the overlay goes all the same.
TEST(AndroidNoticeAfterLoading, TellsOnlyTheScreenStillThereAndAlwaysRemovesTheOverlay)
{
    ToastSlot &slot = ToastSlot::instance();
    slot.resetForTest();
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    const auto restore = qScopeGuard([&] {
        qApp->removeEventFilter(&toasts);
        slot.resetForTest();
    });
    auto *screen = new QWidget;
    screen->show();

    // The overlay while the step runs; dismissed, it is hidden and deleted later.
    QPointer<QWidget> overlay;
    bool covered = false;
    const auto step = [&](QString text, bool leave) {
        return [&, text, leave]() -> QCoro::Task<AndroidNotice> {
            covered = slot.overlayShown() && slot.current();
            overlay = slot.current();
            if (leave)
                delete screen;
            co_return AndroidNotice{AndroidNotice::Ok, text};
        };
    };
    MvTest::waitTask(AndroidNotice::tellAfterLoading(screen, step(QStringLiteral("moved"), false)));
    EXPECT_TRUE(covered);
    EXPECT_TRUE(!overlay || overlay->isHidden());
    EXPECT_TRUE(MvTest::waitUntil([&] { return toasts.texts.contains(QStringLiteral("moved")); }));

    covered = false;
    MvTest::waitTask(AndroidNotice::tellAfterLoading(screen, step(QStringLiteral("lost"), true)));
    EXPECT_TRUE(covered);
    EXPECT_TRUE(!overlay || overlay->isHidden());
    EXPECT_EQ(slot.current(), nullptr);
    EXPECT_FALSE(toasts.texts.contains(QStringLiteral("lost")));
}

TEST(AndroidListFilter, FiltersKeepListOrderAndNeedTheRecord)
{
    QHash<qint64, AndroidModel> box;
    box[1] = phone(1, "Alpha AB", "x-1");
    box[1].isOnline = true;
    box[2] = phone(2, "beta", "uu-aB-2");
    box[2].mnum = 3;
    box[2].mip = QStringLiteral("10.0.0.5");
    box[3] = phone(3, "gamma", "g-3");
    box[3].label = 9;
    box[3].mnum = 3;
    const QList<qint64> ids{1, 2, 99, 3}; // 99: no record
    const auto lookup = [&](qint64 id) { return box.contains(id) ? std::optional(box[id]) : std::nullopt; };

    struct Case
    {
        const char *name;
        AndroidListFilter filter;
        QList<qint64> listed;
    };
    const QString all = QStringLiteral("All");
    const QString anySeat = QStringLiteral("ALL");
    const Case cases[] = {
        {"no filter keeps the empty slot", {QString(), all, 0, QString(), anySeat}, {1, 2, 99, 3}},
        {"search in name and uuid, any case", {QStringLiteral("ab"), all, 0, QString(), anySeat}, {1, 2}},
        {"online only", {QString(), QStringLiteral("Online"), 0, QString(), anySeat}, {1}},
        {"offline only", {QString(), QStringLiteral("Disonline"), 0, QString(), anySeat}, {2, 3}},
        {"label", {QString(), all, 9, QString(), anySeat}, {3}},
        {"box address exactly", {QString(), all, 0, QStringLiteral("10.0.0.5"), anySeat}, {2}},
        {"seat 3", {QString(), all, 0, QString(), QStringLiteral("3")}, {2, 3}},
        {"seat and offline and search",
         {QStringLiteral("GAM"), QStringLiteral("Disonline"), 0, QString(), QStringLiteral("3")},
         {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.filter.listed(ids, lookup), c.listed);
    }
}

TEST(AndroidChips, DelayColoursOfListAndDashboard)
{
    using C = AndroidExt::Chip;
    struct Case
    {
        qint64 delay;
        C list;
        C dashboard;
    };
    const Case cases[] = {{0, C::Grey, C::Red},       {-5, C::Green, C::Green},  {1000, C::Green, C::Green},
                          {1001, C::Orange, C::Orange}, {2000, C::Orange, C::Orange}, {2001, C::Red, C::Red}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.delay);
        EXPECT_EQ(AndroidExt::listDelayChip(c.delay), c.list);
        EXPECT_EQ(AndroidExt::dashboardDelayChip(c.delay), c.dashboard);
    }
}

TEST(AndroidDashboard, WhatTheRecordShowsAndHides)
{
    EXPECT_TRUE(AndroidDashboardView::of(std::nullopt, 0).placeholder);

    AndroidModel plain = phone(5, "p");
    AndroidModel boxed = phone(6, "b");
    boxed.managerId = 7;
    boxed.mip = QStringLiteral("127.0.0.2");
    boxed.mnum = 4;
    boxed.isOnline = true;
    boxed.proxyId = 3;
    boxed.proxyDelay = 1001;
    AndroidModel boxNoAddress = boxed;
    boxNoAddress.mip.clear();
    boxNoAddress.isOnline = false;

    struct Case
    {
        const char *name;
        AndroidModel phone;
        qint64 waiting;
        bool camera, startStop, stop, managerIcon, chip, address, wifi, red;
        QString badge;
    };
    const Case cases[] = {
        {"plain phone", plain, 0, false, false, false, false, false, false, false, false, {}},
        {"container online", boxed, 2, true, true, true, true, true, true, true, true, QStringLiteral("4")},
        {"container without address", boxNoAddress, 0, false, true, false, true, true, false, false, false,
         QStringLiteral("4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AndroidDashboardView v = AndroidDashboardView::of(c.phone, c.waiting);
        EXPECT_FALSE(v.placeholder);
        EXPECT_EQ(v.cameraMenu, c.camera);
        EXPECT_EQ(v.startStop, c.startStop);
        EXPECT_EQ(v.stopButton, c.stop);
        EXPECT_EQ(v.managerIcon, c.managerIcon);
        EXPECT_EQ(v.delayChip, c.chip);
        EXPECT_EQ(v.boxAddress, c.address);
        EXPECT_EQ(v.wifiGreen, c.wifi);
        EXPECT_EQ(v.waitingRed, c.red);
        EXPECT_EQ(v.badge, c.badge);
    }
    EXPECT_EQ(AndroidDashboardView::of(boxed, 0).delayText, QStringLiteral("1001 ms"));
    EXPECT_EQ(AndroidDashboardView::of(boxed, 0).chip, AndroidExt::Chip::Orange);
    EXPECT_TRUE(AndroidDashboardView::of(plain, 0).phoneIcon);
    EXPECT_EQ(androidProxyText(std::nullopt), QStringLiteral("-"));
    ProxyModel p;
    p.id = 3;
    p.name = QStringLiteral("Tokyo");
    EXPECT_EQ(androidProxyText(p), QStringLiteral("3-Tokyo"));
}

TEST(AndroidFeatureCards, EachPlatformHasItsCardsAndUnknownGivesShopee)
{
    const QList<QPair<const char *, int>> counts{{"tiktok", 11}, {"instagram", 8}, {"facebook", 10}, {"linkedin", 2},
                                                {"youtube", 1},  {"twitter", 1},   {"reddit", 1},   {"threads", 1},
                                                {"vk", 1},       {"shopee", 2},    {"google", 1},
                                                {"nonsense", 2}};
    for (const auto &[platform, count] : counts) {
        SCOPED_TRACE(platform);
        const QList<AndroidFeatureCard> cards = AndroidFeatureCards::cards(QLatin1String(platform));
        EXPECT_EQ(cards.size(), count);
        for (const AndroidFeatureCard &card : cards) {
            EXPECT_FALSE(S::text(QString::fromLatin1(card.title)).isEmpty()) << card.title;
            EXPECT_FALSE(S::text(QString::fromLatin1(card.desc)).isEmpty()) << card.desc;
            EXPECT_EQ(card.kind == AndroidFeatureCard::Batch, card.command != nullptr);
        }
    }
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("nonsense")).first().title, std::string_view("shopeeStoreFind"));
    EXPECT_EQ(AndroidFeatureCards::platforms().size(), 11);

    // Lead lists open the phone's own route; robot and batch cards are the same for every phone.
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("tiktok")).last().location(57),
              QStringLiteral("/android/57/tiktok_sendable_user"));
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("shopee")).first().location(57),
              QStringLiteral("/android/57/shopee_store_link"));
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("google")).first().location(57),
              QStringLiteral("/android/57/google_map"));
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("tiktok")).at(2).location(57), QStringLiteral("/robot/tiktok"));
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("vk")).first().location(1), QStringLiteral("/robot/vk"));
    EXPECT_EQ(AndroidFeatureCards::cards(QStringLiteral("tiktok")).first().location(57),
              QStringLiteral("AndroidBetchMessageSinglePage"));
}

TEST(AndroidDirRules, OnlyPathsBelowTheRootNameByName)
{
    struct Case
    {
        const char *path;
        bool inside;
    };
    const Case cases[] = {
        {"/storage/emulated/0", true},        {"/storage/emulated/0/DCIM/Camera", true},
        {"/storage/emulated/0evil", false},   {"/storage/emulated/0/../1", false},
        {"/storage/emulated/0/a/./b", false}, {"/storage/emulated/0//a", false},
        {"/storage/emulated", false},         {"/data/data", false},
        {"", false},                          {"/storage/emulated/0/", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AndroidDir::inside(QLatin1String(c.path)).has_value(), c.inside);
    }
    const QList<AndroidDir::Crumb> crumbs = AndroidDir::breadcrumb(QStringLiteral("/storage/emulated/0/DCIM/Camera"));
    ASSERT_EQ(crumbs.size(), 3);
    EXPECT_EQ(crumbs.at(0), (AndroidDir::Crumb{QString(), AndroidDir::Root}));
    EXPECT_EQ(crumbs.at(1), (AndroidDir::Crumb{QStringLiteral("DCIM"), QStringLiteral("/storage/emulated/0/DCIM")}));
    EXPECT_EQ(crumbs.at(2).label, QStringLiteral("Camera"));
    EXPECT_EQ(AndroidDir::parent(QStringLiteral("/storage/emulated/0/a/b.txt")), QStringLiteral("/storage/emulated/0/a"));

    EXPECT_TRUE((AndroidDirEntry{false, QStringLiteral("/storage/emulated/0/app.apk"), {}}.installable()));
    EXPECT_FALSE((AndroidDirEntry{false, QStringLiteral("/storage/emulated/0/app.APK"), {}}.installable()));
    EXPECT_FALSE((AndroidDirEntry{true, QStringLiteral("/storage/emulated/0/x.apk"), {}}.installable()));
}

TEST(AndroidDirRules, ListingsPutFoldersFirstAndDropWhatDoesNotFit)
{
    const auto listing = AndroidDir::parseListing(QStringLiteral(
        R"(["0||/storage/emulated/0/b.txt||12 KB","1||/storage/emulated/0/a||","0||/storage/emulated/0/a.txt||1 KB",)"
        R"("0||/etc/passwd||x","1||/storage/emulated/0/../x||","broken"])"));
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->size(), 3);
    EXPECT_EQ(listing->at(0), (AndroidDirEntry{true, QStringLiteral("/storage/emulated/0/a"), QString()}));
    EXPECT_EQ(listing->at(1).name(), QStringLiteral("a.txt"));
    EXPECT_EQ(listing->at(2), (AndroidDirEntry{false, QStringLiteral("/storage/emulated/0/b.txt"), QStringLiteral("12 KB")}));
    EXPECT_FALSE(AndroidDir::parseListing(QStringLiteral("{}")));
    EXPECT_FALSE(AndroidDir::parseListing(QStringLiteral("[1]")));
    EXPECT_FALSE(AndroidDir::parseListing(QStringLiteral("not json")));

    const QString push = AndroidDir::pushData(QStringLiteral("abc"), QStringLiteral("/storage/emulated/0/Download"),
                                              QStringLiteral("notes \"1\".pdf"), QStringLiteral("http://h/x"));
    EXPECT_EQ(push, QStringLiteral(R"({"md5":"abc","path":"/storage/emulated/0/Download/notes \"1\".pdf","url":"http://h/x"})"));
    EXPECT_TRUE(QJsonDocument::fromJson(push.toUtf8()).isObject());
}

TEST(AndroidSettingState, SaveBodyFollowsTheKind)
{
    ManagerModel here;
    here.id = 11;
    here.uuid = QStringLiteral("me");
    here.host = QStringLiteral("desk");
    ManagerModel other;
    other.id = 12;
    other.uuid = QStringLiteral("them");
    other.host = QStringLiteral("far");
    AndroidModel p = phone(401, "n");
    p.target = 4;
    p.label = 5;
    p.mip = QStringLiteral("127.0.0.2");
    p.mnum = 2;

    AndroidSettingState plain = AndroidSettingState::of(p, {other, here}, QStringLiteral("me"));
    EXPECT_EQ(plain.kind, AndroidSettingState::Kind::Phone);
    plain.seat = QStringLiteral("abc");
    EXPECT_EQ(plain.change().managerId, 0);
    EXPECT_EQ(plain.change().mip, QString());
    EXPECT_EQ(plain.change().mnum, 0);
    EXPECT_EQ(plain.managerFace(), S::unControl());
    plain.setKind(AndroidSettingState::Kind::Box);
    EXPECT_EQ(plain.managerId, 11); // this computer's
    EXPECT_EQ(plain.change().mnum, 0); // "abc"
    plain.seat = QStringLiteral("7");
    const DeviceApi::TargetChange c = plain.change();
    EXPECT_EQ(c.deviceId, 401);
    EXPECT_EQ(c.target, 4);
    EXPECT_EQ(c.label, 5);
    EXPECT_EQ(c.managerId, 11);
    EXPECT_EQ(c.mip, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(c.mnum, 7);
    EXPECT_EQ(plain.managerEntry(here), QStringLiteral("[%1]desk").arg(S::localDevice()));
    EXPECT_EQ(plain.managerEntry(other), QStringLiteral("[%1]far").arg(S::remoteDevice()));

    p.managerId = 99; // not among the account's computers
    AndroidSettingState unknown = AndroidSettingState::of(p, {other}, QStringLiteral("me"));
    EXPECT_EQ(unknown.kind, AndroidSettingState::Kind::Box);
    EXPECT_EQ(unknown.managerFace(), S::unHnowControl());
    unknown.setKind(AndroidSettingState::Kind::Box); // a chosen computer is kept
    EXPECT_EQ(unknown.change().managerId, 99);
}

TEST(AndroidProxyState, SaveBodyAndLookUp)
{
    EXPECT_TRUE(AndroidProxyState::preIds(QString()).isEmpty());
    EXPECT_EQ(AndroidProxyState::preIds(QStringLiteral("3,x,5")), (QList<qint64>{3, 0, 5}));

    auto app = [](qint64 id, const char *name, bool proxy) {
        AndroidAppModel a;
        a.id = id;
        a.name = QLatin1String(name);
        a.proxy = proxy;
        return a;
    };
    auto proxy = [](qint64 id) {
        ProxyModel p;
        p.id = id;
        p.name = QStringLiteral("p%1").arg(id);
        return p;
    };
    AndroidProxyState s;
    s.phone = phone(401, "n");
    s.phone.proxyId = 9;
    s.phone.preProxyId = QStringLiteral("3,5");
    s.setApps({app(1, "b", false), app(2, "A", true), app(3, "a", false)});
    EXPECT_EQ(s.apps.at(0).name, QStringLiteral("A"));
    EXPECT_EQ(s.apps.at(1).name, QStringLiteral("a"));
    EXPECT_EQ(s.apps.at(2).name, QStringLiteral("b"));

    // Without the pool (a failed or short look-up) Save keeps the phone's own proxies.
    DeviceApi::ProxyApps body = s.body();
    EXPECT_FALSE(body.open);
    EXPECT_EQ(body.appIds, (QList<qint64>{2}));
    EXPECT_EQ(body.proxyId, 9);
    EXPECT_EQ(body.preProxys, QStringLiteral("3,5"));
    s.applyPool({proxy(5), proxy(3)});
    EXPECT_FALSE(s.target.has_value());
    EXPECT_EQ(s.pres.size(), 2);
    EXPECT_EQ(s.body().proxyId, 9);

    s.toggle(0);
    s.toggle(2);
    s.phone.proxyEnable = true;
    s.setTarget(proxy(4));
    s.setPres({proxy(7), proxy(3)});
    body = s.body();
    EXPECT_TRUE(body.open);
    EXPECT_TRUE(body.appIds == (QList<qint64>{1})) << body.appIds.size();
    EXPECT_EQ(body.proxyId, 4);
    EXPECT_EQ(body.preProxys, QStringLiteral("7,3"));
    s.setTarget(std::nullopt);
    s.setPres({});
    EXPECT_EQ(s.body().proxyId, 0);
    EXPECT_EQ(s.body().preProxys, QString());
}

class AndroidBoxAddressesTest : public ApiTest::ApiFixture
{
};

// The settings screen keeps its address history in the one box list. A host name is refused like
// any other text that is no IPv4 address: no box call can be made to it.
TEST_F(AndroidBoxAddressesTest, HistoryKeepsOrderWithoutDuplicatesAndRefusesBadAddresses)
{
    EXPECT_EQ(BoxList::add(QStringLiteral(" 127.0.0.2 ")), BoxList::Added::Added);
    EXPECT_EQ(BoxList::add(QStringLiteral("127.0.0.3")), BoxList::Added::Added);
    EXPECT_EQ(BoxList::add(QStringLiteral("127.0.0.2")), BoxList::Added::Known);
    for (const char *bad : {"127.0.0.2/get", "a b", "x:83", "999.1.1.1", "h?q=1", "1.2.3", "box-one.lan"})
        EXPECT_EQ(BoxList::add(QLatin1String(bad)), BoxList::Added::Invalid) << bad;
    EXPECT_EQ(BoxList::addresses(), (QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")}));
    BoxList::remove(QStringLiteral("127.0.0.2"));
    EXPECT_EQ(BoxList::addresses(), QStringList{QStringLiteral("127.0.0.3")});
}

} // namespace
