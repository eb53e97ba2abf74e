// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "model/browser_model.h"
#include "page/batch/facebook_last_post_page.h"
#include "page/center/account_info_page.h"
#include "page/routes/page_route.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <optional>

namespace {

class LastPosts : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        // The devices live in the stand-in, so that the sign-in's synchronisation stores them.
        QList<QJsonObject> &browsers = server.state().tables[QStringLiteral("browsers")];
        const auto device = [&](qint64 id, const char *nick, bool pubPage) {
            browsers << QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("target"), 2},
                                    {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)},
                                    {QStringLiteral("name"), QStringLiteral("FB-%1").arg(id)},
                                    {QStringLiteral("nick"), QString::fromUtf8(nick)},
                                    {QStringLiteral("pub_page"), pubPage}};
        };
        device(901, "Spring Shop", true);
        device(902, "Anna K", false);
        signIn();
        ASSERT_TRUE(Boxes::browsers().find(901).has_value());
        ASSERT_FALSE(Boxes::browsers().find(999).has_value());
        QList<QJsonObject> &posts = server.state().tables[QStringLiteral("posts")];
        posts.clear();
        const auto post = [&](qint64 id, qint64 browser) {
            posts << QJsonObject{{QStringLiteral("id"), id},
                                 {QStringLiteral("uid"), 1001},
                                 {QStringLiteral("browser_id"), browser},
                                 {QStringLiteral("caption"), QStringLiteral("Post %1").arg(id)},
                                 {QStringLiteral("resource"), QStringLiteral("https://www.facebook.com/posts/%1").arg(id)},
                                 {QStringLiteral("create_at"), id == 3 ? 0 : 1767225600 + id},
                                 {QStringLiteral("target"), 2}};
        };
        // Three posts of 901 (the first is listed), one of 902, one of a device not stored.
        post(1, 902);
        post(2, 901);
        post(3, 999);
        post(4, 901);
        post(5, 901);
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        // A picker the test left open goes with the window; its route ends on the event loop
        // and still writes its answer here.
        EXPECT_TRUE(waitUntil([&] { return routesOpen == 0; }));
    }

    // Opens the picker over the current page, as the batch screens do; `answer` gets what it
    // hands back once it closes.
    BrowserFacebookLastPostPage *open()
    {
        Navigation::go(QStringLiteral("/center/info"));
        EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/center/info"); }));
        QWidget *from = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (from = view->findChild<AccountInfoPage *>()) != nullptr; }));
        auto *picker = new BrowserFacebookLastPostPage;
        ++routesOpen;
        [](QWidget *from, QWidget *picker, LastPosts *test) -> QCoro::Task<> {
            test->answer = co_await Tools::defaultPageRoute(from, picker);
            --test->routesOpen;
        }(from, picker, this);
        EXPECT_TRUE(waitUntil([&] { return picker->loaded(); }));
        return picker;
    }

    static QString cell(BrowserFacebookLastPostPage *page, int row, int column)
    {
        // Column 0 is the tick.
        return page->list()->model()->index(row, column + 1).data().toString();
    }

    // What the last picker opened handed back.
    std::optional<QVariant> answer;
    int routesOpen = 0;
};

// One row per device with its first post; the account, type, text, link and time columns as
// stored; the pager counts the listed posts.
TEST_F(LastPosts, ListsTheFirstPostOfEachDevice)
{
    BrowserFacebookLastPostPage *page = open();
    ASSERT_EQ(page->posts().size(), 3);
    SysTableModel *model = page->list()->model();
    QStringList headings;
    for (int c = 1; c < model->columnCount(); ++c)
        headings << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("ID"), S::account(), S::type(), S::lastPostTime(), S::shareLink(),
                                     S::createAt()}));
    const struct
    {
        qint64 id;
        const char *account;
        QString type;
    } rows[] = {{1, "Anna K", S::personPage()}, {2, "Spring Shop", S::publicPage()}, {3, "", S::personPage()}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(page->posts().at(r).id, rows[r].id);
        EXPECT_EQ(cell(page, r, 1), QString::fromUtf8(rows[r].account));
        EXPECT_EQ(cell(page, r, 2), rows[r].type);
        EXPECT_EQ(cell(page, r, 3), QStringLiteral("Post %1").arg(rows[r].id));
        EXPECT_EQ(model->index(r, 5).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("https://www.facebook.com/posts/%1").arg(rows[r].id));
    }
    EXPECT_EQ(cell(page, 2, 5), QStringLiteral("--")) << "a time of 0";
    EXPECT_EQ(page->list()->state().total, 3);
    EXPECT_EQ(page->list()->state().pageCount, 1);
    EXPECT_EQ(page->list()->state().pageSize, BrowserFacebookLastPostPage::PageRows);
    EXPECT_EQ(page->list()->title()->text(), S::fbLastPost());

    // The account button goes to the device's page.
    EXPECT_TRUE(model->openCell(0, 1));
    EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/browser/902"); }));
}

// "Select public homepage" adds the public pages to the ticks; "Copy" hands back the ticked links
// in list order, and with nothing ticked an empty list.
TEST_F(LastPosts, SelectPublicPagesKeepsTicksAndCopyHandsBackTheLinks)
{
    BrowserFacebookLastPostPage *page = open();
    ASSERT_EQ(page->posts().size(), 3);
    page->setTicked(2, true);
    page->findChild<QToolButton *>(QStringLiteral("selectPublicPages"))->click();
    EXPECT_EQ(page->tickedAddresses(), (QStringList{QStringLiteral("https://www.facebook.com/posts/2"),
                                                    QStringLiteral("https://www.facebook.com/posts/3")}));
    page->findChild<QToolButton *>(QStringLiteral("copyPosts"))->click();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->toStringList(), (QStringList{QStringLiteral("https://www.facebook.com/posts/2"),
                                                   QStringLiteral("https://www.facebook.com/posts/3")}));

    answer.reset();
    page = open();
    page->findChild<QToolButton *>(QStringLiteral("copyPosts"))->click();
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->isValid());
    EXPECT_TRUE(answer->toStringList().isEmpty());
}

} // namespace
