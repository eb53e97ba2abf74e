// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_colour.h"
#include "language_switch.h"
#include "menu_text_colour.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/chat/ws_avatar.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/theme.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "kit/widgets/toggle_switch.h"
#include "model/topic.h"
#include "page/platform/browser_ext_views.h"
#include "page/platform/platform_page.h"
#include "page/platform/platform_page_spec.h"
#include "page/platform/platform_page_state.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "service/launcher/launcher_options.h"
#include "toast_log.h"
#include "util/net/ports.h"
#include "util/store/settings_records.h"
#include "wiped_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

class PlatformPageTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        MvTest::store().browser->clear(); // each test stores the devices it shows
        LauncherOptions o;
        o.readyTimeout = 300ms;
        o.proxyReadyTimeout = 300ms;
        o.controlTimeout = 300ms;
        Launcher::setOptions(o);
        qApp->installEventFilter(&toasts);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        PopupDialog::closeAll();
        page.reset();
        ToastSlot::instance().resetForTest();
        Launcher::setOptions({});
        ApiFixture::TearDown();
    }

    static BrowserModel device(qint64 id, qint64 target, const QString &uuid)
    {
        BrowserModel d;
        d.id = id;
        d.uid = 1001;
        d.uuid = uuid;
        d.target = target;
        d.name = QStringLiteral("Device %1").arg(id);
        d.taskRun = false;
        return d;
    }
    static void store(const BrowserModel &d) { MvTest::store().browser->putRecord(QString::number(d.id), d); }
    // Whether the icon is painted in the theme's danger red.
    static bool inRed(const QIcon &icon) { return MvTest::iconPaints(icon, Theme::Danger); }
    static FBrowserModel profile(const QString &uuid, bool headless)
    {
        FBrowserModel p;
        p.uuid = uuid;
        p.headless = headless;
        p.proxy = 9;
        p.preProxy = QStringLiteral("3,4");
        p.latitude = 1.5;
        p.longitude = 2.5;
        p.ipTimezone = QStringLiteral("Europe/Paris");
        p.ipLang = QStringLiteral("fr");
        p.fonts = QStringLiteral("Arial");
        p.fp = 77;
        return p;
    }

    PlatformPage *open(const char *screen, qint64 id)
    {
        page = std::make_unique<PlatformPage>(*PlatformPages::byScreen(QString::fromLatin1(screen)), id);
        page->resize(1400, 800);
        page->show();
        return page.get();
    }

    int count(const QString &path) const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path == apiPath(path) ? 1 : 0;
        return n;
    }
    std::optional<Standin::LoggedRequest> request(const QString &path) const
    {
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path == apiPath(path))
                return r;
        return std::nullopt;
    }
    bool toasted(const QString &text) { return waitUntil([&] { return toasts.texts.contains(text); }); }
    void answerYes()
    {
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page.get()) != nullptr; }));
        ConfirmDialog::current(page.get())->yesButton()->click();
    }
    QAction *menuEntry(const QString &value)
    {
        for (QAction *a : page->menuActions())
            if (a->data().toString() == value)
                return a;
        return nullptr;
    }

    ToastLog toasts;
    std::unique_ptr<PlatformPage> page;
};

TEST_F(PlatformPageTest, FollowsTheRecordInAndOutOfTheBox)
{
    open("BrowserFacebookPage", 301);
    EXPECT_FALSE(page->showsDevice());
    EXPECT_TRUE(page->findChild<QLabel *>(QStringLiteral("EmptyText")));
    store(device(301, 2, QStringLiteral("b-301")));
    ASSERT_TRUE(waitUntil([&] { return page->showsDevice(); }));
    EXPECT_EQ(page->tileButtons().size(), 44);
    MvTest::store().browser->remove(QStringLiteral("301"));
    EXPECT_TRUE(waitUntil([&] { return !page->showsDevice(); }));
}

