// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cell_tap.h"
#include "collect_fixture.h"
#include "collect_links_fixture.h"
#include "generated/l10n.h"
#include "kit/collect/collect_export.h"
#include "kit/collect/collect_kind.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"
#include "model/browser_model.h"
#include "page/collect/collect_pages.h"
#include "page/task/task_editor_page.h"
#include "toast_log.h"
#include "util/store/boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <hall_fixture.h>
#include <quazip.h>
#include <quazipfile.h>

using namespace HallTest;

namespace {

const Collect::CollectKind &vkRedditKind(const char *code)
{
    const Collect::CollectKind *kind = Collect::kind(QLatin1String(code));
    if (!kind)
        throw std::runtime_error(std::string("no kind ") + code);
    return *kind;
}

CollectRow vkRedditRow(QJsonObject json)
{
    CollectRow row;
    row.json = std::move(json);
    return row;
}

QStringList vkRedditTexts(const QVariantList &cells)
{
    QStringList out;
    for (const QVariant &cell : cells)
        out << cell.toString();
    return out;
}

// Names, commands and buttons of every VK and Reddit kind.
TEST(CollectVkReddit, EveryKindHasItsNamesCommandsAndButtons)
{
    struct Case
    {
        const char *code;
        const char *shell, *job, *list;
        MessageText title;
        const char *source; // "": the batch screens read none of its rows
        QStringList batch;  // the task commands of its batch buttons, message first
        const char *rowMessage;
        QStringList header;
    };
    const QList<Case> cases = {
        {"vk_user_search", "BrowserVkUserSearchPage", "VkUserSearchPage", "VkUserSearchListPage", &S::findVkAccount,
         "VK_USER_SEARCH", {"DEZE_VK_MESSAGE", "DEZE_VK_HOME_COMMENT"}, "",
         {S::keyword(), S::userName(), S::targetHome(), S::time()}},
        {"vk_comment_user", "BrowserVkCommentUserPage", "VkCommentUserPage", "VkCommentUserListPage",
         &S::findAllPostMember, "VK_COMMENT_USER", {"DEZE_VK_MESSAGE", "DEZE_VK_HOME_COMMENT"}, "DEZE_VK_MESSAGE",
         {S::shareLink(), S::account(), S::targetHome(), S::time()}},
        {"vk_thumb_user", "BrowserVkThumbUserPage", "VkThumbUserPage", "VkThumbUserListPage", &S::findSuggMember,
         "VK_THUMB_USER", {"DEZE_VK_MESSAGE", "DEZE_VK_HOME_COMMENT"}, "DEZE_VK_MESSAGE",
         {S::shareLink(), S::account(), S::targetHome(), S::time()}},
        {"vk_user_active", "BrowserVkUserActivePage", "VkUserActivePage", "VkUserActiveListPage", &S::avtiveFilter,
         "VK_USER_ACTIVE", {"DEZE_VK_MESSENGER", "DEZE_VK_HOME_COMMENT"}, "",
         {S::targetHome(), S::activity(), S::time()}},
        {"vk_user_detect", "BrowserVkUserDetectPage", "VkUserDetectPage", "VkUserDetectListPage", &S::sexUser,
         "VK_USER_DETECT", {"DEZE_VK_MESSAGE", "DEZE_VK_HOME_COMMENT"}, "",
         {S::targetHome(), S::gender(), S::age(), S::avatarType(), S::time()}},
        {"vk_follows", "BrowserVkFollowsSearchPage", "SearchVkFollowsPage", "VkFollowsListPage", &S::followsCollect,
         "SEARCH_VK_FOLLOWS", {"DEZE_VK_MESSAGE", "DEZE_VK_HOME_COMMENT"}, "DEZE_VK_MESSAGE",
         {S::userPage(), S::account(), S::targetHome(), S::time()}},
        {"reddit_post_search", "BrowserRedditPostSearchPage", "RedditPostSearchPage", "RedditPostSearchListPage",
         &S::postFind, "", {}, "", {S::keyword(), S::user(), S::title(), S::content(), S::website(), S::time()}},
        {"reddit_comment_user", "BrowserRedditCommentUserPage", "RedditCommentUserPage", "RedditCommentUserListPage",
         &S::findPostMember, "REDDIT_COMMENT_USER", {"DEZE_REDDIT_MESSAGE"}, "DEZE_REDDIT_MESSAGE",
         {S::shareLink(), S::account(), S::targetHome(), S::time()}},
        {"reddit_comment_content", "BrowserRedditCommentContentPage", "RedditCommentContentPage",
         "RedditCommentContentListPage", &S::postCommentContent, "", {}, "",
         {S::shareLink(), S::commentContent(), S::phone(), "WhatsApp Link", "Email", S::time()}},
        {"reddit_post_link", "BrowserRedditPostLinkPage", "RedditPostLinkPage", "RedditPostLinkListPage",
         &S::postFindLink, "", {}, "", {S::keyword(), S::title(), S::website(), S::time()}},
        {"reddit_user_active", "BrowserRedditUserActivePage", "RedditUserActivePage", "RedditUserActiveListPage",
         &S::avtiveFilter, "REDDIT_USER_ACTIVE", {"DEZE_REDDIT_MESSENGER", "DEZE_REDDIT_HOME_COMMENT"}, "",
         {S::targetHome(), S::activity(), S::time()}},
        {"reddit_account", "BrowserRedditAccountSearchPage", "SearchRedditAccountPage", "RedditAccountListPage",
         &S::findRedditAccount, "SEARCH_REDDIT_ACCOUNT", {"DEZE_REDDIT_MESSAGE"}, "DEZE_REDDIT_MESSAGE",
         {S::keyword(), S::account(), "post time", "user_link", "home_link", S::email(), S::phone(), S::time()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind &kind = vkRedditKind(c.code);
        EXPECT_EQ(kind.shellScreen(), QLatin1String(c.shell));
        EXPECT_EQ(kind.jobScreen(), QLatin1String(c.job));
        EXPECT_EQ(kind.listScreen(), QLatin1String(c.list));
        EXPECT_EQ(kind.title, c.title);
        EXPECT_EQ(kind.source ? kind.source->originCmd : QString(), QLatin1String(c.source));
        if (*c.source) {
            EXPECT_EQ(Collect::sourceKind(QLatin1String(c.source)), &kind);
        }
        QStringList batch;
        for (const Collect::BatchButton &button : kind.batch)
            batch << button.taskCmd;
        EXPECT_EQ(batch, c.batch);
        if (!kind.batch.isEmpty()) {
            EXPECT_EQ(kind.batch.first().screen, Collect::BatchButton::Message);
            EXPECT_FALSE(kind.batch.first().detail);
        }
        // The message icon stands behind the account, in its cell.
        EXPECT_FALSE(kind.rowMessage);
        EXPECT_EQ(kind.cellTasks.isEmpty() ? QString() : kind.cellTasks.first().command, QLatin1String(c.rowMessage));
        if (!kind.cellTasks.isEmpty()) {
            EXPECT_EQ(kind.columns.at(kind.cellTasks.first().column).label(), S::account());
            EXPECT_EQ(kind.cellTasks.first().configKey, QStringLiteral("host"));
            EXPECT_FALSE(kind.cellTasks.first().label);
        }
        EXPECT_EQ(CollectExport::header(kind), c.header);
        // Every column but the time has a heading; the time is the last, a text that copies itself.
        EXPECT_EQ(kind.columns.last().label, &S::time);
        EXPECT_EQ(kind.columns.last().kind, CellKind::CopyText);
    }
    // The comment content workbook is wider and its rows higher; the community search's workbook has
    // a fixed name whatever the job.
    EXPECT_EQ(vkRedditKind("reddit_comment_content").exportColumnWidth, 48);
    EXPECT_EQ(vkRedditKind("reddit_comment_content").rowHeight, 80);
    EXPECT_EQ(vkRedditKind("vk_user_search").exportColumnWidth, 28);
    EXPECT_EQ(CollectExport::proposedName(vkRedditKind("reddit_account"), QStringLiteral("../X"), true,
                                          QStringLiteral("2024-05-01 00:00:00")),
              QStringLiteral("search_reddit_account.xlsx"));
    EXPECT_EQ(CollectExport::proposedName(vkRedditKind("vk_user_search"), QStringLiteral("VK_USER_SEARCH"), true,
                                          QStringLiteral("2024-05-01 00:00:00")),
              QStringLiteral("VK_USER_SEARCH_2024-05-01_00_00_00.xlsx"));
}

// Where each kind's row goes: the batch target, the row message's address and the workbook. A
// stored link is completed as a path of the kind's site, so no text of a row can name another host.
TEST(CollectVkReddit, LinksAreCompletedOntoTheirOwnSite)
{
    struct Case
    {
        const char *code;
        QJsonObject json;
        QString target;  // the batch screens' target; empty: the kind hands nothing on
        QString message; // the row message's address; empty: no row message
        QStringList cells;
    };
    const QList<Case> cases = {
        {"vk_user_search",
         {{"search", "soap"}, {"location", "Anna"}, {"website", "/id1"}, {"at", 0}},
         "https://vk.com/id1", {}, {"soap", "Anna", "https://vk.com/id1", ""}},
        // A bare name is a path of the site, not glued onto its host.
        {"vk_comment_user",
         {{"search", "https://vk.com/wall-1_2"}, {"account", "D"}, {"website", "durov"}, {"at", 0}},
         "https://vk.com/durov", "https://vk.com/durov", {"https://vk.com/wall-1_2", "D", "https://vk.com/durov", ""}},
        // A text that would make the origin a user name of another host stays on the site.
        {"vk_thumb_user",
         {{"search", "s"}, {"account", "E"}, {"website", "@evil.example/x"}, {"at", 0}},
         "https://vk.com/@evil.example/x", "https://vk.com/@evil.example/x",
         {"s", "E", "https://vk.com/@evil.example/x", ""}},
        // A full address is kept, in capitals too.
        {"vk_follows",
         {{"search", "https://vk.com/club1"}, {"name", "F"}, {"website", "HTTPS://vk.com/id9"}, {"at", 0}},
         "HTTPS://vk.com/id9", "HTTPS://vk.com/id9", {"https://vk.com/club1", "F", "HTTPS://vk.com/id9", ""}},
        // The kinds that look at given users hand on those users' home pages, written as given.
        {"vk_user_detect",
         {{"search", "/id5"}, {"gender", ""}, {"ctype", ""}, {"age", 0}, {"at", 0}},
         "https://vk.com/id5", {}, {"/id5", "", "0", "", ""}},
        {"vk_user_active",
         {{"search", "https://vk.com/id6"}, {"location", "online"}, {"website", "/id6"}, {"at", 0}},
         "https://vk.com/id6", {}, {"https://vk.com/id6", "online", ""}},
        // Reddit: the list opens and messages on the www host, the workbook and the batch screens
        // address the bare host.
        {"reddit_comment_user",
         {{"search", "https://www.reddit.com/r/a/comments/1/"}, {"account", "u"}, {"website", "/user/u/"}, {"at", 0}},
         "https://reddit.com/user/u/", "https://www.reddit.com/user/u/",
         {"https://www.reddit.com/r/a/comments/1/", "u", "https://reddit.com/user/u/", ""}},
        {"reddit_user_active",
         {{"search", "/user/a/"}, {"location", "1h"}, {"website", "/r/x/"}, {"at", 0}},
         "https://reddit.com/user/a/", {}, {"/user/a/", "1h", ""}},
        {"reddit_post_link",
         {{"search", "k"}, {"title", "T"}, {"website", "r/x/comments/1/"}, {"at", 0}},
         {}, {}, {"k", "T", "https://www.reddit.com/r/x/comments/1/", ""}},
        {"reddit_post_search",
         {{"search", "k"}, {"name", "brewer"}, {"title", "T"}, {"desc", "D"}, {"website", "/user/b==sep==/r/x||Hi"},
          {"at", 0}},
         {}, {}, {"k", "https://www.reddit.com/brewer", "T", "D", "https://www.reddit.com/user/b\r\n\r\n/r/x\r\n标题:Hi", ""}},
        // The community search writes its links as stored; a row message carries the community's
        // page as stored, quotes and all; the batch screens complete the row's target link.
        {"reddit_account",
         {{"search", "k"}, {"name", "r/c"}, {"desc", "d"}, {"user_home", "a\"b\\c"}, {"post_home", "/r/c/1"},
          {"email", ""}, {"phone", "12"}, {"website", "/r/c/"}, {"at", 0}},
         "https://reddit.com/r/c/", "a\"b\\c", {"k", "r/c", "d", "a\"b\\c", "/r/c/1", "", "12", ""}},
        {"reddit_comment_content",
         {{"search", "s"}, {"content", "=1+1"}, {"phone", ""}, {"wa_group_link", "w"}, {"email", "e"}, {"at", 0}},
         {}, {}, {"s", "=1+1", "", "w", "e", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind &kind = vkRedditKind(c.code);
        const CollectRow row = vkRedditRow(c.json);
        EXPECT_EQ(kind.source ? kind.source->target(row) : QString(), c.target);
        EXPECT_EQ(kind.cellTasks.isEmpty() ? QString() : kind.cellTasks.first().address(row), c.message);
        EXPECT_EQ(vkRedditTexts(CollectExport::cells(kind, row)), c.cells);
        if (!c.target.isEmpty()) {
            EXPECT_TRUE(QUrl(c.target).host().endsWith(QLatin1String(kind.code.startsWith("vk") ? "vk.com" : "reddit.com")));
        }
    }
}

TEST(CollectVkReddit, LinkListTextSetsEntriesApartAndLabelsTitles)
{
    const QString o = Collect::RedditOrigin;
    struct Case
    {
        QString value;
        QString text;
    };
    const QList<Case> cases = {
        {QString(), QString()},
        {QStringLiteral("/r/a/"), QStringLiteral("/r/a/")},
        {QStringLiteral("/user/a"), o + QStringLiteral("/user/a")},
        // Only a user path is completed; another relative path is kept.
        {QStringLiteral("/user/a==sep==/r/b==sep==https://x.test/c"),
         o + QStringLiteral("/user/a\r\n\r\n/r/b\r\n\r\nhttps://x.test/c")},
        {QStringLiteral("a||T1||T2"), QStringLiteral("a\r\n标题:T1\r\n标题:T2")},
        {QStringLiteral("/user/x||Hi==sep==b"), o + QStringLiteral("/user/x\r\n标题:Hi\r\n\r\nb")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Collect::linkListText(o, c.value), c.text) << c.value.toStdString();
}

class CollectVkRedditScreens : public CollectLinksFixture
{
protected:

    // Rows of one kind and device in the stand-in, in the order given (the list shows the newest first).
    void collected(const Collect::CollectKind &kind, qint64 device, const QList<QJsonObject> &rows)
    {
        for (const QJsonObject &fields : rows)
            addCollected(kind.code, device, {{"id", ++m_id}, {"uid", 1001}, {"at", 1000}, {"create_at", 1000}}, fields);
    }

    QModelIndex cellOf(CollectListPage &list, int row, const char *label)
    {
        const int first = list.model()->showCheckbox() ? 1 : 0;
        const QList<Column<CollectRow>> &columns = list.model()->typedColumns();
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c).label && columns.at(c).label() == QLatin1String(label))
                return list.model()->index(row, first + c);
        return {};
    }

    int m_id = 9100;
};

// Reddit's cells through the list against the stand-in: the user's cell copies the whole link, the
// link list copies its text with its line breaks, the post button opens only an address, and the
// community's message carries its page as stored.
TEST_F(CollectVkRedditScreens, RedditCellsCopyOpenAndMessageTheirRow)
{
    const Collect::CollectKind &posts = vkRedditKind("reddit_post_search");
    collected(posts, 31,
              {{{"search", "k"}, {"name", "/user/brewer/"}, {"title", "T"}, {"desc", "D"},
                {"website", "/user/b==sep==/r/x||Hi"}}});
    {
        CollectListPage list(posts, 31);
        list.resize(1800, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const QModelIndex user = cellOf(list, 0, "user");
        EXPECT_EQ(user.data().toString(), QStringLiteral("/user/brewer/"));
        list.table()->pressCell(user);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.reddit.com/user/brewer/"));
        const QModelIndex links = cellOf(list, 0, "Website");
        EXPECT_EQ(links.data().toString(), QStringLiteral("https://www.reddit.com/user/b\n\n/r/x\n标题:Hi"));
        EXPECT_EQ(links.data(Qt::ToolTipRole).toString(), links.data().toString()) << "whole in its tip";
        list.table()->pressCell(links);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.reddit.com/user/b\r\n\r\n/r/x\r\n标题:Hi"));
        EXPECT_TRUE(waitUntil([&] { return toasts.texts.count(S::copySuccess()) == 2; }));
        EXPECT_FALSE(list.model()->isRowSelected(0)) << "a copy is not a tick";
    }

    const Collect::CollectKind &communities = vkRedditKind("reddit_account");
    collected(communities, 32,
              {{{"search", "k"}, {"name", "r/a"}, {"desc", "d"}, {"user_home", "https://www.reddit.com/r/a/"},
                {"post_home", ""}, {"email", ""}, {"phone", ""}, {"website", "/r/a/"}},
               {{"search", "k"}, {"name", "r/b"}, {"desc", "d"}, {"user_home", "file:///etc/passwd"},
                {"post_home", "javascript:alert(1)"}, {"email", ""}, {"phone", ""}, {"website", "/r/b/"}},
               {{"search", "k"}, {"name", "r/c"}, {"desc", "d"}, {"user_home", "x\"y\\z"},
                {"post_home", "https://www.reddit.com/r/c/comments/1/"}, {"email", ""}, {"phone", ""}, {"website", "/r/c/"}}});
    CollectListPage list(communities, 32);
    list.resize(1800, 500);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 3; }));
    // Newest first: r/c, r/b, r/a.
    const auto post = [&](int row) { return cellOf(list, row, "Post"); };
    EXPECT_EQ(post(0).data().toString(), S::website());
    EXPECT_EQ(post(1).data().toString(), S::website());
    EXPECT_EQ(post(2).data().toString(), QString());
    links->opened.clear();
    list.table()->pressCell(post(0));
    list.table()->pressCell(post(1));
    list.table()->pressCell(cellOf(list, 1, "Account"));
    list.table()->pressCell(cellOf(list, 2, "Account"));
    EXPECT_EQ(links->opened,
              (QStringList{"https://www.reddit.com/r/c/comments/1/", "https://www.reddit.com/r/a/"}));

    // The message of the row whose page holds quotes and a backslash: the task's settings are JSON.
    const QModelIndex account = cellOf(list, 0, "Account");
    const std::optional<CellButton> message = cellButton(account);
    ASSERT_TRUE(message) << "the message icon stands in the account's cell";
    EXPECT_EQ(message->mark, Icons::Fa::Envelope);
    ASSERT_TRUE(tapCellButton(list.table(), account));
    TaskEditorPage *editor = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (editor = list.findChild<TaskEditorPage *>()) != nullptr; }))
        << "the task's form opens over the list";
    EXPECT_EQ(editor->workingCopy().taskCmd, QStringLiteral("DEZE_REDDIT_MESSAGE"));
    EXPECT_EQ(editor->workingCopy().deviceId, 32);
    const QJsonObject settings = QJsonDocument::fromJson(editor->workingCopy().config.toUtf8()).object();
    EXPECT_EQ(settings, (QJsonObject{{"host", "x\"y\\z"}}));
}

