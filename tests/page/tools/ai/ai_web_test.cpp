// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_fixture.h"
#include "ai_service.h"
#include "page/tools/ai/ai_web_page.h"
#include "temp_folder.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

using Device = WebSurface::Device;
using namespace std::chrono_literals;

TEST(AiWebRules, OnlyWebAddressesLoadAndNothingGoesToTheSystem)
{
    const struct
    {
        const char *url;
        bool mainFrame;
        bool allowed;
    } cases[] = {
        {"https://chat.deepseek.com/", true, true},
        {"http://127.0.0.1:8080/web/kimi/", true, true},
        {"mailto:someone@example.com", true, false},
        {"weixin://dl/chat", true, false},
        {"file:///etc/hostname", true, false},
        {"javascript:alert(1)", true, false},
        {"data:text/html,<b>x</b>", true, false},
        {"chrome://settings", true, false},
        {"about:blank", true, false},
        {"about:blank", false, true}, // an empty embedded frame
        {"about:srcdoc", false, true},
        {"about:config", false, false},
        {"data:text/html,x", false, false},
        {"https:///no-host", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(AiWeb::allowsNavigation(QUrl(QString::fromUtf8(c.url)), c.mainFrame), c.allowed);
    }
}

TEST(AiWebRules, DevicesOnlyForTheServicesOwnOrigin)
{
    const QUrl start(QStringLiteral("https://www.doubao.com/chat/"));
    const struct
    {
        const char *origin;
        bool own;
    } cases[] = {
        {"https://www.doubao.com", true},
        {"https://doubao.com", true},
        {"https://api.doubao.com", true},
        {"http://www.doubao.com", false},     // another scheme
        {"https://www.doubao.com:8443", false}, // another port
        {"https://evil-doubao.com", false},
        {"https://doubao.com.evil.example", false},
        {"https://example.com", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.origin);
        EXPECT_EQ(AiWeb::servesOrigin(start, QUrl(QString::fromUtf8(c.origin))), c.own);
    }
    EXPECT_TRUE(AiWeb::servesOrigin(QUrl("http://127.0.0.1:5000/web/kimi/"), QUrl("http://127.0.0.1:5000")));
    EXPECT_FALSE(AiWeb::servesOrigin(QUrl("http://127.0.0.1:5000/web/kimi/"), QUrl("http://127.0.0.2:5000")));
    for (Device d : {Device::Camera, Device::Microphone, Device::CameraAndMicrophone})
        EXPECT_TRUE(AiWeb::asksOperator(d));
    EXPECT_FALSE(AiWeb::asksOperator(Device::Other)) << "location, notifications, screen capture: denied unasked";
}

// The suggested name loses its folders, whichever way the slashes lean. If nothing usable is left,
// the last segment of the address is taken, and after that the word "download". So ".." with
// /files/report.pdf gives report.pdf, while a blank name with /a/.." has no usable segment either
// and gives "download".
TEST(AiWebRules, DownloadNamesStayInTheFolder)
{
    const struct
    {
        const char *suggested;
        const char *url;
        const char *name;
    } cases[] = {
        {"../../chat export.txt", "http://h/f", "chat export.txt"},
        {"..\\..\\win.ini", "http://h/f", "win.ini"},
        {"/etc/passwd", "http://h/f", "passwd"},
        {"..", "http://h/files/report.pdf", "report.pdf"},
        {"", "http://h/files/", "download"},
        {" ", "http://h/a/..", "download"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.suggested);
        EXPECT_EQ(AiWeb::downloadName(QString::fromUtf8(c.suggested), QUrl(QString::fromUtf8(c.url))), c.name);
    }
    MvTest::TempFolder folder;
    EXPECT_EQ(AiWeb::freePath(folder.path(), "a.txt"), folder.file("a.txt"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement. freePath() is tested against the names that exist, so no contents are needed.
    QFile(folder.file("a.txt")).open(QIODevice::WriteOnly);
    QFile(folder.file("a (2).txt")).open(QIODevice::WriteOnly);
    // The number goes before the extension and counts on from 2 until a name is free: a.txt and a
    // (2).txt are taken, so the answer is a (3).txt.
    EXPECT_EQ(AiWeb::freePath(folder.path(), "a.txt"), folder.file("a (3).txt"));
    // Without an extension the number simply ends the name.
    QFile(folder.file("notes")).open(QIODevice::WriteOnly);
    EXPECT_EQ(AiWeb::freePath(folder.path(), "notes"), folder.file("notes (2)"));
}

TEST(AiWebRules, StartAddressesOfTheEightPages)
{
    QStringList titles;
    for (const AiWeb::Service &s : AiWeb::services())
        titles << s.title;
    // The order is part of the check, so adding or moving a service means changing this list too.
    EXPECT_EQ(titles, (QStringList{"ChatGPT", "DeepSeek", "Doubao", "Gemini", "Grok", "Kimi", QString::fromUtf8("WPS 灵犀"),
                                   "Huawei Xiaoyi"}));
    const AiWeb::Service &grok = AiWeb::service("GrokPage");
    EXPECT_EQ(AiWeb::startAddress(grok, {}).toString(), "https://grok.com/?referrer=website");
    // With a host given, the address becomes that host plus /web/ and the service's own folder,
    // and the query of the public address is kept. The tests below rely on this form, as in
    // /web/deepseek/.
    EXPECT_EQ(AiWeb::startAddress(grok, "http://127.0.0.1:9000").toString(), "http://127.0.0.1:9000/web/grok/?referrer=website");
    EXPECT_EQ(AiWeb::startAddress(AiWeb::service("DoubaoPage"), {}).path(), "/chat/");
    EXPECT_EQ(AiWeb::startAddress(AiWeb::service("GeminiPage"), {}).path(), "/app");
    for (const AiWeb::Service &s : AiWeb::services())
        EXPECT_EQ(AiWeb::startAddress(s, {}).scheme(), "https") << s.pageClass.toStdString();
}

// The tool box through the real start-up and router, its web pages showing the AI service
// stand-in's chat pages.
class AiWebTest : public AiToolsFixture
{
protected:
    void SetUp() override
    {
        // A camera and a microphone for the sites to ask for, before the engine first starts.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
        AiToolsFixture::SetUp();
        service.listen();
        // A copy of the current deployment is changed in one field and set again, which leaves the
        // values that the base fixture relies on as they were.
        Deployment deployment = Deployment::current();
        deployment.aiWebHost = service.baseUrl();
        Deployment::setCurrent(deployment);
    }
    void TearDown() override
    {
        Deployment deployment = Deployment::current();
        deployment.aiWebHost.clear();
        Deployment::setCurrent(deployment);
        AiToolsFixture::TearDown();
    }

    // Several pages can exist at once, as a page left behind stays in its branch, so the name
    // alone is not enough and visibility decides. Null means not shown yet, which is why callers
    // poll this inside waitUntil().
    AiWebPage *shownPage(const QString &name = QStringLiteral("DeepSeekPage"))
    {
        for (AiWebPage *page : view->findChildren<AiWebPage *>(name))
            if (page->isVisible())
                return page;
        return nullptr;
    }
    // Null while the page has released its web view, so a result kept across navigation has to be
    // looked up again.
    static QWebEngineView *engine(AiWebPage *page) { return page->findChild<QWebEngineView *>(); }
    // The site shows the page of that path (a page from the view's history cache reports no
    // progress, so the page's own text tells).
    bool loaded(AiWebPage *page, const QString &path)
    {
        // Both have to agree: the address can already be the new one while the old document is
        // still shown, and scripts run then would act on the wrong page.
        return waitUntil([&] { return page->surface()->url().path() == path && shownPath(page) == path; }, 30s);
    }
    QString shownPath(AiWebPage *page)
    {
        // While the document has no such element the script gives an empty text instead of
        // throwing, so loaded() just goes on polling.
        return script(page, QStringLiteral("document.getElementById('path') ? document.getElementById('path').textContent : ''"));
    }
    // Runs a script in the shown site and gives its result.
    QString script(AiWebPage *page, const QString &code)
    {
        // The engine answers later through the callback, so the wait keeps events running. The
        // optional tells an empty text, which is a valid answer, from no answer within 10 seconds,
        // which comes back as "<no answer>".
        std::optional<QString> result;
        engine(page)->page()->runJavaScript(code, [&](const QVariant &v) { result = v.toString(); });
        waitUntil([&] { return result.has_value(); }, 10s);
        return result.value_or(QStringLiteral("<no answer>"));
    }
    void click(AiWebPage *page, const char *id)
    {
        // The closing 'ok' gives the script a plain value to return. As script() waits for it, the
        // element's click handlers have run when this returns. Such a click does not count as a
        // user's gesture, so the full screen test uses a real mouse click.
        script(page, QStringLiteral("document.getElementById('%1').click(); 'ok'").arg(QLatin1String(id)));
    }

    // The fixture is built anew for each test, so the pages counted by the server start from none.
    Standin::AiServiceServer service;
};

TEST_F(AiWebTest, ToolBoxShowsDeepSeekFirstAndItsCardsOpenTheOtherPages)
{
    CutBoxPage *home = openToolBox();
    ASSERT_TRUE(home);
    AiWebPage *page = nullptr;
    // The page may appear some time after the tool box opens. The assignment inside the condition
    // keeps the page that the last poll found.
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    EXPECT_EQ(page->objectName(), "DeepSeekPage");
    EXPECT_EQ(page->title(), "DeepSeek");
    EXPECT_EQ(page->findChild<QLabel *>("aiWebTitle")->text(), "DeepSeek");
    ASSERT_TRUE(page->surface());
    EXPECT_EQ(page->startAddress(), QUrl(service.baseUrl() + "/web/deepseek/"));
    // The bar shows from 0 until the page has loaded, then goes.
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    ASSERT_TRUE(waitUntil([&] { return page->progress() == 1.0; }));
    EXPECT_TRUE(page->progressBar()->isHidden());
    EXPECT_TRUE(service.pagesShown().contains("/web/deepseek/"));

    // "ChatGPT" goes to /ai/ChatGPT, the /ai/chatgpt route, and is drawn as current.
    for (AiWidgets::EntryCard *card : home->entries())
        if (card->objectName() == QLatin1String("entry_chatgpt"))
            QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage("ChatGPTPage")) != nullptr; }));
    EXPECT_EQ(router->location(), "/ai/ChatGPT");
    EXPECT_EQ(page->title(), "ChatGPT");
    EXPECT_EQ(page->objectName(), "ChatGPTPage");
    // The setting holds the lower-case form, although the location above keeps the card's
    // capitals.
    EXPECT_EQ(Settings::exportAudio.get(), "chatgpt");
    ASSERT_TRUE(loaded(page, "/web/chatgpt/"));
    for (AiWidgets::EntryCard *card : home->entries()) {
        if (card->isCurrent()) {
            EXPECT_EQ(card->title(), "ChatGPT");
        }
    }
}