TEST_F(PlatformPageTest, HeaderVariants)
{
    struct Case
    {
        const char *screen;
        qint64 target;
        bool market;
        bool localWindow; // a launch profile here with a window of its own
        QStringList actions;
        QStringList menu;
    };
    const QStringList frameMenu = {QStringLiteral("cleanFinger"), QStringLiteral("delete")};
    const QList<Case> cases = {
        {"BrowserFacebookPage", 2, true, false,
         {"facebookGroup2", "facebookGroupChat", "facebookFriend", "Marketplace", "posts", "syncAccount", "task",
          "setting", "settingFresh"},
         {"homepage", "cleanFinger", "relogin", "delete"}},
        {"BrowserFacebookPage", 2, false, false,
         {"facebookGroup2", "facebookGroupChat", "facebookFriend", "posts", "syncAccount", "task", "setting",
          "settingFresh"},
         {"homepage", "cleanFinger", "relogin", "delete"}},
        {"BrowserWhastAppPage", 1, false, false,
         {"syncAccount", "task", "addressBook", "importContact", "setting", "settingFresh"}, frameMenu},
        {"BrowserWhastAppPage", 14, false, true,
         {"showWindow", "syncAccount", "task", "addressBook", "importContact", "setting", "settingFresh"}, frameMenu},
        {"BrowserInstagramPage", 3, false, true, {"showWindow", "syncAccount", "task", "setting", "settingFresh"},
         frameMenu},
        {"BrowserGooglePage", 6, false, false, {"task", "setting", "settingFresh"}, frameMenu},
        {"BrowserZaloPage", 16, false, false, {"task", "setting", "settingFresh"}, frameMenu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        BrowserModel d = device(301, c.target, QStringLiteral("b-301"));
        d.market = c.market;
        store(d);
        if (c.localWindow)
            FBrowserModelExt::save(profile(QStringLiteral("b-301"), false));
        else
            MvTest::store().fbrowser->remove(QStringLiteral("b-301"));
        open(c.screen, 301);
        EXPECT_EQ(page->actionKeys(), c.actions);
        QStringList menu;
        for (QAction *a : page->menuActions()) {
            menu << a->data().toString();
            EXPECT_EQ(inRed(a->icon()), a->data().toString() == QLatin1String("delete")) << "only Delete is red";
        }
        EXPECT_EQ(menu, c.menu);
        // Delete's text is red too; the other texts are not.
        auto *more = qobject_cast<QMenu *>(page->menuActions().constFirst()->parent());
        ASSERT_TRUE(more);
        EXPECT_EQ(MvTest::entriesWithTextIn(more, Theme::Danger), QStringList{S::delete_()});
        EXPECT_EQ(page->windowModeButton() != nullptr, c.localWindow);
    }
}

// The account header shows the account's picture (a person mark while there is none); WhatsApp
// pages take it from the user's file store by the account number; plain headers show no account.
TEST_F(PlatformPageTest, AccountAvatar)
{
    const QString files = Settings::user.find()->staticUrl;
    const QString picture = files + QStringLiteral("/fb/a.png");
    struct Case
    {
        const char *screen;
        qint64 target;
        QString avatar;
        bool shown;
        QString address;
    };
    const QList<Case> cases = {
        {"BrowserFacebookPage", 2, picture, true, picture},
        {"BrowserTiktokPage", 5, QString(), true, QString()},
        {"BrowserWhastAppPage", 1, QStringLiteral("set"), true, files + QStringLiteral("/avatar/8613800138000.png")},
        {"BrowserWhastAppPage", 14, QString(), true, QString()},
        {"BrowserGooglePage", 6, picture, false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.avatar.toStdString());
        BrowserModel d = device(301, c.target, QStringLiteral("b-301"));
        d.avatar = c.avatar;
        d.account = QStringLiteral("8613800138000");
        store(d);
        open(c.screen, 301);
        auto *avatar = page->findChild<WsAvatar *>(QStringLiteral("accountAvatar"));
        ASSERT_EQ(avatar != nullptr, c.shown);
        if (avatar) {
            EXPECT_EQ(avatar->address(), c.address);
        }
    }
}

// The shown page follows a new language: it is built again with the new texts.
TEST_F(PlatformPageTest, FollowsTheLanguage)
{
    store(device(301, 2, QStringLiteral("b-301")));
    open("BrowserFacebookPage", 301);
    const QString english = page->action(QStringLiteral("setting"))->text();
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QString chinese = S::setting();
    EXPECT_NE(chinese, english);
    EXPECT_TRUE(waitUntil([&] { return page->action(QStringLiteral("setting"))->text() == chinese; }));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_TRUE(waitUntil([&] { return page->action(QStringLiteral("setting"))->text() == english; }));
}

// The pages follow a language switch while they are open, their open menu included: each shows
// the texts that one opened in that language shows, and the menu stays open with its entries in
// the new language.
TEST_F(PlatformPageTest, PagesAndTheirOpenMenuFollowALanguageSwitch)
{
    BrowserModel facebook = device(301, 2, QStringLiteral("b-301"));
    facebook.home = QStringLiteral("https://www.facebook.com/me");
    facebook.market = true;
    facebook.pubPage = true;
    store(facebook);
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), true));
    store(device(302, 1, QStringLiteral("b-302")));
    store(device(303, 5, QStringLiteral("b-303")));
    const auto pageOf = [](const char *screen, qint64 id) {
        return [screen, id]() -> QWidget * {
            return new PlatformPage(*PlatformPages::byScreen(QString::fromLatin1(screen)), id);
        };
    };
    const std::function<QWidget *()> screens[] = {
        pageOf("BrowserFacebookPage", 301),
        pageOf("BrowserWhastAppPage", 302),
        pageOf("BrowserTiktokPage", 303),
        pageOf("BrowserTiktokPage", 399), // no such device: the empty page
    };
    MvTest::expectEachFollowsALanguageSwitch(screens);

    open("BrowserFacebookPage", 301);
    auto *more = page->findChild<QToolButton *>(QStringLiteral("more"));
    ASSERT_NE(more, nullptr);
    QTest::mouseClick(more, Qt::LeftButton);
    QMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr; }));
    const QPointer<QMenu> shown(menu);
    MvTest::afterEachSwitch([&] {
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisible()) << "the menu stays open";
        EXPECT_EQ(MvTest::entryTexts(shown), (QStringList{S::fbpage(), S::resetFinger(), S::relogin2(), S::delete_()}));
    });
    if (shown)
        shown->close();
}

