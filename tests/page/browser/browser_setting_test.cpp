// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fixture.h"
#include "generated/l10n.h"
#include "language_switch.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_create.h"
#include "page/browser/browser_fb_live_check.h"
#include "page/browser/browser_info.h"
#include "page/browser/browser_proxy_betch_set.h"
#include "page/browser/browser_setting.h"
#include "kit/pick/picker_field.h"
#include "page/browser/secret_field.h"
#include "service/launcher/fbrowser_model_ext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace BrowserTest;

namespace {

class BrowserSettings : public BrowserFixture
{
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        table("browsers").clear();
        seed(21, QStringLiteral("remote one"), 2,
             {{QStringLiteral("host"), QStringLiteral("other-pc")},
              {QStringLiteral("manager_id"), 55},
              {QStringLiteral("nick"), QStringLiteral("Real Nick")},
              {QStringLiteral("account"), QStringLiteral("1000123")},
              {QStringLiteral("task_run"), false},
              {QStringLiteral("login"), QStringLiteral("acc|pw|SECRET")}});
        seed(22, QStringLiteral("local one"), 2, {{QStringLiteral("host"), QStringLiteral("this-pc")}});
        sync();
        FBrowserModel p;
        p.uuid = QStringLiteral("u-22");
        p.name = QStringLiteral("local one");
        p.home = QStringLiteral("https://www.facebook.com/me");
        p.remote = true;
        FBrowserModelExt::save(p);
    }
    QList<QJsonObject> changes() { return requestsTo(QStringLiteral("/robot_browser_op/change")); }
};

} // namespace

TEST_F(BrowserSettings, RemoteSaveChangesOnlyTheEditedFields)
{
    BrowserSetting form(21);
    form.show();
    EXPECT_TRUE(form.title->text().isEmpty());
    EXPECT_EQ(form.website->text(), QStringLiteral("https://www.facebook.com"));
    EXPECT_FALSE(form.webSign->isVisible()) << "no web-address sign for Facebook";
    EXPECT_FALSE(form.login->revealed()); // the 2FA line starts masked
    form.name->setText(QStringLiteral("renamed"));
    form.target->menu()->aboutToShow();
    form.target->menu()->actions().value(4)->trigger(); // TikTok
    EXPECT_EQ(form.website->text(), QStringLiteral("https://www.tiktok.com")); // follows the target
    EXPECT_TRUE(form.webSign->isVisible());
    server->clearRequests();
    run(form.save());
    const auto sent = changes();
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent[0];
    EXPECT_EQ(body[QStringLiteral("name")].toString(), QStringLiteral("renamed"));
    EXPECT_EQ(body[QStringLiteral("target")].toInt(), 5);
    // Everything not edited keeps the stored value instead of a blank default.
    EXPECT_EQ(body[QStringLiteral("host")].toString(), QStringLiteral("other-pc"));
    EXPECT_EQ(body[QStringLiteral("manager_id")].toInt(), 55);
    EXPECT_EQ(body[QStringLiteral("nick")].toString(), QStringLiteral("Real Nick"));
    EXPECT_EQ(body[QStringLiteral("account")].toString(), QStringLiteral("1000123"));
    EXPECT_FALSE(body[QStringLiteral("task_run")].toBool());
    EXPECT_EQ(body[QStringLiteral("login")].toString(), QStringLiteral("acc|pw|SECRET"));
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("u-21")).has_value());
    EXPECT_EQ(row("browsers", 21)->value(QStringLiteral("nick")).toString(), QStringLiteral("Real Nick"));
    EXPECT_TRUE(waitUntil([&] { return stored(21)->name == QStringLiteral("renamed"); }));
}