// The post links: the list shows a link as stored, while its text opens and "Copy Url" copies the
// post's whole address.
TEST_F(CollectVkRedditScreens, RedditPostLinkOpensAndCopiesTheWholeAddress)
{
    const Collect::CollectKind &kind = vkRedditKind("reddit_post_link");
    collected(kind, 34,
              {{{"search", "k"}, {"title", "A"}, {"website", "https://www.reddit.com/r/a/comments/1/"}},
               {{"search", "k"}, {"title", "B"}, {"website", "/r/b/comments/2/"}}});
    CollectListPage list(kind, 34);
    list.resize(1400, 500);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 2; }));
    struct Case
    {
        int row; // newest first
        QString shown;
        QString address;
    };
    const QList<Case> cases = {
        {0, QStringLiteral("/r/b/comments/2/"), QStringLiteral("https://www.reddit.com/r/b/comments/2/")},
        {1, QStringLiteral("https://www.reddit.com/r/a/comments/1/"), QStringLiteral("https://www.reddit.com/r/a/comments/1/")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const QModelIndex link = cellOf(list, c.row, "Website");
        EXPECT_EQ(link.data().toString(), c.shown);
        const std::optional<CellButton> copy = cellButton(link);
        ASSERT_TRUE(copy && copy->copies);
        EXPECT_EQ(copy->label, S::copyUrl());
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(tapCellButton(list.table(), link));
        EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == c.address; }));
        links->opened.clear();
        list.table()->pressCell(link);
        EXPECT_EQ(links->opened, QStringList{c.address});
    }

    // In the narrowest window the table scrolls sideways, and the link still shows beside its
    // button, cut, whole in its tip.
    list.resize(800, 500);
    QTableView *view = list.table()->view();
    ASSERT_TRUE(waitUntil([&] { return view->viewport()->width() < 800; }));
    const QModelIndex link = cellOf(list, 0, "Website");
    const int room = view->columnWidth(link.column()) - 2 * SysTableStyle::CellPadding
                     - link.data(SysTableModel::TrailRole).toInt();
    EXPECT_GE(room, SysDataTable::SmallestFlexible);
    EXPECT_EQ(link.data(Qt::ToolTipRole).toString(), QStringLiteral("https://www.reddit.com/r/b/comments/2/"));
}