TEST_F(AiWebTest, BarButtonsFollowTheHistoryAndOtherSchemesAreRefused)
{
    ASSERT_TRUE(openToolBox());
    AiWebPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));

    // Mail, app and file links leave the view where it is; nothing is opened elsewhere.
    for (const char *id : {"mail", "custom", "file"}) {
        SCOPED_TRACE(id);
        click(page, id);
        // A refused link gives no signal to wait for, so events run for a while and the page is
        // then checked to be unchanged, by its address and by its own text.
        MvTest::spin(300ms);
        EXPECT_EQ(page->surface()->url().path(), "/web/deepseek/");
        EXPECT_EQ(script(page, "document.getElementById('path').textContent"), "/web/deepseek/");
    }

    // A step the site takes by itself is skipped by Back (the engine's rule), so the test goes on
    // as the operator would.
    page->surface()->load(QUrl(service.baseUrl() + "/web/deepseek/next"));
    ASSERT_TRUE(loaded(page, "/web/deepseek/next"));
    page->backButton()->click();
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    page->forwardButton()->click();
    ASSERT_TRUE(loaded(page, "/web/deepseek/next"));
    page->forwardButton()->click(); // at the end of the history: stays
    MvTest::spin(300ms);
    EXPECT_EQ(page->surface()->url().path(), "/web/deepseek/next");
    // A refresh keeps the address and the text, so loaded() would succeed at once on the old
    // document. One more request at the server is what proves the reload.
    const qsizetype asked = service.pagesShown().count("/web/deepseek/next");
    page->refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return service.pagesShown().count("/web/deepseek/next") == asked + 1; }));
    page->homeButton()->click();
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    // The whole address is compared here, not just the path, so Home has to lead back to exactly
    // the start address.
    EXPECT_EQ(page->surface()->url(), page->startAddress());
}