TEST_F(BrowserSettings, LocalSaveWritesTheProfileAndChecksTheCookie)
{
    BrowserSetting form(22);
    form.show();
    EXPECT_EQ(form.title->text(), QStringLiteral("local one"));
    EXPECT_EQ(form.website->text(), QStringLiteral("https://www.facebook.com/me")); // kept for a local profile
    form.cookie->setText(QStringLiteral("not json"));
    run(form.save());
    EXPECT_TRUE(toasts.texts.contains(S::cookieErr()));
    form.cookie->setText(QStringLiteral(R"([{"domain":"facebook.com","name":"c_user"}])"));
    form.window->setChecked(false);
    form.website->clear();
    run(form.save());
    EXPECT_TRUE(toasts.texts.contains(S::pifm()));
    form.website->setText(QStringLiteral("https://www.facebook.com/me"));
    form.login->setText(QStringLiteral("a|b|NEWSECRET"));
    server->clearRequests();
    run(form.save());
    const auto profile = FBrowserModelExt::profile(QStringLiteral("u-22"));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->headless);
    EXPECT_EQ(profile->cookie, QStringLiteral(R"([{"domain":".facebook.com","name":"c_user"}])"));
    ASSERT_EQ(changes().size(), 1); // a profile marked remote is registered with the back-end too
    EXPECT_EQ(changes()[0][QStringLiteral("login")].toString(), QStringLiteral("a|b|NEWSECRET"));
    EXPECT_FALSE(QJsonDocument(Record::toJson(*profile)).toJson().contains("NEWSECRET"));

    // A rename shows in the form's title once it is saved.
    form.name->setText(QStringLiteral("renamed here"));
    run(form.save());
    EXPECT_EQ(form.title->text(), QStringLiteral("renamed here"));
    // A name that looks like markup shows as it was written.
    const QString markup = QStringLiteral("<b>bold</b> one");
    form.name->setText(markup);
    run(form.save());
    EXPECT_EQ(form.title->text(), markup);
    EXPECT_GE(form.title->sizeHint().width(), form.title->fontMetrics().horizontalAdvance(markup));
}

// The start page is worked out again whenever the form is drawn anew, a picker's change
// included: a start page emptied by hand is then the target's own again.
TEST_F(BrowserSettings, AnEmptiedStartPageComesBackAfterAPickerChange)
{
    row("browsers", 22)->insert(QStringLiteral("label"), 3);
    sync();
    BrowserSetting form(22);
    form.show();
    ASSERT_NE(form.label, nullptr);
    ASSERT_EQ(form.label->chips().size(), 1);
    form.name->setText(QStringLiteral("typed, not saved"));
    form.website->clear();
    ASSERT_EQ(form.label->deleteButtons().size(), 1);
    QTest::mouseClick(form.label->deleteButtons().first(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return form.state().label == 0; }));
    EXPECT_EQ(form.website->text(), QStringLiteral("https://www.facebook.com"));
    EXPECT_EQ(form.name->text(), QStringLiteral("typed, not saved")) << "what was typed stays";
}

// The time zone saved is one of the list or the one stored: a search typed but not picked
// keeps the zone chosen before, and a stored name this computer does not list survives a save.
TEST_F(BrowserSettings, TheTimezoneSavedIsAZoneNotASearch)
{
    FBrowserModel p = *FBrowserModelExt::profile(QStringLiteral("u-22"));
    p.timezone = QStringLiteral("Mars/Olympus_Mons");
    FBrowserModelExt::save(p);
    const auto savedZone = [] { return FBrowserModelExt::profile(QStringLiteral("u-22"))->timezone; };
    BrowserSetting form(22);
    form.show();
    EXPECT_EQ(form.timezone->currentText(), QStringLiteral("Mars/Olympus_Mons"));
    run(form.save());
    EXPECT_EQ(savedZone(), QStringLiteral("Mars/Olympus_Mons"));

    form.timezone->setCurrentIndex(form.timezone->findText(QStringLiteral("Europe/Paris")));
    form.timezone->setEditText(QStringLiteral("Asia/Tok")); // searching, nothing picked
    run(form.save());
    EXPECT_EQ(savedZone(), QStringLiteral("Europe/Paris"));

    form.timezone->setEditText(QStringLiteral("Asia/Tokyo")); // a whole name typed counts
    run(form.save());
    EXPECT_EQ(savedZone(), QStringLiteral("Asia/Tokyo"));

    form.timezone->setEditText(QString());
    run(form.save());
    EXPECT_TRUE(savedZone().isEmpty());
    EXPECT_TRUE(form.timezone->currentText().isEmpty());

    // The empty field names what it holds, and while it has the focus, that typing searches.
    EXPECT_EQ(form.timezone->lineEdit()->placeholderText(), S::selectTimezone());
    form.activateWindow();
    form.timezone->setFocus();
    ASSERT_TRUE(waitUntil([&] { return form.timezone->lineEdit()->hasFocus(); }));
    EXPECT_EQ(form.timezone->lineEdit()->placeholderText(), S::searchTimezones());
    form.name->setFocus();
    ASSERT_TRUE(waitUntil([&] { return form.name->hasFocus(); }));
    EXPECT_EQ(form.timezone->lineEdit()->placeholderText(), S::selectTimezone());
}