// The workbook of the comment contents: every column 48 wide, fixed headings, and a comment that
// reads like a formula written as the text it is.
TEST_F(CollectVkRedditScreens, CommentContentWorkbookIsWideAndHoldsTextOnly)
{
    const Collect::CollectKind &kind = vkRedditKind("reddit_comment_content");
    collected(kind, 33,
              {{{"search", "s"}, {"content", "=HYPERLINK(\"http://x.test\")"}, {"phone", ""}, {"wa_group_link", ""},
                {"email", "e@x.test"}, {"account", "a"}, {"website", "w"}, {"row_id", "r"}}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comments.xlsx"));
    const CollectExport::Outcome outcome = run(CollectExport::run(
        kind, CollectExport::exportQuery(kind, 33, 1, 4'000'000'000), path, std::make_shared<CollectExport::Control>()));
    ASSERT_EQ(outcome.state, CollectExport::Outcome::Written);
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    ASSERT_TRUE(zip.setCurrentFile(QStringLiteral("xl/worksheets/sheet1.xml")));
    QuaZipFile file(&zip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"1\" max=\"6\" width=\"48\""))) << sheet.left(400).toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("<f>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("=HYPERLINK(&quot;http://x.test&quot;)"))
                || sheet.contains(QStringLiteral("=HYPERLINK(\"http://x.test\")")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("WhatsApp Link")));
    // What the back-end keeps beside the comment is neither listed nor written.
    EXPECT_FALSE(sheet.contains(QStringLiteral(">r<")));
}

// The batch buttons: none on the company queue, whose id names no device; on a device, the
// message button of a Reddit kind without a tracking button, and an active-user kind's buttons
// hand on to the batch screens, which know its rows.
TEST_F(CollectVkRedditScreens, BatchButtonsStandOnlyWhereTheBatchScreensCanTakeTheRows)
{
    const auto buttons = [](CollectJobPage &page) {
        QStringList out;
        for (QPushButton *b : page.findChildren<QPushButton *>())
            if (b->objectName() != QLatin1String("collectExport"))
                out << b->text();
        return out;
    };
    struct Case
    {
        const char *code;
        qint64 device;
        QStringList texts;
    };
    const QList<Case> cases = {
        {"vk_user_active", 0, {}},
        {"vk_user_active", 41, {QStringLiteral("✉ ") + S::betchMessage(), S::userTrace() + '\n' + S::userTraceDesc()}},
        {"reddit_comment_user", 42, {QStringLiteral("✉ ") + S::betchMessage()}},
        {"reddit_account", 43, {QStringLiteral("✉ ") + S::betchMessage()}},
        {"reddit_post_link", 44, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.device));
        CollectJobPage page(vkRedditKind(c.code), c.device);
        QStringList texts = buttons(page);
        std::sort(texts.begin(), texts.end());
        QStringList expected = c.texts;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

} // namespace

namespace {

// A name cell opens its row's address on the platform's own site, whatever the row holds: a path
// or a bare name is completed behind one "/" (so "@evil.example/x" stays a path of the site), an
// address of its own opens as it is (its scheme in any case), and what is no web address opens
// nothing. The X and Threads post searches and the community search open their links as stored,
// so only web addresses.
TEST_F(CollectVkRedditScreens, NameCellsOpenOnlyWebAddresses)
{
    struct Case
    {
        const char *code;
        const char *key; // the member the name cell opens
        const char *label;
        QStringList stored;
        QStringList opened;
    };
    const QList<Case> cases{
        {"tiktok_follow_user", "website", "Account", {"@evil.example/x", "HTTPS://www.tiktok.com/@a", "file:///etc/passwd"},
         {"https://www.tiktok.com/@evil.example/x", "https://www.tiktok.com/@a", "https://www.tiktok.com/file:///etc/passwd"}},
        {"vk_comment_user", "website", "Account", {"durov", "/id1"}, {"https://vk.com/durov", "https://vk.com/id1"}},
        {"twitter_last", "website", "Account", {"/@lead", "https://x.com/@b"}, {"https://x.com/@b"}},
        {"thread_last", "website", "Account", {"https://www.threads.net/@a", "/@b", "file:///etc/passwd"},
         {"https://www.threads.net/@a"}},
        {"reddit_account", "user_home", "Account", {"javascript:alert(1)", "https://www.reddit.com/r/a/"},
         {"https://www.reddit.com/r/a/"}},
    };
    qint64 device = 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        ++device;
        QList<QJsonObject> rows;
        // Oldest first: the list shows the last row at the top.
        for (auto it = c.stored.crbegin(); it != c.stored.crend(); ++it) {
            QJsonObject row{{"search", "s"}, {"account", "A"}, {"name", "N"}, {"desc", ""}, {"phone", ""},
                            {"email", ""},   {"website", ""},  {"user_home", ""}, {"post_home", ""}};
            row.insert(QLatin1String(c.key), *it);
            rows << row;
        }
        collected(*kind, device, rows);
        CollectListPage list(*kind, device);
        list.resize(1600, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == int(c.stored.size()); }));
        links->opened.clear();
        for (int row = 0; row < c.stored.size(); ++row)
            list.table()->pressCell(cellOf(list, row, c.label));
        EXPECT_EQ(links->opened, c.opened);
    }
}

} // namespace