// However many actions a page has, none is shortened and none covers the title: where they do not
// fit beside the name they move to the lines below it, and the name keeps its full width.
TEST_F(PlatformPageTest, HeaderKeepsTitleAndActionsWhole)
{
    struct Case
    {
        const char *lang;
        const char *screen;
        qint64 target;
        int width;
    };
    const QList<Case> cases = {
        {"en", "BrowserFacebookPage", 2, 1000}, {"en", "BrowserFacebookPage", 2, 1300},
        {"zh", "BrowserFacebookPage", 2, 1000}, {"en", "BrowserTiktokPage", 5, 1000},
        {"en", "BrowserWhastAppPage", 1, 1000}, {"zh", "BrowserWhastAppPage", 1, 1300},
        {"en", "BrowserGooglePage", 6, 2400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.lang), QLatin1String(c.screen)).arg(c.width).toStdString());
        S::load(S::localeForLang(QString::fromLatin1(c.lang)));
        BrowserModel d = device(301, c.target, QStringLiteral("b-301"));
        d.name = QStringLiteral("Demo location shop Madrid");
        d.market = true;
        store(d);
        open(c.screen, 301);
        page->resize(c.width, 800);
        ASSERT_TRUE(waitUntil([&] { return page->width() == c.width; }));
        QWidget *bar = page->findChild<QWidget *>(QStringLiteral("headerBar"));
        ASSERT_NE(bar, nullptr);
        bar->parentWidget()->layout()->activate();
        auto *title = bar->findChild<QLabel *>(QStringLiteral("PageTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->width(), title->sizeHint().width());
        bool oneLine = true;
        for (const QString &key : page->actionKeys()) {
            SCOPED_TRACE(key.toStdString());
            QAbstractButton *button = page->action(key);
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_TRUE(bar->rect().contains(button->geometry()));
            EXPECT_FALSE(button->geometry().intersects(title->geometry()));
            oneLine = oneLine && button->geometry().top() <= title->geometry().center().y() &&
                      button->geometry().bottom() >= title->geometry().center().y();
        }
        EXPECT_EQ(bar->height(), bar->heightForWidth(bar->width()));
        // A wide page keeps everything on the title's line.
        if (c.width >= 2400) {
            EXPECT_TRUE(oneLine);
        }
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}

TEST_F(PlatformPageTest, ProxyBadgeAndWaitingCount)
{
    struct Case
    {
        const char *screen;
        qint64 proxy;
        const char *preProxy;
        const char *badge; // object name of the badge, null for none
    };
    const QList<Case> cases = {
        {"BrowserGooglePage", 5, "7", "preset"},
        {"BrowserGooglePage", 5, "", "delay"},
        {"BrowserAmazonPage", 5, "7", "preset"},
        {"BrowserInstagramPage", 5, "7", "delay"},
        {"BrowserGooglePage", 0, "7", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.preProxy);
        BrowserModel d = device(301, 6, QStringLiteral("b-301"));
        d.proxyId = c.proxy;
        d.proxyDelay = 120;
        d.preProxyId = QString::fromLatin1(c.preProxy);
        store(d);
        open(c.screen, 301);
        if (!c.badge) {
            EXPECT_EQ(page->delayChip(), nullptr);
            EXPECT_EQ(page->proxyLabel(), nullptr);
            continue;
        }
        ASSERT_NE(page->delayChip(), nullptr);
        EXPECT_EQ(page->delayChip()->objectName(), QString::fromLatin1(c.badge));
        // A proxy the pool does not hold reads "-".
        EXPECT_TRUE(waitUntil([&] { return page->proxyLabel() && page->proxyLabel()->toolTip() == QStringLiteral("-"); }));
    }

    EXPECT_EQ(page->waitingLabel()->text(), QStringLiteral("RPA:0"));
    EXPECT_EQ(page->waitingLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
    Settings::box().put(Topic::browserWatting(301), 3);
    EXPECT_TRUE(waitUntil([&] { return page->waitingLabel()->text() == QStringLiteral("RPA:3"); }));
    EXPECT_EQ(page->waitingLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The proxy's name from the pool shows as it was written, markup included.
TEST_F(PlatformPageTest, TheProxyNameShowsAsWritten)
{
    server->state().tables[QStringLiteral("proxies")] << QJsonObject{{QStringLiteral("id"), 5},
                                                                    {QStringLiteral("name"), QStringLiteral("<b>fast</b>")},
                                                                    {QStringLiteral("ptype"), 0},
                                                                    {QStringLiteral("content"), QStringLiteral("{}")},
                                                                    {QStringLiteral("uid"), 1001}};
    BrowserModel d = device(301, 3, QStringLiteral("b-301"));
    d.proxyId = 5;
    store(d);
    open("BrowserInstagramPage", 301);
    const QString text = QStringLiteral("5-<b>fast</b>");
    ASSERT_TRUE(waitUntil([&] { return page->proxyLabel() && page->proxyLabel()->text() == text; }));
    EXPECT_GE(page->proxyLabel()->sizeHint().width(), page->proxyLabel()->fontMetrics().horizontalAdvance(text));
}

TEST_F(PlatformPageTest, StartIsGuardedAndTellsItsOutcome)
{
    BrowserModel d = device(301, 2, QStringLiteral("b-301"));
    d.taskRun = true;
    store(d);
    open("BrowserFacebookPage", 301);
    page->startStopButton()->click();
    EXPECT_TRUE(toasted(S::handLaunch()));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/start/b-301")), 0);

    d.taskRun = false;
    store(d);
    ASSERT_TRUE(waitUntil([&] { return !page->taskSwitch()->isChecked(); }));
    // Two quick taps start the device once.
    page->startStopButton()->click();
    page->startStopButton()->click();
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/start/b-301")), 1);
    EXPECT_FALSE(page->state()->launching());
    // The page follows the start without a refresh by hand: the device reads online.
    EXPECT_TRUE(waitUntil([&] { return page->startStopButton()->objectName() == QStringLiteral("stop"); }));

    // A failed start is shown, not only logged.
    store(d);
    ASSERT_TRUE(waitUntil([&] { return page->startStopButton()->objectName() != QStringLiteral("stop"); }));
    server->setFault(QStringLiteral("POST /robot_browser_op/start/<uuid>"),
                     Standin::Fault::envelope(500, QStringLiteral("no computer hosts it")));
    page->startStopButton()->click();
    EXPECT_TRUE(toasted(QStringLiteral("no computer hosts it")));
}

// A launch that breaks on something unforeseen tells the operator in the interface language; what
// broke goes to the log only.
TEST_F(PlatformPageTest, AnUnforeseenLaunchFailureIsToldInTheInterfaceLanguage)
{
    store(device(301, 2, QStringLiteral("b-301")));
    FBrowserModel local = profile(QStringLiteral("b-301"), true);
    local.proxy = 0;
    FBrowserModelExt::save(local);
    Tools::PortSearch broken;
    broken.isFree = [](quint16) -> QCoro::Task<bool> {
        throw std::runtime_error("port table at 0x7ffd broken");
        co_return false;
    };
    broken.recordedPorts = [] { return QList<int>(); };
    Tools::setPortSearch(broken);
    S::load(S::localeForLang(QStringLiteral("zh")));
    open("BrowserFacebookPage", 301);
    page->startStopButton()->click();
    EXPECT_TRUE(toasted(S::launchFailedSeeLog()));
    EXPECT_EQ(S::launchFailedSeeLog(), QStringLiteral("启动失败，详情请查看日志"));
    for (const QString &text : std::as_const(toasts.texts))
        EXPECT_FALSE(text.contains(QStringLiteral("0x7ffd"))) << text.toStdString();
    EXPECT_FALSE(page->state()->launching());
    Tools::setPortSearch({});
    S::load(S::localeForLang(QStringLiteral("en")));
}

TEST_F(PlatformPageTest, StopSwitchesTaskExecutionOffFirst)
{
    BrowserModel d = device(301, 2, QStringLiteral("b-301"));
    d.isOnline = true;
    d.taskRun = true;
    store(d);
    open("BrowserFacebookPage", 301);
    server->setFault(QStringLiteral("POST /robot_browser_op/stop/<uuid>"),
                     Standin::Fault::envelope(500, QStringLiteral("stop refused")));
    page->startStopButton()->click();
    EXPECT_TRUE(toasted(QStringLiteral("stop refused")));
    EXPECT_EQ(count(QStringLiteral("/common/browser/run/301/false")), 1);
    EXPECT_TRUE(waitUntil([&] { return count(QStringLiteral("/robot_browser_op/disonline/301")) == 1; }));
}

// A device hosted elsewhere stops when its own computer answers: the page waits for that under
// the loading overlay, then says how it went.
TEST_F(PlatformPageTest, ARemoteStopWaitsUnderTheOverlay)
{
    const auto overlaid = [] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; };
    BrowserModel d = device(301, 2, QStringLiteral("b-301"));
    d.isOnline = true;
    store(d);
    open("BrowserFacebookPage", 301);
    server->setFault(QStringLiteral("POST /robot_browser_op/stop/<uuid>"), Standin::Fault::held());
    page->startStopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return count(QStringLiteral("/robot_browser_op/stop/b-301")) == 1; }));
    EXPECT_TRUE(overlaid());
    EXPECT_EQ(server->releaseHeld(), 1);
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_FALSE(overlaid());
}