// Leaving the tool box for another branch gives the page's web view back; coming back shows a
// new one at the address the page had reached.
TEST_F(AiWebTest, LeavingThePageReleasesItsWebView)
{
    ASSERT_TRUE(openToolBox());
    // Guarded pointers become null when their object is deleted, which lets the test tell a
    // released web view from a page that is kept.
    QPointer<AiWebPage> page;
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    // Moving on from the start page first makes the last check mean something: a new view that
    // simply opened the start address would fail it.
    page->surface()->load(QUrl(service.baseUrl() + "/web/deepseek/next"));
    ASSERT_TRUE(loaded(page, "/web/deepseek/next"));
    // Taken before leaving, since afterwards there is nothing to find. From here on the name hides
    // the fixture's own view.
    QPointer<QWebEngineView> view = engine(page);
    ASSERT_TRUE(view);

    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return view.isNull(); })) << "the web view is deleted once its page is left";
    ASSERT_TRUE(page) << "the page itself stays in its branch";
    EXPECT_EQ(page->surface(), nullptr);

    Navigation::go(QStringLiteral("/ai/deepseek"));
    ASSERT_TRUE(waitUntil([&] { return page && page->surface() != nullptr; }));
    ASSERT_TRUE(loaded(page, "/web/deepseek/next"));
}

