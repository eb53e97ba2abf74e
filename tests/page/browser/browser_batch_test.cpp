// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_colour.h"
#include "menu_text_colour.h"
#include "api/label_api.h"
#include "browser_fixture.h"
#include "generated/l10n.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/theme.h"
#include "page/browser/browser_batch_menu.h"
#include "page/browser/browser_proxy_betch_set.h"
#include "service/launcher/fbrowser_model_ext.h"

#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace BrowserTest;

namespace {

class BrowserBatch : public BrowserFixture
{
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        seedBatchDevices();
        page = std::make_unique<QWidget>();
        page->show();
    }
    void TearDown() override
    {
        page.reset();
        BrowserFixture::TearDown();
    }
    BrowserBatchMenu::Outcome runEntry(const char *value)
    {
        server->clearRequests();
        nowMs += 60'000; // past the response cache of the last synchronisation
        return run(BrowserBatchMenu::run(page.get(), QString::fromLatin1(value)));
    }
    QList<QJsonObject> queued() { return requestsTo(QStringLiteral("/task/deze/browser_add")); }
    // Whether the icon is painted in the theme's danger red.
    static bool inRed(const QIcon &icon) { return MvTest::iconPaints(icon, Theme::Danger); }
    std::unique_ptr<QWidget> page;
};

} // namespace

TEST_F(BrowserBatch, EntriesInMenuOrder)
{
    EXPECT_EQ(BrowserBatchMenu::entries(),
              (QStringList{"relogin", "relogin2", "syncCookie", "copyLocal", "proxy", "sync", "syncFbFriend", "syncFbGroup",
                           "syncFbGroupChat", "checkFbLive", "label", "window", "resourceBlock", "launch", "delete"}));
    // The menu shows them in that order, "batch delete" alone marked in red.
    std::unique_ptr<QMenu> menu(BrowserBatchMenu::menu(page.get(), page.get()));
    QStringList shown;
    for (QAction *a : menu->actions()) {
        shown << a->data().toString();
        EXPECT_EQ(inRed(a->icon()), a->data().toString() == QLatin1String("delete")) << a->text().toStdString();
    }
    EXPECT_EQ(shown, BrowserBatchMenu::entries());
    EXPECT_EQ(menu->actions().constLast()->text(), S::bdelete());
    // Its text is red too, drawn so under the application's style sheet; the other texts are not.
    EXPECT_EQ(MvTest::entriesWithTextIn(menu.get(), Theme::Danger), QStringList{S::bdelete()});
}