TEST_F(PlatformPageTest, RefusedTaskSwitchKeepsTheStoredValue)
{
    store(device(301, 5, QStringLiteral("b-301")));
    open("BrowserTiktokPage", 301);
    server->setFault(QStringLiteral("POST /common/browser/run/<id>/<on>"),
                     Standin::Fault::envelope(500, QStringLiteral("switch refused")));
    // The switch of the task execution, as the phone page shows it.
    EXPECT_NE(dynamic_cast<ToggleSwitch *>(page->taskSwitch()), nullptr);
    page->taskSwitch()->click();
    EXPECT_TRUE(toasted(QStringLiteral("switch refused")));
    EXPECT_TRUE(waitUntil([&] { return page->taskSwitch() && !page->taskSwitch()->isChecked(); }));
    EXPECT_FALSE(MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"))->taskRun);
}

TEST_F(PlatformPageTest, WindowModeRelaunchSharesTheLaunchingFlag)
{
    // A helper that takes the stop request and never answers holds the relaunch in its stop.
    QTcpServer silentHelper;
    ASSERT_TRUE(silentHelper.listen(QHostAddress::LocalHost));
    store(device(301, 3, QStringLiteral("b-301")));
    FBrowserModel local = profile(QStringLiteral("b-301"), true);
    local.chromePort = silentHelper.serverPort();
    FBrowserModelExt::save(local);
    open("BrowserInstagramPage", 301);
    ASSERT_NE(page->windowModeButton(), nullptr);
    EXPECT_EQ(page->windowModeButton()->text(), S::changeNoHeadless());
    EXPECT_EQ(page->action(QStringLiteral("showWindow")), nullptr);

    page->windowModeButton()->click();
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("b-301"))->headless);
    ASSERT_TRUE(page->state()->launching());
    // A start tapped meanwhile does not launch the profile a second time, nor does a second switch.
    page->startStopButton()->click();
    page->windowModeButton()->click();
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("b-301"))->headless);
    ASSERT_TRUE(waitUntil([&] { return !page->state()->launching(); }));
    // The relaunch has no browser to start here: its failure is told once.
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.size() == 1; }));
    MvTest::spin(100ms);
    EXPECT_EQ(toasts.texts.size(), 1) << toasts.texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(PlatformPageTest, LocalResetDeletesOnlyTheProfileFolder)
{
    store(device(301, 5, QStringLiteral("b-301")));
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), true));
    const QDir media(Tools::mediaPath());
    ASSERT_TRUE(media.mkpath(QStringLiteral("b-301/Default")));
    ASSERT_TRUE(media.mkpath(QStringLiteral("b-3010")));
    open("BrowserTiktokPage", 301);
    menuEntry(QStringLiteral("cleanFinger"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_FALSE(media.exists(QStringLiteral("b-301")));
    EXPECT_TRUE(media.exists(QStringLiteral("b-3010")));
    const FBrowserModel reset = *FBrowserModelExt::profile(QStringLiteral("b-301"));
    EXPECT_EQ(reset.proxy, 0);
    EXPECT_EQ(reset.fp, 0);
    EXPECT_EQ(reset.latitude, 0);
    EXPECT_TRUE(reset.preProxy.isEmpty());
    EXPECT_TRUE(reset.fonts.isEmpty());
    EXPECT_TRUE(reset.ipTimezone.isEmpty());
    EXPECT_TRUE(reset.headless);
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/device_clean/301")), 0);
}

TEST_F(PlatformPageTest, LocalResetRefusesAProfileIdThatIsNotAFolderName)
{
    store(device(301, 5, QStringLiteral("..")));
    // The launcher never stores such a profile; a box written otherwise may hold one.
    MvTest::store().fbrowser->putRecord(QStringLiteral(".."), profile(QStringLiteral(".."), true));
    const QDir media(Tools::mediaPath());
    ASSERT_TRUE(media.mkpath(QStringLiteral("kept")));
    open("BrowserTiktokPage", 301);
    menuEntry(QStringLiteral("cleanFinger"))->trigger();
    answerYes();
    MvTest::spin(300ms);
    EXPECT_FALSE(toasts.texts.contains(S::success()));
    EXPECT_TRUE(media.exists(QStringLiteral("kept")));
    EXPECT_TRUE(media.exists());
}

TEST_F(PlatformPageTest, LocalResetRefusesAFolderThatLeadsElsewhere)
{
    MvTest::TempFolder outside;
    QFile precious(QDir(outside.path()).filePath(QStringLiteral("precious.txt")));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    ASSERT_TRUE(QDir().mkpath(Tools::mediaPath()));
    ASSERT_TRUE(QFile::link(outside.path(), QDir(Tools::mediaPath()).filePath(QStringLiteral("b-301"))));
    store(device(301, 5, QStringLiteral("b-301")));
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), true));
    open("BrowserTiktokPage", 301);
    menuEntry(QStringLiteral("cleanFinger"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::deviceNotLocal()));
    EXPECT_TRUE(precious.exists());
    EXPECT_EQ(FBrowserModelExt::profile(QStringLiteral("b-301"))->fp, 77);
}