TEST_F(AiWebTest, CameraAndMicrophoneOnlyOnceTheOperatorAllows)
{
    ASSERT_TRUE(openToolBox());
    AiWebPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    QList<QPair<QUrl, Device>> asked;
    bool allow = false;
    // Stands in for the question to the operator: it records who asked for what and gives the
    // current value of allow, so no dialog has to be answered.
    page->askPermission = [&](QWidget *, QUrl origin, Device device) -> QCoro::Task<bool> {
        asked.append({origin, device});
        co_return allow;
    };
    const auto devicesText = [&] { return script(page, "document.getElementById('devices').textContent"); };

    click(page, "camera");
    // The site writes the outcome into this element some time after the click, so a text that is
    // no longer empty marks the end of the request.
    ASSERT_TRUE(waitUntil([&] { return !devicesText().isEmpty(); }));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).first.host(), "127.0.0.1");
    EXPECT_EQ(asked.at(0).first.port(), QUrl(service.baseUrl()).port());
    // A request for both devices is put as one question, not as one for each.
    EXPECT_EQ(asked.at(0).second, Device::CameraAndMicrophone);
    // The browser's standard error name for a refused device request.
    EXPECT_EQ(devicesText(), "NotAllowedError");

    // The answer holds for the page's life: no second question.
    allow = true;
    // Without emptying the element, the next wait would end at once on the text of the first
    // request.
    script(page, "document.getElementById('devices').textContent = ''; 'ok'");
    click(page, "camera");
    ASSERT_TRUE(waitUntil([&] { return !devicesText().isEmpty(); }));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(devicesText(), "NotAllowedError");
}

