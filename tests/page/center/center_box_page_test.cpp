// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "app_fixture.h"
#include "page/center/center_box_page.h"
#include "page/center/center_menu.h"
#include "page/center/facebook/fb_collected_page.h"
#include "page/routes/placeholder_page.h"
#include "picker_answers.h"
#include "util/config/deployment.h"
#include "util/config/window_rules.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class CenterBox : public AppTest::AppFixture
{
protected:
    CenterBoxPage *openAt(const QString &location)
    {
        Navigation::go(location);
        CenterBoxPage *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return Navigation::router()->location() == location && (frame = view->findChild<CenterBoxPage *>()) != nullptr;
        })) << "at " << Navigation::router()->location().toStdString();
        return frame;
    }

    // The menu's entry of that select value, null while it is not there.
    static QWidget *entryOf(CenterBoxPage *frame, const char *value)
    {
        return frame ? frame->findChild<QWidget *>(QStringLiteral("centerEntry_") + QLatin1String(value)) : nullptr;
    }

    // Whether the router comes to that location with that screen shown.
    bool reaches(const char *location, const char *screen)
    {
        return waitUntil([&] {
            return Navigation::router()->location() == QLatin1String(location)
                   && view->findChild<QWidget *>(QLatin1String(screen)) != nullptr;
        });
    }

    // The select values of the entries shown, in order, and the one highlighted.
    static QStringList entries(CenterBoxPage *frame, QString *chosen = nullptr)
    {
        QStringList out;
        for (QWidget *w : frame->findChildren<QWidget *>()) {
            if (!w->objectName().startsWith(QStringLiteral("centerEntry_")))
                continue;
            const QString value = w->objectName().mid(12);
            out << value;
            if (chosen && w->property("chosen").toBool())
                *chosen = value;
        }
        return out;
    }
};

TEST_F(CenterBox, TheMenuHighlightFollowsTheRouteTable)
{
    signIn();
    // Each step goes on from where the one before it left the stored value.
    const struct
    {
        const char *location;
        const char *stored;
        const char *highlighted;
    } steps[] = {
        {"/center/info", "info", ""},
        {"/center/allproxy", "allproxy", "allproxy"},
        {"/center/allproxy/group", "allproxy", "allproxy"},
        {"/center/balance", "balance", "balance"},
        {"/center/info", "info", ""},
        {"/center/info/email", "info", ""},
        {"/center/password", "password", ""},
        {"/center/charge", "charge", "charge"},
        {"/center/resource/ftag", "resource", "resource"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.location);
        CenterBoxPage *frame = openAt(QString::fromLatin1(step.location));
        ASSERT_TRUE(frame);
        EXPECT_EQ(Settings::centerTabSel.get(), QString::fromLatin1(step.stored));
        // The menu follows the key once its listeners have run.
        QString chosen;
        EXPECT_TRUE(waitUntil([&] {
            chosen.clear();
            entries(frame, &chosen);
            return chosen == QString::fromLatin1(step.highlighted);
        })) << chosen.toStdString();
    }
}

// Every entry of the centre's menu, tapped, opens its own screen (never the placeholder) and is
// the one highlighted; so do the nested pages and the device lists of what the accounts collected.
TEST_F(CenterBox, EveryEntryOpensItsScreen)
{
    signIn();
    CenterBoxPage *frame = openAt(QStringLiteral("/center/info"));
    ASSERT_TRUE(frame);
    const struct
    {
        const char *entry;
        const char *location;
        const char *screen;
    } taps[] = {
        {"proxy", "/center/proxy", "SubListPage"},
        {"charge", "/center/charge", "ChargeBox"},
        {"balance", "/center/balance", "BalanceListPage"},
        {"resource", "/center/resource", "ResourceListPage"},
        {"allproxy", "/center/allproxy", "ProxyListPage"},
        {"website", "/center/website", "WebsiteManagerPage"},
        {"fbgroup", "/center/fbgroup", "BrowserFacebookAllGroupPage"},
        {"fbgroupchat", "/center/fbgroupchat", "BrowserFacebookAllGroupChatPage"},
        {"fbfriend", "/center/fbfriend", "BrowserFacebookAllFriendPage"},
        {"fbpage", "/center/fbpage", "BrowserFacebookAllPagePage"},
        {"label", "/center/label", "LabelListPage"},
        {"wa_link", "/center/wa_link", "WaLikePage"},
    };
    for (const auto &tap : taps) {
        SCOPED_TRACE(tap.entry);
        QWidget *entry = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            frame = view->findChild<CenterBoxPage *>();
            entry = entryOf(frame, tap.entry);
            return entry != nullptr;
        }));
        QTest::mouseClick(entry, Qt::LeftButton);
        ASSERT_TRUE(reaches(tap.location, tap.screen)) << Navigation::router()->location().toStdString();
        EXPECT_EQ(view->findChild<PlaceholderPage *>(), nullptr);
        EXPECT_EQ(Settings::centerTabSel.get(), QLatin1String(tap.entry));
    }
    const std::pair<const char *, const char *> elsewhere[] = {
        {"/browser/301/facebook_group", "BrowserFacebookGroupPage"},
        {"/browser/301/facebook_group_chat", "BrowserFacebookGroupChatPage"},
        {"/browser/301/facebook_page", "BrowserFacebookPagePage"},
        {"/browser/301/facebook_friends", "BrowserFacebookFriendsPage"},
        {"/browser/301/facebook_marketplace", "BrowserFacebookMarketplacePage"},
        {"/browser/301/facebook_post", "BrowserFacebookPostPage"},
    };
    for (const auto &[location, screen] : elsewhere) {
        SCOPED_TRACE(location);
        Navigation::go(QString::fromLatin1(location));
        ASSERT_TRUE(reaches(location, screen));
        for (PlaceholderPage *p : view->findChildren<PlaceholderPage *>())
            EXPECT_NE(p->screen(), QLatin1String(screen));
    }
}