TEST_F(PlatformPageTest, ResetOfADeviceHostedElsewhereDoesNothing)
{
    store(device(301, 12, QStringLiteral("b-301")));
    open("BrowserVkPage", 301);
    menuEntry(QStringLiteral("cleanFinger"))->trigger();
    answerYes();
    MvTest::spin(200ms);
    EXPECT_TRUE(toasts.texts.isEmpty());
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/device_clean/301")), 0);
}

TEST_F(PlatformPageTest, FacebookResetRunsOnTheBackEnd)
{
    store(device(301, 2, QStringLiteral("b-301")));
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), true));
    open("BrowserFacebookPage", 301);
    menuEntry(QStringLiteral("cleanFinger"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/device_clean/301")), 1);
    EXPECT_EQ(FBrowserModelExt::profile(QStringLiteral("b-301"))->fp, 77);
}

TEST_F(PlatformPageTest, ReloginIsAskedAndQueuesTheLoginWhateverTheCleanAnswers)
{
    BrowserModel d = device(301, 2, QStringLiteral("b-301"));
    store(d);
    open("BrowserFacebookPage", 301);
    // Without login data nothing is asked or sent.
    menuEntry(QStringLiteral("relogin"))->trigger();
    MvTest::spin(100ms);
    EXPECT_EQ(ConfirmDialog::current(page.get()), nullptr);

    d.login = QStringLiteral("100|secret|2fa");
    store(d);
    ASSERT_TRUE(waitUntil([&] { return menuEntry(QStringLiteral("relogin")) != nullptr; }));
    server->setFault(QStringLiteral("POST /robot_browser_op/device_clean/<id>"),
                     Standin::Fault::envelope(500, QStringLiteral("clean refused")));
    menuEntry(QStringLiteral("relogin"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::c11())) << "a refused clean-up holds nothing back";
    EXPECT_FALSE(toasts.texts.contains(QStringLiteral("clean refused")));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/device_clean/301")), 1);
    EXPECT_EQ(count(QStringLiteral("/task/deze/browser_add")), 1);

    server->clearFaults();
    menuEntry(QStringLiteral("relogin"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::c11()));
    const auto queued = request(QStringLiteral("/task/deze/browser_add"));
    ASSERT_TRUE(queued);
    const QJsonObject body = bodyOf(*queued).toObject();
    EXPECT_EQ(body.value(QStringLiteral("task_name")).toString(), QStringLiteral("DEZE_FACEBOOK_LOGIN"));
    EXPECT_EQ(QJsonDocument::fromJson(body.value(QStringLiteral("config")).toString().toUtf8()).object(),
              (QJsonObject{{QStringLiteral("meta"), QStringLiteral("100|secret|2fa")}}));
}

TEST_F(PlatformPageTest, AccountSyncReportsEitherFailure)
{
    store(device(302, 1, QStringLiteral("b-302")));
    open("BrowserWhastAppPage", 302);
    auto fault = Standin::Fault::envelope(500, QStringLiteral("queue full"));
    fault.times = 1;
    server->setFault(QStringLiteral("POST /task/deze/browser_add"), fault);
    page->action(QStringLiteral("syncAccount"))->click();
    EXPECT_TRUE(toasted(QStringLiteral("queue full")));
    EXPECT_EQ(count(QStringLiteral("/task/deze/browser_add")), 2);

    // The other platforms queue the sync of their own platform.
    store(device(301, 9, QStringLiteral("b-301")));
    open("BrowserTwitterPage", 301);
    page->action(QStringLiteral("syncAccount"))->click();
    EXPECT_TRUE(toasted(S::c11()));
    QStringList queued;
    for (const Standin::LoggedRequest &r : server->requests())
        if (r.path == apiPath(QStringLiteral("/task/deze/browser_add")))
            queued << bodyOf(r).toObject().value(QStringLiteral("task_name")).toString();
    EXPECT_EQ(queued.value(queued.size() - 1), QStringLiteral("DEZE_TWITTER_SYNC_ACCOUNT"));
}

TEST_F(PlatformPageTest, RefreshDelayAndWaitingCountAskTheBackEnd)
{
    BrowserModel d = device(301, 2, QStringLiteral("b-301"));
    d.index = 7;
    d.name = QStringLiteral("Old name");
    d.proxyId = 5;
    store(d);
    open("BrowserFacebookPage", 301);

    // Refresh reads the device again and keeps its place in the list.
    page->action(QStringLiteral("settingFresh"))->click();
    EXPECT_TRUE(waitUntil([&] {
        const auto stored = MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
        return stored && stored->name == QStringLiteral("Facebook one");
    }));
    const auto refreshed = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
    EXPECT_EQ(refreshed.index, 7);
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/info/301")), 1);

    // The delay chip: an offline device is only told about; an online one is asked to measure.
    d = refreshed;
    d.proxyId = 5;
    store(d);
    ASSERT_TRUE(waitUntil([&] { return page->delayChip() != nullptr; }));
    QTest::mouseClick(page->delayChip(), Qt::LeftButton);
    EXPECT_TRUE(toasted(S::deviceDisonline()));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/send_task_to_robot")), 0);
    d.isOnline = true;
    store(d);
    ASSERT_TRUE(waitUntil([&] { return page->startStopButton()->objectName() == QStringLiteral("stop"); }));
    QTest::mouseClick(page->delayChip(), Qt::LeftButton);
    EXPECT_TRUE(toasted(S::b98()));
    EXPECT_TRUE(waitUntil([&] { return count(QStringLiteral("/robot_browser_op/send_task_to_robot")) == 1; }));

    // The waiting count asks for the device's waiting tasks and shows what comes back.
    auto *count = qobject_cast<QAbstractButton *>(page->waitingLabel()->parentWidget());
    ASSERT_NE(count, nullptr);
    count->click();
    EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/task/browser_dmt/301/desc")); }));
}

// The page follows the launch profile when the device's record changes, not when the profile
// does: a mode changed while the device runs shows once the stop has marked it offline.
TEST_F(PlatformPageTest, StopShowsTheWindowModeTheProfileHasNow)
{
    BrowserModel d = device(301, 3, QStringLiteral("b-301"));
    d.isOnline = true;
    store(d);
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), true));
    open("BrowserInstagramPage", 301);
    ASSERT_NE(page->windowModeButton(), nullptr);
    EXPECT_EQ(page->windowModeButton()->text(), S::changeNoHeadless());
    EXPECT_EQ(page->action(QStringLiteral("showWindow")), nullptr);

    // The settings form turns "Independent window" on: the record is the same, the page too.
    FBrowserModel local = *FBrowserModelExt::profile(QStringLiteral("b-301"));
    local.headless = false;
    FBrowserModelExt::save(local);
    EXPECT_EQ(page->windowModeButton()->text(), S::changeNoHeadless());

    page->startStopButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->startStopButton()->objectName() == QStringLiteral("start"); }));
    ASSERT_NE(page->windowModeButton(), nullptr);
    EXPECT_EQ(page->windowModeButton()->text(), S::changeHeadless());
    EXPECT_NE(page->action(QStringLiteral("showWindow")), nullptr);
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("b-301"))->headless);
    EXPECT_FALSE(FBrowserModelExt::profile(QStringLiteral("b-301"))->isRun);
}