TEST_F(BrowserBatch, TaskEntriesCountEachDevice)
{
    struct Case
    {
        const char *entry;
        std::initializer_list<qint64> chosen;
        int ok, failed, skipped;
        QStringList commands;
        qint64 pickerTarget;
    };
    const Case cases[] = {
        {"syncCookie", {11, 13}, 2, 0, 0, {"DEZE_COOKIE_SYNC", "DEZE_COOKIE_SYNC"}, 0},
        // LinkedIn has no account synchronisation: nothing queued, counted as skipped.
        {"sync", {11, 12, 13}, 2, 0, 1, {"DEZE_FACEBOOK_SYNC_ACCOUNT", "DEZE_TIKTOK_SYNC_ACCOUNT"}, 0},
        {"syncFbFriend", {11}, 1, 0, 0, {"DEZE_FACEBOOK_SYNC_FRIEND"}, 2},
        {"syncFbGroup", {11, 14}, 2, 0, 0, {"DEZE_FACEBOOK_SYNC_GROUP", "DEZE_FACEBOOK_SYNC_GROUP"}, 2},
        {"syncFbGroupChat", {14}, 1, 0, 0, {"DEZE_FACEBOOK_SYNC_GROUP_CHAT"}, 2},
        // Only Facebook, Instagram and X devices with a login line sign in again: the others are
        // skipped.
        {"relogin2", {11, 12, 14}, 1, 0, 2, {"DEZE_FACEBOOK_LOGIN"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        pickDevices = devices(c.chosen);
        toasts.texts.clear();
        const auto out = runEntry(c.entry);
        EXPECT_TRUE(out.ran);
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(out.failed, c.failed);
        EXPECT_EQ(out.skipped, c.skipped);
        EXPECT_EQ(pickedTarget, c.pickerTarget);
        QStringList commands;
        for (const QJsonObject &body : queued())
            commands << body[QStringLiteral("task_name")].toString();
        EXPECT_EQ(commands, c.commands);
        EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
        EXPECT_TRUE(toasts.texts.last().contains(S::batchResult(c.ok, c.failed)));
        EXPECT_EQ(toasts.texts.last().contains(S::batchSkipped(c.skipped)), c.skipped > 0);
    }
    // The login task carries the whole login line as "meta".
    pickDevices = devices({11});
    runEntry("relogin2");
    EXPECT_EQ(queued().value(0)[QStringLiteral("config")].toString(),
              QStringLiteral(R"({"meta":"fbacc|pw|SECRET=="})"));
}

// Leaving the device list while an entry runs: the account synchronisations stop at the next
// device, the backup of the login state still reaches every device.
TEST_F(BrowserBatch, AccountSyncStopsWithTheListCookieBackupGoesOn)
{
    struct Case
    {
        const char *entry;
        int queuedAfterLeaving;
    };
    const Case cases[] = {{"syncFbGroup", 1}, {"sync", 1}, {"syncCookie", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        pickDevices = devices({11, 14});
        server->clearRequests();
        nowMs += 60'000;
        server->setFault(QStringLiteral("POST /task/deze/browser_add"), Standin::Fault::held());
        auto running = BrowserBatchMenu::run(page.get(), QString::fromLatin1(c.entry));
        ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
        page.reset();
        server->clearFaults();
        EXPECT_EQ(server->releaseHeld(), 1);
        run(std::move(running));
        EXPECT_EQ(queued().size(), c.queuedAfterLeaving);
        page = std::make_unique<QWidget>();
        page->show();
    }
}

TEST_F(BrowserBatch, ReloginWithCleanAsksFirst)
{
    pickDevices = devices({11});
    confirm = false;
    EXPECT_FALSE(runEntry("relogin").ran);
    EXPECT_TRUE(requestsTo(QStringLiteral("/robot_browser_op/device_clean/11")).isEmpty());
    EXPECT_TRUE(queued().isEmpty());
    confirm = true;
    const auto out = runEntry("relogin");
    EXPECT_EQ(out.ok, 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/robot_browser_op/device_clean/11")).size(), 1);
    EXPECT_EQ(queued().size(), 1);
    // A refused clean-up still leads to the login.
    server->setFault(QStringLiteral("POST /robot_browser_op/device_clean/<id>"),
                     Standin::Fault::envelope(500, QStringLiteral("clean refused")));
    const auto refused = runEntry("relogin");
    EXPECT_EQ(requestsTo(QStringLiteral("/robot_browser_op/device_clean/11")).size(), 1);
    ASSERT_EQ(queued().size(), 1);
    EXPECT_EQ(queued().value(0)[QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_FACEBOOK_LOGIN"));
    EXPECT_EQ(refused.ok, 1);
}

TEST_F(BrowserBatch, DismissedPickerOrEmptyChoiceDoesNothing)
{
    pickDevices = std::nullopt;
    EXPECT_FALSE(runEntry("syncCookie").ran);
    pickDevices = QList<BrowserModel>{};
    EXPECT_FALSE(runEntry("delete").ran);
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(BrowserBatch, DeleteConfirmsWithTheCountAndCounts)
{
    pickDevices = devices({11, 12, 13, 14});
    const auto out = runEntry("delete");
    EXPECT_TRUE(asked.last().endsWith(QStringLiteral("Delete Number:4")));
    EXPECT_EQ(out.ok, 4);
    EXPECT_TRUE(table("browsers").isEmpty());
    EXPECT_TRUE(Settings::browserIds.get().isEmpty());
}

TEST_F(BrowserBatch, WindowAndResourceFlagsOnlyOnLocalProfiles)
{
    for (const char *uuid : {"u-11", "u-12", "u-13"}) {
        FBrowserModel p;
        p.uuid = QString::fromLatin1(uuid);
        p.headless = true;
        FBrowserModelExt::save(p);
    }
    pickDevices = devices({11, 12, 14}); // 14 is hosted elsewhere
    answer = true;                       // "Independent window"
    const auto out = runEntry("window");
    EXPECT_EQ(out.ok, 2);
    EXPECT_EQ(out.failed, 0);
    EXPECT_EQ(out.skipped, 1) << "a device hosted elsewhere is skipped, not failed";
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("u-11"))->headless);
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("u-12"))->headless);
    EXPECT_TRUE(FBrowserModelExt::profile(QStringLiteral("u-13"))->headless);
    answer = true; // "block"
    runEntry("resourceBlock");
    EXPECT_TRUE(FBrowserModelExt::profile(QStringLiteral("u-11"))->blockSource);
    answer = std::nullopt;
    EXPECT_FALSE(runEntry("resourceBlock").ran);
}

// The window and resource questions stay open through a language switch: their text and all three
// answers change language, and the answer given after it still counts.
TEST_F(BrowserBatch, TheFlagQuestionsFollowALanguageSwitch)
{
    const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    FBrowserModel p;
    p.uuid = QStringLiteral("u-11");
    p.headless = true;
    FBrowserModelExt::save(p);
    answerer.stop();
    struct Case
    {
        const char *entry;
        QStringList (*texts)(); // the question, then its yes, no and cancel
    };
    const Case cases[] = {
        {"window", [] { return QStringList{S::winModel(), S::bwindow(), S::winInModel(), S::cancel()}; }},
        {"resourceBlock", [] { return QStringList{S::blockSource(), S::block(), S::loadass(), S::cancel()}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        S::load(S::localeForLang(QStringLiteral("en")));
        pickDevices = devices({11});
        server->clearRequests();
        nowMs += 60'000;
        auto running = BrowserBatchMenu::run(page.get(), QString::fromLatin1(c.entry));
        QMessageBox *box = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<QMessageBox *>(w); found && found->isVisible())
                    box = found;
            return box != nullptr;
        }));
        const auto shown = [&] {
            QStringList out{box->text()};
            for (QMessageBox::ButtonRole role : {QMessageBox::YesRole, QMessageBox::NoRole, QMessageBox::RejectRole})
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == role)
                        out << button->text();
            return out;
        };
        const QStringList english = c.texts();
        EXPECT_EQ(shown(), english);
        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_NE(c.texts(), english);
        EXPECT_EQ(shown(), c.texts());
        EXPECT_EQ(box->windowTitle(), c.texts().first());
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::YesRole)
                button->click();
        EXPECT_EQ(run(std::move(running)).ok, 1) << "the answer given after the switch counts";
    }
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("u-11"))->headless);
    EXPECT_TRUE(FBrowserModelExt::profile(QStringLiteral("u-11"))->blockSource);
}

