// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fixture.h"
#include "generated/l10n.h"
#include "page/browser/browser_create.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/toggle_switch.h"
#include "page/browser/secret_field.h"
#include "service/launcher/fbrowser_model_ext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace BrowserTest;

namespace {

using Kind = BrowserCreateForm::Kind;

class BrowserCreation : public BrowserFixture
{
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        table("browsers").clear();
        BrowserCreateState::setDraw([this](int count) { return draws++ % count; });
    }
    void TearDown() override
    {
        BrowserCreateState::setDraw({});
        BrowserFixture::TearDown();
    }
    BrowserCreateState::Outcome create(BrowserCreateForm &form)
    {
        server->clearRequests();
        return run(BrowserCreateState::create(&form, QStringLiteral("host-1")));
    }
    QList<QJsonObject> added() { return requestsTo(QStringLiteral("/robot_browser_op/add")); }
    int draws = 0;
};

ProxyModel proxy(qint64 id)
{
    ProxyModel p;
    p.id = id;
    p.name = QStringLiteral("p%1").arg(id);
    return p;
}

} // namespace

TEST(BrowserCreateRules, SplittingAndAccountLines)
{
    using namespace BrowserCreateRules;
    EXPECT_EQ(splitItems(QStringLiteral("a\r\nb\na||c\n\n b")), (QStringList{"a", "b", "c", " b"}));
    EXPECT_TRUE(splitItems(QStringLiteral("||\n||")).isEmpty());
    // Line breaks only: a base32 secret ending in "==" stays whole.
    EXPECT_EQ(splitAccountLines(QStringLiteral("acc|pw|JBSWY3DP==\r\nx｜y｜z\n\nacc|pw|JBSWY3DP==")),
              (QStringList{"acc|pw|JBSWY3DP==", "x|y|z", "acc|pw|JBSWY3DP=="}));
    struct Case
    {
        const char *line;
        const char *name;
        const char *login;
    };
    const Case cases[] = {
        {"a|p|s", "a", "a|p|s"},
        {"a|p|s|Dev", "Dev", "a|p|s"},
        {"a|p|s|d|e", "a", "a|p|s|d|e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto account = parseAccount(QString::fromUtf8(c.line));
        ASSERT_TRUE(account);
        EXPECT_EQ(account->name, QString::fromUtf8(c.name));
        EXPECT_EQ(account->login, QString::fromUtf8(c.login));
    }
    EXPECT_FALSE(parseAccount(QStringLiteral("a|p")));
}

TEST_F(BrowserCreation, SingleNeedsInputsAndAManager)
{
    BrowserCreateForm form = BrowserCreateForm::defaults(Kind::Single);
    EXPECT_EQ(form.website, QStringLiteral("https://www.facebook.com"));
    EXPECT_EQ(create(form).text, S::pifm());
    form.name = QStringLiteral("one");
    MvTest::store().manager->clear();
    EXPECT_EQ(create(form).text, S::managerNotFound());
    EXPECT_TRUE(added().isEmpty());
}

TEST_F(BrowserCreation, SingleRegistersAndStoresTheProfile)
{
    becomeManager();
    seed(1, QStringLiteral("existing"), 2);
    sync();
    BrowserCreateForm form = BrowserCreateForm::defaults(Kind::Single);
    form.chooseTarget(5);
    form.name = QStringLiteral("same");
    form.cookie = QStringLiteral("no separators here");
    form.preProxies = {proxy(7), proxy(3)};
    const auto out = create(form);
    EXPECT_EQ(out.kind, BrowserCreateState::Outcome::Kind::Ok) << out.text.toStdString();
    ASSERT_EQ(added().size(), 1);
    const QJsonObject body = added()[0];
    EXPECT_EQ(body[QStringLiteral("index")].toInt(), 0);
    EXPECT_EQ(body[QStringLiteral("proxy_id")].toInt(), 0);
    EXPECT_EQ(body[QStringLiteral("pre_proxy_id")].toString(), QStringLiteral("7,3"));
    EXPECT_EQ(body[QStringLiteral("host")].toString(), QStringLiteral("host-1"));
    EXPECT_GT(body[QStringLiteral("manager_id")].toInt(), 0);
    const auto profile = FBrowserModelExt::profile(body[QStringLiteral("uuid")].toString());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->index, 1); // the count of BrowserIds, while the record carries 0
    EXPECT_EQ(profile->home, QStringLiteral("https://www.tiktok.com"));
    EXPECT_EQ(profile->cookie, QString());
    EXPECT_TRUE(form.name.isEmpty());
    // The same name again gives another uuid.
    form.name = QStringLiteral("same");
    create(form);
    EXPECT_NE(added()[0][QStringLiteral("uuid")], body[QStringLiteral("uuid")]);
    EXPECT_EQ(body[QStringLiteral("uuid")].toString().size(), 32);
}