// The entries for screens of other branches: the card list, and a device's risk log and rules,
// for the browser device chosen first; a dismissed choice goes nowhere.
TEST_F(CenterBox, TheEntriesOfOtherBranchesOpenTheirScreens)
{
    signIn();
    MvTest::PickerAnswers<Pickable<BrowserModel>> devices;
    Pickable<BrowserModel> device;
    device.record.id = 301;
    const struct
    {
        const char *entry;
        bool pick;
        const char *location;
        const char *screen;
    } taps[] = {
        {"ws_card", false, "/betch/whatsapp/card", "WsCardListPage"},
        {"risk_block", true, "/browser/301/browser_risk_block", "BrowserRiskPage"},
        {"risk_block_rule", true, "/browser/301/browser_risk_block_rule", "BrowserRiskRulePage"},
    };
    for (const auto &tap : taps) {
        SCOPED_TRACE(tap.entry);
        const auto entryAtInfo = [&] { return entryOf(openAt(QStringLiteral("/center/info")), tap.entry); };
        QWidget *entry = entryAtInfo();
        ASSERT_TRUE(entry);
        if (tap.pick) {
            devices.next = std::nullopt;
            const qsizetype asked = devices.specs.size();
            QTest::mouseClick(entry, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return devices.specs.size() == asked + 1; }));
            EXPECT_TRUE(devices.specs.last().single) << "one device";
            MvTest::spin(std::chrono::milliseconds(100));
            EXPECT_EQ(Navigation::router()->location(), QStringLiteral("/center/info")) << "dismissed: nowhere";
            entry = entryAtInfo();
            ASSERT_TRUE(entry);
            devices.next = QList<Pickable<BrowserModel>>{device};
        }
        QTest::mouseClick(entry, Qt::LeftButton);
        ASSERT_TRUE(reaches(tap.location, tap.screen)) << Navigation::router()->location().toStdString();
        EXPECT_EQ(view->findChild<PlaceholderPage *>(), nullptr);
    }
}

TEST_F(CenterBox, TheEntriesFollowTheUsersRightToManageSubCompanies)
{
    signIn();
    CenterBoxPage *frame = openAt(QStringLiteral("/center/info"));
    ASSERT_TRUE(frame);
    QStringList shown = entries(frame);
    ASSERT_EQ(shown.size(), 15);
    EXPECT_EQ(shown.first(), QStringLiteral("proxy"));

    LoginModel user = *Settings::user.find();
    user.isProxy = false;
    Settings::user.set(user);
    ASSERT_TRUE(waitUntil([&] { return (shown = entries(frame)).size() == 14; }));
    EXPECT_EQ(shown.first(), QStringLiteral("charge"));
}

TEST_F(CenterBox, TheBalanceLineFollowsTheStoredCompany)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    signIn();
    CenterBoxPage *frame = openAt(QStringLiteral("/center/info"));
    ASSERT_TRUE(frame);
    QWidget *charge = entryOf(frame, "charge");
    ASSERT_TRUE(charge);
    auto *subtitle = charge->findChild<QLabel *>(QStringLiteral("entrySubtitle"));
    ASSERT_TRUE(subtitle);
    // The stored record as the shell's own refresh left it.
    ASSERT_TRUE(waitUntil([&] { return subtitle->text().startsWith(QStringLiteral("USD: 250.50")); })) << subtitle->text().toStdString();

    const std::pair<double, const char *> cases[] = {{0, "USD: 0.00  Computing power : 300"},
                                                     {3.456, "USD: 3.46  Computing power : 300"},
                                                     {12.5, "USD: 12.50  Computing power : 300"}};
    for (const auto &[balance, line] : cases) {
        SCOPED_TRACE(line);
        CompanyModel company = *ApiKeys::company.find();
        company.balance = balance;
        company.coin = 300;
        ApiKeys::company.set(company); // as another screen's refresh would
        EXPECT_TRUE(waitUntil([&] { return subtitle->text() == QString::fromLatin1(line); })) << subtitle->text().toStdString();
    }
}