TEST_F(PlatformPageTest, WindowButtonSaysWhenNoBrowserRuns)
{
    store(device(301, 3, QStringLiteral("b-301")));
    FBrowserModelExt::save(profile(QStringLiteral("b-301"), false));
    open("BrowserInstagramPage", 301);
    ASSERT_NE(page->action(QStringLiteral("showWindow")), nullptr);
    page->action(QStringLiteral("showWindow"))->click();
    EXPECT_TRUE(toasted(S::browserLaunched()));
    EXPECT_EQ(page->windowModeButton()->text(), S::changeHeadless());
}

// The page goes while its delete question is open: a Yes then deletes nothing and touches nothing.
TEST_F(PlatformPageTest, DeleteAskedForAPageThatWentDoesNothing)
{
    store(device(301, 2, QStringLiteral("b-301")));
    QWidget window;
    window.resize(1400, 800);
    window.show();
    MvTest::WipedWidget<PlatformPage> shown(*PlatformPages::byScreen(QStringLiteral("BrowserFacebookPage")), 301,
                                            &window);
    shown->show();
    QAction *remove = nullptr;
    for (QAction *a : shown->menuActions())
        if (a->data().toString() == QLatin1String("delete"))
            remove = a;
    ASSERT_NE(remove, nullptr);
    remove->trigger();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(&window) != nullptr; }));
    shown.destroyAndWipe();
    ConfirmDialog::current(&window)->yesButton()->click();
    MvTest::spin(100ms);
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/delete")), 0);
    EXPECT_TRUE(toasts.texts.isEmpty());
}