TEST_F(BrowserCreation, BatchFromNames)
{
    becomeManager();
    BrowserCreateForm form = BrowserCreateForm::defaults(Kind::Mut);
    form.names = QStringLiteral("a\nb\na\nc||d");
    form.cookies = QStringLiteral("x\ny");
    EXPECT_EQ(create(form).text, S::nameDiffCookie()); // both cookies convert to ""
    form.cookies.clear();
    form.targetProxies = {proxy(5), proxy(6)};
    const auto out = create(form);
    EXPECT_EQ(out.created, 4);
    QStringList names;
    QList<int> proxies, indexes;
    for (const QJsonObject &b : added()) {
        names << b[QStringLiteral("name")].toString();
        proxies << b[QStringLiteral("proxy_id")].toInt();
        indexes << b[QStringLiteral("index")].toInt();
    }
    EXPECT_EQ(names, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(proxies, (QList<int>{5, 6, 5, 6}));
    EXPECT_EQ(indexes, (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(form.names.isEmpty());

    // Only separators: nothing created, still "Success".
    form.names = QStringLiteral("||");
    EXPECT_EQ(create(form).text, S::success());
}

TEST_F(BrowserCreation, TwoFaLinesQueueLoginTasksAndKeepSecretsWhole)
{
    becomeManager();
    BrowserCreateForm form = BrowserCreateForm::defaults(Kind::TwoFa);
    form.chooseTarget(3);
    form.accounts = QStringLiteral("acc1|pw|JBSWY3DP==\nacc2|pw|S2|Named\nshort|x");
    const auto out = create(form);
    EXPECT_EQ(out.kind, BrowserCreateState::Outcome::Kind::Summary);
    EXPECT_EQ(out.text, S::createSuccFail(2, 1, QString()));
    const auto bodies = added();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_EQ(bodies[0][QStringLiteral("name")].toString(), QStringLiteral("acc1"));
    EXPECT_EQ(bodies[0][QStringLiteral("login")].toString(), QStringLiteral("acc1|pw|JBSWY3DP=="));
    EXPECT_EQ(bodies[1][QStringLiteral("name")].toString(), QStringLiteral("Named"));
    EXPECT_EQ(bodies[1][QStringLiteral("login")].toString(), QStringLiteral("acc2|pw|S2"));
    const auto tasks = requestsTo(QStringLiteral("/task/deze/browser_add"));
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks[0][QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_INSTAGRAM_LOGIN"));
    EXPECT_EQ(tasks[0][QStringLiteral("config")].toString(), QStringLiteral(R"({"meta":"acc1|pw|JBSWY3DP=="})"));
    // The login line reaches the back-end only: the local profile holds no trace of it.
    for (const FBrowserModel &p : FBrowserModelExt::profiles())
        EXPECT_FALSE(QString::fromUtf8(QJsonDocument(Record::toJson(p)).toJson()).contains(QStringLiteral("JBSWY3DP")));

    form.chooseTarget(5);
    form.accounts = QStringLiteral("a|b|c");
    create(form);
    EXPECT_TRUE(requestsTo(QStringLiteral("/task/deze/browser_add")).isEmpty()); // no login task for TikTok
}

TEST_F(BrowserCreation, FormControlsFollowTheRules)
{
    BrowserCreate screen;
    screen.show();
    BrowserCreateFormView *view = screen.current();
    EXPECT_EQ(view->website->text(), QStringLiteral("https://www.facebook.com"));
    EXPECT_EQ(view->lang->text(), QStringLiteral("en-US"));
    EXPECT_TRUE(view->window->isChecked());
    EXPECT_TRUE(view->fixView->isChecked());
    EXPECT_FALSE(view->blockSource->isChecked());
    view->website->setText(QStringLiteral("https://typed.example"));
    view->target->menu()->aboutToShow();
    // Every target shows its platform's mark, and the button the chosen one's.
    for (QAction *offered : view->target->menu()->actions())
        EXPECT_FALSE(offered->icon().isNull()) << offered->text().toStdString();
    const qint64 facebookMark = view->target->icon().cacheKey();
    EXPECT_FALSE(view->target->icon().isNull());
    view->target->menu()->actions().value(2)->trigger(); // Instagram
    EXPECT_EQ(view->website->text(), QStringLiteral("https://www.instagram.com"));
    EXPECT_NE(view->target->icon().cacheKey(), facebookMark);
    view->lang->clear();
    view->langMode->menu()->actions().value(1)->trigger(); // "auto"
    EXPECT_FALSE(view->lang->isVisible());
    view->langMode->menu()->actions().value(0)->trigger(); // "hand"
    EXPECT_TRUE(view->lang->isVisible());
    EXPECT_EQ(view->lang->text(), QStringLiteral("en-US"));
    // The segment shown keeps what was typed when it is chosen again; another segment starts
    // from the defaults.
    view->name->setText(QStringLiteral("typed name"));
    QTest::mouseClick(screen.segments().at(0), Qt::LeftButton);
    MvTest::spin(20ms);
    ASSERT_EQ(screen.current(), view);
    EXPECT_EQ(view->name->text(), QStringLiteral("typed name"));
    EXPECT_EQ(view->website->text(), QStringLiteral("https://www.instagram.com"));
    QTest::mouseClick(screen.segments().at(2), Qt::LeftButton);
    EXPECT_NE(screen.current(), view);
    // The 2FA targets are named as the offered list writes them, X in lower case; the button
    // shows the chosen target's display name.
    QToolButton *target2fa = screen.current()->target;
    target2fa->menu()->aboutToShow();
    QStringList offeredNames;
    for (QAction *offered : target2fa->menu()->actions())
        offeredNames << offered->text();
    EXPECT_EQ(offeredNames, (QStringList{QStringLiteral("Facebook"), QStringLiteral("Instagram"), QStringLiteral("twitter")}));
    target2fa->menu()->actions().value(2)->trigger();
    EXPECT_EQ(target2fa->text(), QStringLiteral("Twitter"));
    EXPECT_EQ(screen.current()->website->text(), QStringLiteral("https://x.com"));
    SecretField *accounts = screen.current()->accounts;
    ASSERT_NE(accounts, nullptr);
    // The 2FA lines are pasted masked; only the eye shows them.
    QApplication::clipboard()->setText(QStringLiteral("acc1|pw|JBSWY3DP"));
    QToolButton *paste = nullptr;
    for (QToolButton *b : accounts->parentWidget()->findChildren<QToolButton *>())
        if (b != accounts->eye())
            paste = b;
    ASSERT_NE(paste, nullptr);
    // The paste button's tip is the catalogue's, in the language of the moment.
    EXPECT_EQ(paste->toolTip(), QStringLiteral("Paste"));
    {
        const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
        S::load(S::localeForLang(QStringLiteral("zh")));
        QCoreApplication::processEvents();
        EXPECT_EQ(paste->toolTip(), S::paste());
        EXPECT_NE(S::paste(), QStringLiteral("Paste"));
    }
    paste->click();
    EXPECT_EQ(accounts->text(), QStringLiteral("acc1|pw|JBSWY3DP"));
    EXPECT_FALSE(accounts->revealed());
    EXPECT_EQ(accounts->findChild<QLineEdit *>()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(accounts->eye(), Qt::LeftButton);
    EXPECT_TRUE(accounts->revealed());
    accounts->setText(QString());
    QTest::mouseClick(screen.current()->create, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::pifm()); }));
}

// A tall text box starts at the height of its label, also where the form's column has room to spare.
TEST_F(BrowserCreation, BatchNameBoxSitsBesideItsLabel)
{
    BrowserCreate screen;
    screen.resize(1100, 800);
    screen.show();
    screen.choose(QStringLiteral("mut"));
    BrowserCreateFormView *view = screen.current();
    ASSERT_NE(view->names, nullptr);
    QLabel *label = nullptr;
    for (QLabel *l : view->findChildren<QLabel *>())
        if (l->text() == S::name())
            label = l;
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(waitUntil([&] { return view->names->isVisible() && view->names->height() > 0; }));
    const int labelMiddle = label->mapTo(view, label->rect().center()).y();
    const int boxTop = view->names->mapTo(view, QPoint(0, 0)).y();
    EXPECT_GE(labelMiddle, boxTop);
    EXPECT_LE(labelMiddle, boxTop + label->height() * 2);
}

// One profile's preset proxies stand in the left column under its target proxy; the bulk forms
// put them in the right column, under the three switches.
TEST_F(BrowserCreation, PresetProxiesStandWhereEachFormPutsThem)
{
    BrowserCreate screen;
    screen.resize(1100, 900);
    screen.show();
    for (const char *key : {"single", "mut", "2fa"}) {
        screen.choose(QString::fromLatin1(key));
        BrowserCreateFormView *view = screen.current();
        ASSERT_TRUE(waitUntil([&] { return view->preProxy->isVisible() && view->fixView->isVisible(); })) << key;
        const QPoint preset = view->preProxy->mapTo(view, QPoint(0, 0));
        const QPoint switches = view->fixView->mapTo(view, QPoint(0, 0));
        const bool right = preset.x() >= view->width() / 2;
        if (QLatin1String(key) == QLatin1String("single")) {
            EXPECT_FALSE(right) << key;
            EXPECT_GT(preset.y(), view->proxy->mapTo(view, QPoint(0, 0)).y()) << key;
        } else {
            EXPECT_TRUE(right) << key;
            EXPECT_GT(preset.y(), switches.y()) << key;
        }
    }
}

// The bulk forms' long target-proxy hint shows whole in the field, in a second line where one
// does not hold it.
TEST_F(BrowserCreation, TargetProxyHintShowsWhole)
{
    BrowserCreate screen;
    screen.resize(760, 900); // the field narrower than its hint
    screen.show();
    for (const char *key : {"mut", "2fa"}) {
        screen.choose(QString::fromLatin1(key));
        BrowserCreateFormView *view = screen.current();
        QLabel *hint = nullptr;
        for (QLabel *l : view->proxy->findChildren<QLabel *>())
            if (l->text() == S::targetProxyMut() && l->isVisibleTo(view))
                hint = l;
        ASSERT_NE(hint, nullptr) << key;
        ASSERT_TRUE(waitUntil([&] { return hint->isVisible() && hint->width() > 0; })) << key;
        ASSERT_GT(hint->fontMetrics().horizontalAdvance(hint->text()), hint->contentsRect().width()) << key;
        EXPECT_TRUE(hint->wordWrap() && hint->heightForWidth(hint->width()) <= hint->height()) << key;
    }
}

// The three launch options are on/off switches, each with its caption after it, in the current
// language; the window's and the view size's rows carry a help tip.
TEST_F(BrowserCreation, LaunchOptionsAreSwitchesWithTheirCaptions)
{
    BrowserCreate screen;
    screen.show();
    BrowserCreateFormView *view = screen.current();
    const auto caption = [](QCheckBox *on) -> QLabel * {
        for (QLabel *l : on->parentWidget()->findChildren<QLabel *>())
            if (l->buddy() == on)
                return l;
        return nullptr;
    };
    const QList<QPair<QCheckBox *, QString (*)()>> options = {
        {view->blockSource, &S::blockSource}, {view->window, &S::bwindow}, {view->fixView, &S::fixView}};
    for (const auto &[on, text] : options) {
        EXPECT_NE(dynamic_cast<ToggleSwitch *>(on), nullptr);
        ASSERT_NE(caption(on), nullptr);
        EXPECT_EQ(caption(on)->text(), text());
    }
    EXPECT_EQ(view->findChildren<SysTip *>(QStringLiteral("SwitchHelp")).size(), 2);
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(caption(view->window)->text(), S::bwindow());
    EXPECT_EQ(view->window->toolTip(), S::bwindow());
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(caption(view->window)->text(), S::bwindow());
}