// A site that asks for full screen (on a click of the operator, as browsers require) is shown
// full screen, and comes back into its page when it leaves full screen.
TEST_F(AiWebTest, AFullScreenRequestShowsThePageFullScreen)
{
    ASSERT_TRUE(openToolBox());
    AiWebPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    QWebEngineView *view = engine(page);
    // Kept to compare by identity later: full screen moves this same page into another view and
    // back, so the site's state goes with it.
    QWebEnginePage *site = view->page();
    // The click goes to the widget that takes the view's input, once it is there at the view's
    // size: before, a click lands on the view itself, or where the button is not yet.
    ASSERT_TRUE(waitUntil([&] {
        QWidget *proxy = view->focusProxy();
        return proxy && proxy->isVisible() && proxy->size() == view->size();
    }));
    // The site reports the middle of its button as "x,y" in whole pixels, since a QPoint takes
    // integers: a left edge of 10 and a width of 80 give 50.
    const QStringList box = script(page, "var r = document.getElementById('full').getBoundingClientRect();"
                                         " [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)].join(',')")
                                .split(u',');
    ASSERT_EQ(box.size(), 2);
    const QPoint at(box.at(0).toInt(), box.at(1).toInt());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, at);

    const auto fullScreenView = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("webFullScreen") && w->isVisible())
                return qobject_cast<QWebEngineView *>(w);
        // The cast gives both returns the same type, which a lambda without a stated return type
        // requires.
        return static_cast<QWebEngineView *>(nullptr);
    };
    ASSERT_TRUE(waitUntil([&] { return fullScreenView() != nullptr; }));
    QWebEngineView *full = fullScreenView();
    EXPECT_TRUE(full->isFullScreen());
    EXPECT_EQ(full->page(), site) << "the site itself, not a copy";

    std::optional<QString> left;
    site->runJavaScript(QStringLiteral("document.exitFullscreen(); 'ok'"), [&](const QVariant &v) { left = v.toString(); });
    ASSERT_TRUE(waitUntil([&] { return fullScreenView() == nullptr; }));
    EXPECT_EQ(view->page(), site) << "back in the tool box's page";
    EXPECT_EQ(shownPath(page), QStringLiteral("/web/deepseek/"));
}

TEST_F(AiWebTest, DownloadsGoIntoTheChosenFolderUnderASafeName)
{
    ASSERT_TRUE(openToolBox());
    AiWebPage *page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = shownPage()) != nullptr; }));
    ASSERT_TRUE(loaded(page, "/web/deepseek/"));
    // The chosen folder lies inside another temporary one, so a name that climbed out with ".."
    // would leave its file in the outer folder, where the check below would find it.
    MvTest::TempFolder root;
    ASSERT_TRUE(QDir(root.path()).mkpath("inside"));
    const QString folder = root.file("inside");
    std::optional<QString> answer = folder;
    int asked = 0;
    page->askFolder = [&](QWidget *) -> QCoro::Task<std::optional<QString>> {
        ++asked;
        co_return std::optional<QString>(answer); // a copy: the answer is asked for again
    };

    click(page, "download");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(QDir(folder).filePath("chat export.txt")); }));
    QFile saved(QDir(folder).filePath("chat export.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "chat export\n");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList()) << "nothing beside the folder";

    // The same file again, its address opened in the view: a second name beside the first.
    const QUrl file(service.baseUrl() + "/web/deepseek/file");
    page->surface()->load(file);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(QDir(folder).filePath("chat export (2).txt")); }));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath("chat export.txt"))) << "an earlier file is kept";

    // No folder chosen: nothing saved anywhere, and no partial file left behind.
    answer.reset();
    page->surface()->load(file);
    // The questions are counted over the whole test: one for the click and one for each of the two
    // loads. The third shows that the download got as far as asking.
    ASSERT_TRUE(waitUntil([&] { return asked == 3; }));
    // A file that should not appear cannot be waited for, so the download gets time to do anything
    // it still would before the folders are counted.
    MvTest::spin(800ms);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    // Partial files are looked for under the cache path, apart from the chosen folder, so both
    // places are checked after the declined download.
    const QDir partials(QDir(Tools::cachePath()).filePath("ai_web/downloads"));
    EXPECT_TRUE(partials.entryList(QDir::Files).isEmpty()) << partials.entryList(QDir::Files).join(", ").toStdString();
    EXPECT_TRUE(page->surface()->url().path() == "/web/deepseek/") << "a download does not leave the page";
}

} // namespace