TEST_F(CenterBox, ALanguageSwitchRetitlesTheMenuAndKeepsItsHighlight)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    signIn();
    CenterBoxPage *frame = openAt(QStringLiteral("/center/fbgroup"));
    ASSERT_TRUE(frame);
    const auto texts = [&](const char *value) {
        QWidget *entry = entryOf(frame, value);
        const auto *title = entry ? entry->findChild<QLabel *>(QStringLiteral("entryTitle")) : nullptr;
        const auto *subtitle = entry ? entry->findChild<QLabel *>(QStringLiteral("entrySubtitle")) : nullptr;
        return std::make_pair(title ? title->text() : QString(), subtitle ? subtitle->text() : QString());
    };
    ASSERT_TRUE(waitUntil([&] { return texts("charge").second.startsWith(QStringLiteral("USD: 250.50")); }));

    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        EXPECT_EQ(texts("fbgroup"), std::make_pair(S::facebookGroupManager(), S::facebookGroup2Desc()));
        EXPECT_EQ(texts("charge").second, QStringLiteral("USD: 250.50  ") + S::countBlance() + QStringLiteral(" : 1200"));
        EXPECT_EQ(frame->findChild<QPushButton *>(QStringLiteral("signOut"))->text(), S::signOut());
        QString chosen;
        entries(frame, &chosen);
        EXPECT_EQ(chosen, QStringLiteral("fbgroup"));
    }
    EXPECT_EQ(texts("fbgroup").first, QStringLiteral("Facebook Group Management"));
}

// In the least window the company-wide Facebook lists fit beside the centre's menu, a full page
// of rows with its upright scroll bar included: nothing scrolls sideways, in English or Chinese.
TEST_F(CenterBox, TheFacebookListsFitTheLeastWindow)
{
    signIn();
    view->resize(Tools::HallWindowSize);
    for (const char *table : {"fb_groups", "fb_group_chats", "fb_pages", "fb_friends"}) {
        QList<QJsonObject> &rows = server.state().tables[QString::fromLatin1(table)];
        const QJsonObject first = rows.value(0);
        for (qint64 id = 100; rows.size() < 60; ++id) {
            QJsonObject row = first;
            row.insert(QStringLiteral("id"), id);
            rows << row;
        }
    }
    const std::pair<const char *, const char *> lists[] = {
        {"/center/fbgroup", "BrowserFacebookAllGroupPage"},
        {"/center/fbgroupchat", "BrowserFacebookAllGroupChatPage"},
        {"/center/fbpage", "BrowserFacebookAllPagePage"},
        {"/center/fbfriend", "BrowserFacebookAllFriendPage"},
    };
    for (const char *lang : {"en", "zh"}) {
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (const auto &[location, screen] : lists) {
            SCOPED_TRACE(std::string(lang) + " " + location);
            Navigation::go(QString::fromLatin1(location));
            ASSERT_TRUE(reaches(location, screen));
            auto *page = qobject_cast<FbCollectedPage *>(view->findChild<QWidget *>(QLatin1String(screen)));
            ASSERT_NE(page, nullptr);
            QTableView *table = page->list()->table()->view();
            ASSERT_TRUE(waitUntil([&] {
                return page->list()->state().items.size() >= 50 && table->verticalScrollBar()->isVisible();
            }));
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        }
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}

TEST_F(CenterBox, SignOutEndsOnTheLoginScreenWhateverTheBackEndAnswers)
{
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "back-end reachable" : "back-end unreachable");
        signIn();
        CenterBoxPage *frame = openAt(QStringLiteral("/center/info"));
        ASSERT_TRUE(frame);
        const Deployment before = Deployment::current();
        if (!reachable) {
            Deployment dead = before;
            dead.apiHost = QStringLiteral("http://127.0.0.1:9");
            dead.directHost = dead.apiHost;
            Deployment::setCurrent(dead);
        }
        auto *button = frame->findChild<QPushButton *>(QStringLiteral("signOut"));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/wbox/login"); }))
            << Navigation::router()->location().toStdString();
        EXPECT_FALSE(Settings::user.find());
        Deployment::setCurrent(before);
    }
}

} // namespace