TEST_F(BrowserBatch, CopyLocalMovesOnlyWithCookiesAndAsksFirst)
{
    table("browsers")[0].insert(QStringLiteral("cookie"), QStringLiteral("[{\"name\":\"c_user\"}]"));
    pickDevices = devices({11, 99}); // 99 no longer exists on the back-end: no cookies, not moved
    pickDevices->last().id = 99;
    pickDevices->last().uuid = QStringLiteral("u-99");

    // Without a manager record for this computer nothing changes.
    MvTest::store().manager->clear();
    auto out = runEntry("copyLocal");
    EXPECT_FALSE(out.ran);
    EXPECT_TRUE(toasts.texts.contains(S::managerNotFound()));
    EXPECT_TRUE(requestsTo(QStringLiteral("/robot_browser_op/add")).isEmpty());

    becomeManager();
    confirm = false;
    EXPECT_FALSE(runEntry("copyLocal").ran);
    confirm = true;
    out = runEntry("copyLocal");
    EXPECT_EQ(out.ok, 1);
    EXPECT_EQ(out.failed, 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/robot_browser_op/add")).size(), 1);
    EXPECT_EQ(row("browsers", 11), nullptr); // the old device is gone
    const auto tasks = queued();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0][QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_COOKIE_SET"));
    const qint64 newId = tasks[0][QStringLiteral("browser_id")].toInteger();
    const auto moved = stored(newId);
    ASSERT_TRUE(moved.has_value());
    EXPECT_NE(moved->uuid, QStringLiteral("u-11"));
    EXPECT_EQ(moved->login, QStringLiteral("fbacc|pw|SECRET=="));
    EXPECT_TRUE(FBrowserModelExt::profile(moved->uuid).has_value());
}

TEST_F(BrowserBatch, LabelAppliesTheFirstTickedLabelInListOrder)
{
    table("labels").clear(); // only the labels of this case, listed newest first as a back-end may
    for (const auto &[id, name] : {std::pair{9, "Old"}, std::pair{6, "New"}, std::pair{5, "VIP"}})
        table("labels").append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001},
                                           {QStringLiteral("name"), QString::fromLatin1(name)}});
    ASSERT_TRUE(run(LabelApi::labels.list()).ok);
    const QList<LabelModel> box = storedLabels(); // the box keeps them by id: 5, 6, 9
    ASSERT_EQ(box.size(), 3);
    ASSERT_EQ(box[0].id, 5);
    pickDevices = devices({11, 12});
    // 5 and 9 ticked: the picker answers them in its list's order, 9 first.
    pickLabels = QList<LabelModel>{box[2], box[0]};
    const auto out = runEntry("label");
    ASSERT_TRUE(labelPicker.has_value());
    EXPECT_FALSE(labelPicker->first) << "several labels can be ticked";
    EXPECT_EQ(labelPicker->second, PickerSubmit::InListOrder);
    EXPECT_EQ(out.ok, 2);
    EXPECT_EQ(stored(11)->label, 9);
    EXPECT_EQ(stored(12)->label, 9);
    pickLabels = std::nullopt;
    EXPECT_FALSE(runEntry("label").ran);
}