TEST_F(PlatformPageTest, DeleteAsksThenEmptiesThePage)
{
    store(device(301, 2, QStringLiteral("b-301")));
    Settings::browserDeviceSaveSel.set(301);
    open("BrowserFacebookPage", 301);
    menuEntry(QStringLiteral("delete"))->trigger();
    answerYes();
    EXPECT_TRUE(toasted(S::success()));
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/delete")), 1);
    // The page empties because the company's list, read again, no longer holds the device; the
    // box now holds the company's other devices.
    EXPECT_TRUE(waitUntil([&] { return count(QStringLiteral("/robot_browser_op/list/1/10000")) == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !page->showsDevice(); }));
    EXPECT_FALSE(MvTest::store().browser->contains(QStringLiteral("301")));
    EXPECT_GT(MvTest::store().browser->size(), 0);
    EXPECT_EQ(Settings::browserDeviceSaveSel.get(), 0);
}

// The device list's and the pages' delete: a refusal is told and changes nothing; a deletion says
// "Success" with the overlay gone, forgets the chosen device and then reads the company's devices
// again.
TEST_F(PlatformPageTest, DeleteDeviceTellsItsOutcome)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    store(device(301, 2, QStringLiteral("b-301")));
    Settings::browserDeviceSaveSel.set(301);
    server->setFault(QStringLiteral("POST /robot_browser_op/delete"),
                     Standin::Fault::envelope(500, QStringLiteral("device is busy")));
    const ApiResult refused = MvTest::waitTask(BrowserExt::deleteDevice(device(301, 2, QStringLiteral("b-301")), &window));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(toasted(QStringLiteral("device is busy")));
    EXPECT_EQ(Settings::browserDeviceSaveSel.get(), 301);
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/list/1/10000")), 0);

    server->clearFaults();
    toasts.texts.clear();
    server->setFault(QStringLiteral("GET /robot_browser_op/list/<page>/<size>"), Standin::Fault::held());
    QCoro::Task<ApiResult> deleting = BrowserExt::deleteDevice(device(301, 2, QStringLiteral("b-301")), &window);
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; })) << "the list is read again";
    EXPECT_TRUE(toasts.texts.contains(S::success())) << "told before the list is back";
    EXPECT_EQ(qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()), nullptr);
    EXPECT_EQ(Settings::browserDeviceSaveSel.get(), 0);
    EXPECT_EQ(server->releaseHeld(), 1);
    const ApiResult deleted = MvTest::waitTask(std::move(deleting));
    EXPECT_TRUE(deleted.ok);
    EXPECT_EQ(count(QStringLiteral("/robot_browser_op/list/1/10000")), 1);
    EXPECT_FALSE(MvTest::store().browser->contains(QStringLiteral("301")));
}

