// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the website inbox on a visitor
// the operator serves (a conversation with a translation and a picture) and the site
// administration, and saves their pictures into the folder in MV_SHOT_DIR (default: the working
// folder). MV_SHOT_LANG picks the interface language.
#include "api/bus_api_website.h"
#include "app_fixture.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "main/app_root.h"
#include "model/topic.h"
#include "page/inbox/website_columns.h"
#include "page/inbox/website_inbox.h"
#include "page/routes/navigation.h"
#include "page/webchat/webchat_form.h"
#include "page/webchat/webchat_pages.h"
#include "util/store/settings.h"

#include <QDir>

namespace {

class WebchatShot : public AppTest::AppFixture
{
protected:
    void save(const QString &name)
    {
        MvTest::spin(std::chrono::milliseconds(1200));
        const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
        const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
        ASSERT_TRUE(view->grab().save(dir.filePath(QStringLiteral("webchat_%1_%2.png").arg(name, lang))));
    }
};

TEST_F(WebchatShot, Save)
{
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    signIn();
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteList(0)).ok);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteUserList(21, 0)).ok);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteVisitorList(21, 0)).ok);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteVisitorMessageList(31)).ok);
    Settings::sitelang(31).set(QStringLiteral("zh"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Is the road bike in stock?"), QStringLiteral("zh")),
                        QStringLiteral("公路自行车有货吗？"));
    WebsiteInbox::chooseSite(21);
    WebsiteInbox::chooseVisitor(31);
    Settings::imPlatform.set(QStringLiteral("website"));
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] {
        for (auto *shell : view->findChildren<InboxShell *>())
            if (shell->isVisibleTo(view.get()) && shell->transcript() && shell->transcript()->model()->rowCount() == 2)
                return true;
        return false;
    }));
    // The visitor column on its "all" tab.
    Settings::box().put(WebsiteColumns::tabKey(), 2);
    ASSERT_TRUE(waitUntil([&] {
        const auto *column = view->findChild<WebsiteContactHomeBoxPage *>();
        return column && column->shownKeys().size() == 3;
    }));
    save(QStringLiteral("inbox"));

    Navigation::go(QStringLiteral("/center/website"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<WebsiteManagerPage *>();
        return page && page->isVisibleTo(view.get()) && page->list()->state().items.size() == 2;
    }));
    view->findChild<WebsiteManagerPage *>()->list()->state().items[0].selected = true;
    view->findChild<WebsiteManagerPage *>()->list()->state().redraw();
    save(QStringLiteral("sites"));

    // The chosen site's seats and its automatic replies, pushed from the site list.
    auto *sites = view->findChild<WebsiteManagerPage *>();
    sites->openSeats();
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<WebsiteUserManagerPage *>();
        return page && page->isVisibleTo(view.get()) && page->list()->state().items.size() == 2;
    }));
    save(QStringLiteral("seats"));
    sites->pop();
    sites->openReplies();
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<WebsiteReplayManagerPage *>();
        return page && page->isVisibleTo(view.get()) && page->list()->state().items.size() == 1;
    }));
    save(QStringLiteral("replies"));

    // The form that adds a reply.
    view->findChild<WebsiteReplayManagerPage *>()->add();
    ASSERT_TRUE(waitUntil([&] {
        auto *form = view->findChild<WebchatFormPage *>();
        return form && form->isVisibleTo(view.get());
    }));
    save(QStringLiteral("reply_add"));

    // The form that creates a site, over the site list.
    sites->pop();
    sites->create();
    ASSERT_TRUE(waitUntil([&] {
        auto *form = qobject_cast<WebchatFormPage *>(sites->top());
        return form && form->isVisibleTo(view.get());
    }));
    save(QStringLiteral("site_create"));
}

} // namespace