TEST_F(BrowserBatch, LaunchAsksTheHostOfEachRemoteDevice)
{
    pickDevices = devices({13, 14});
    table("browsers").removeLast(); // 14 is gone: its start is refused
    const auto out = runEntry("launch");
    EXPECT_EQ(out.ok, 1);
    EXPECT_EQ(out.failed, 1);
    EXPECT_TRUE(row("browsers", 13)->value(QStringLiteral("is_online")).toBool());
}

TEST_F(BrowserBatch, ProxyAndLivenessEntriesOnlyOpenTheirScreens)
{
    EXPECT_FALSE(runEntry("proxy").ran);
    EXPECT_FALSE(runEntry("checkFbLive").ran);
    EXPECT_EQ(pickedTarget, -1);
}

TEST_F(BrowserBatch, ProxyAssignmentDealsTargetProxiesInTurn)
{
    const auto proxy = [](qint64 id) {
        ProxyModel p;
        p.id = id;
        return p;
    };
    QList<BrowserModel> chosen = devices({11, 12, 13, 14});
    chosen.insert(1, *stored(11));
    chosen[1].id = 98; // deleted meanwhile: skipped, its turn used up
    server->clearRequests();
    nowMs += 60'000;
    const auto out = run(BrowserProxyBetchState::assign(chosen, {proxy(1), proxy(2)}, {proxy(7), proxy(3)}));
    EXPECT_EQ(out.ok, 4);
    EXPECT_EQ(out.failed, 1);
    QList<int> given;
    for (const QJsonObject &body : requestsTo(QStringLiteral("/robot_browser_op/change"))) {
        given << body[QStringLiteral("proxy_id")].toInt();
        EXPECT_EQ(body[QStringLiteral("pre_proxy_id")].toString(), QStringLiteral("7,3"));
    }
    EXPECT_EQ(given, (QList<int>{1, 1, 2, 1})); // 11, (98), 12, 13, 14
    EXPECT_EQ(stored(13)->proxyId, 2);

    nowMs += 60'000;
    run(BrowserProxyBetchState::assign(devices({11}), {}, {}));
    EXPECT_EQ(stored(11)->proxyId, 0);
    EXPECT_TRUE(stored(11)->preProxyId.isEmpty());
}

// A chosen device's chip leads with its number on this computer; a device hosted elsewhere has an
// empty circle there.
TEST_F(BrowserBatch, DeviceChipsLeadWithTheirLocalNumber)
{
    FBrowserModel local;
    local.uuid = QStringLiteral("u-11");
    local.index = 7;
    FBrowserModelExt::save(local);
    BrowserProxyBetchSet screen;
    screen.show();
    pickDevices = devices({11, 14});
    QTest::mouseClick(screen.deviceField->addButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen.deviceField->chips().size() == 2; }));
    EXPECT_EQ(screen.deviceField->chips(), (QStringList{QStringLiteral("fb"), QStringLiteral("fb bare")}));
    EXPECT_EQ(screen.deviceField->marks(), (QStringList{QStringLiteral("7"), QString()}));
}

TEST_F(BrowserBatch, ProxyPageAsksForDevicesFirst)
{
    BrowserProxyBetchSet screen;
    screen.show();
    server->clearRequests();
    run(screen.submit());
    EXPECT_TRUE(toasts.texts.contains(S::selDevice()));
    EXPECT_TRUE(requestsTo(QStringLiteral("/robot_browser_op/change")).isEmpty());
}