// The page's state, without a window: the account sync says it is queued in the interface
// language, a refusal keeps the back-end's message, and a state deleted while its sync or its
// refresh waits leaves the call to end on its own.
TEST_F(PlatformPageTest, TheStatesCallsEndWhateverBecomesOfTheState)
{
    store(device(301, 9, QStringLiteral("b-301")));
    PlatformPageState state(301);
    const ApiResult queued = MvTest::waitTask(state.syncAccount(false));
    EXPECT_TRUE(queued.ok);
    EXPECT_EQ(queued.msg, S::c11());

    auto fault = Standin::Fault::envelope(500, QStringLiteral("queue full"));
    fault.times = 1;
    server->setFault(QStringLiteral("POST /task/deze/browser_add"), fault);
    const ApiResult refused = MvTest::waitTask(state.syncAccount(false));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("queue full"));

    server->clearRequests();
    auto gone = std::make_unique<PlatformPageState>(301);
    auto sync = gone->syncAccount(false);
    auto refresh = gone->refresh();
    gone.reset();
    EXPECT_TRUE(MvTest::waitTask(std::move(sync)).ok);
    MvTest::waitTask(std::move(refresh));
    EXPECT_EQ(count(QStringLiteral("/task/deze/browser_add")), 1);
}

} // namespace