TEST_F(BrowserSettings, SecretsStayMaskedUntilRevealed)
{
    SecretField field(5);
    field.show();
    field.setText(QStringLiteral("[cookie]"));
    EXPECT_FALSE(field.revealed());
    // A hint of several lines: the masked line shows its first line only, the tip and the revealed
    // editor the whole of it.
    const QString hint = QStringLiteral("Two formats:\n\nname|password\nname|password|device");
    field.setPlaceholderText(hint);
    auto *masked = field.findChild<QLineEdit *>();
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->placeholderText(), QStringLiteral("Two formats:"));
    EXPECT_EQ(masked->toolTip(), hint);
    EXPECT_EQ(field.findChild<QPlainTextEdit *>()->placeholderText(), hint);
    QTest::mouseClick(field.eye(), Qt::LeftButton);
    EXPECT_TRUE(field.revealed());
    EXPECT_EQ(field.text(), QStringLiteral("[cookie]"));
}

// The state reads the pool and takes the proxies the record names; a refused read leaves them, and
// a save then keeps the stored ones;
// a state deleted while the read or a save waits is not touched, and the save still reaches the
// back-end.
TEST_F(BrowserSettings, TheStateReadsThePoolAndOutlivesNothing)
{
    for (const qint64 id : {7, 8})
        table("proxies") << QJsonObject{{QStringLiteral("id"), id},
                                        {QStringLiteral("uid"), 1001},
                                        {QStringLiteral("name"), QStringLiteral("p%1").arg(id)},
                                        {QStringLiteral("ptype"), 1},
                                        {QStringLiteral("content"), QStringLiteral("{}")}};
    row("browsers", 21)->insert(QStringLiteral("proxy_id"), 8);
    row("browsers", 21)->insert(QStringLiteral("pre_proxy_id"), QStringLiteral("7"));
    sync();

    server->setFault(QStringLiteral("GET /proxy/list/<page>/<rows>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    BrowserSettingState state(21);
    state.initState();
    run(state.loadProxies());
    EXPECT_FALSE(state.proxy.has_value());
    EXPECT_TRUE(state.preProxies.isEmpty());
    // Saved now, the device keeps the proxies it has: the empty fields are no choice.
    server->clearRequests();
    ASSERT_TRUE(run(state.change()).ok);
    ASSERT_EQ(changes().size(), 1);
    EXPECT_EQ(changes()[0][QStringLiteral("proxy_id")].toInteger(), 8);
    EXPECT_EQ(changes()[0][QStringLiteral("pre_proxy_id")].toString(), QStringLiteral("7"));

    server->clearFaults();
    nowMs += 60'000;
    run(state.loadProxies());
    ASSERT_TRUE(state.proxy.has_value());
    EXPECT_EQ(state.proxy->id, 8);
    ASSERT_EQ(state.preProxies.size(), 1);
    EXPECT_EQ(state.preProxies.first().id, 7);
    // Emptied by the operator, they are saved empty.
    BrowserSettingState cleared = state;
    cleared.chooseProxy(std::nullopt);
    cleared.choosePreProxies({});
    server->clearRequests();
    ASSERT_TRUE(run(cleared.change()).ok);
    ASSERT_EQ(changes().size(), 1);
    EXPECT_EQ(changes()[0][QStringLiteral("proxy_id")].toInteger(), 0);
    EXPECT_EQ(changes()[0][QStringLiteral("pre_proxy_id")].toString(), QString());

    nowMs += 60'000;
    auto reading = std::make_unique<BrowserSettingState>(21);
    reading->initState();
    auto waiting = reading->loadProxies();
    reading.reset();
    run(std::move(waiting));

    server->clearRequests();
    auto saving = std::make_unique<BrowserSettingState>(21);
    saving->initState();
    saving->name = QStringLiteral("saved while gone");
    auto save = saving->change();
    saving.reset();
    EXPECT_TRUE(run(std::move(save)).ok);
    ASSERT_EQ(changes().size(), 1);
    EXPECT_EQ(changes()[0][QStringLiteral("name")].toString(), QStringLiteral("saved while gone"));
    EXPECT_EQ(changes()[0][QStringLiteral("proxy_id")].toInteger(), 8);
    EXPECT_EQ(changes()[0][QStringLiteral("pre_proxy_id")].toString(), QStringLiteral("7"));
}

// The device list, the settings of a remote and of a local profile, the creation form, the help page, the live
// check and the batch proxy form follow a language switch while they are open: each shows the
// texts that one opened in that language shows.
TEST_F(BrowserSettings, ScreensFollowALanguageSwitch)
{
    const std::function<QWidget *()> screens[] = {
        [] { return new BrowserBoxPage(nullptr); },
        [] { return new BrowserSetting(21); },
        [] { return new BrowserSetting(22); },
        [] { return new BrowserCreate(); },
        [] { return new BrowserInfo(); },
        [] { return new BrowserFbLiveCheck(); },
        [] { return new BrowserProxyBetchSet(); },
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);
}
