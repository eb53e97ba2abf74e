// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "collect_cell_tap.h"
#include "collect_fixture.h"
#include "generated/l10n.h"
#include "kit/collect/collect_export.h"
#include "kit/collect/collect_kind.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/theme.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "page/batch/batch_leads.h"
#include "page/collect/collect_pages.h"
#include "page/routes/page_route.h"
#include "page/routes/placeholder_page.h"
#include "page/task/task_editor_page.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

using namespace ApiTest;

namespace {

QStringList ttxHeadings(const Collect::CollectKind &kind)
{
    QStringList out;
    for (const Column<CollectRow> &column : kind.columns)
        out << (column.label ? column.label() : QString());
    return out;
}

QStringList ttxCommands(const Collect::CollectKind &kind)
{
    QStringList out;
    for (const Collect::BatchButton &button : kind.batch)
        out << button.taskCmd;
    return out;
}

// Every TikTok, X and Threads kind as its table gives it: its screens, title, list and workbook
// headings, batch commands and the source command the batch screens read it under.
TEST(CollectTiktokX, EveryKindReadsAsItsTable)
{
    const QString tm = QStringLiteral("DEZE_TIKTOK_MESSAGE");
    const QString tc = QStringLiteral("DEZE_TIKTOK_HOME_COMMENT");
    const QString xm = QStringLiteral("DEZE_TWITTER_MESSAGE");
    const QString xc = QStringLiteral("DEZE_TWITTER_HOME_COMMENT");
    const QString wa = QStringLiteral("WhatsApp Link");
    const QString em = QStringLiteral("Email");
    struct Case
    {
        const char *code;
        QString shell, job, list, title;
        QStringList columns, workbook, batch;
        QString source;
    };
    const QStringList userColumns{S::shareLink(), S::account(), S::time()};
    const QStringList userBook{S::shareLink(), S::account(), S::targetHome(), S::time()};
    const QStringList detectColumns{S::socialHome(), S::gender(), S::age(), S::avatarType(), S::time()};
    const QStringList detectBook{S::targetHome(), S::gender(), S::age(), S::avatarType(), S::time()};
    const QList<Case> cases{
        {"tiktok_follow_user", "BrowserTiktokFollowUserPage", "TiktokFollowUserPage", "TiktokFollowUserListPage",
         S::followsCollect(), userColumns, userBook, {tm, tc}, "TIKTOK_FOLLOW_USER"},
        {"tiktok_watch_user", "BrowserTiktokWatchUserPage", "TiktokWatchUserPage", "TiktokWatchUserListPage",
         S::watchCollect(), userColumns, userBook, {tm, tc}, "TIKTOK_WATCH_USER"},
        {"tiktok_video_comment_user", "BrowserTiktokVideoCommentUserPage", "TiktokVideoCommentUserPage",
         "TiktokVideoCommentUserListPage", S::findCommentMember(), userColumns, userBook, {tm, tc},
         "TIKTOK_VIDEO_COMMENT_USER"},
        {"tiktok_live_comment_user", "BrowserTiktokLiveCommentUserPage", "TiktokLiveCommentUserPage",
         "TiktokLiveCommentUserListPage", S::findLiveMember(), userColumns, userBook, {tm, tc},
         "TIKTOK_LIVE_COMMENT_USER"},
        {"tiktok_user_detect", "BrowserTiktokUserDetectPage", "TiktokUserDetectPage", "TiktokUserDetectListPage",
         S::sexUser(), detectColumns, detectBook, {tm, tc}, "TIKTOK_USER_DETECT"},
        {"tiktok_user_active", "BrowserTiktokUserActivePage", "TiktokUserActivePage", "TiktokUserActiveListPage",
         S::avtiveFilter(), {S::socialHome(), S::activity(), S::time()}, {S::targetHome(), S::activity(), S::time()},
         {tm, tc}, "TIKTOK_USER_ACTIVE"},
        {"tiktok_user_geo", "BrowserTiktokUserGeoPage", "TiktokUserGeoPage", "TiktokUserGeoListPage", S::tkCountry(),
         {S::socialHome(), S::location(), S::time()}, {S::socialHome(), S::location(), S::targetHome(), S::time()},
         {QStringLiteral("DEZE_TIKTOK_MESSENGER"), tc}, "TIKTOK_USER_GEO"},
        {"tiktok_user_posts", "BrowserTiktokUserPostsPage", "TiktokUserPostsPage", "TiktokUserPostsListPage",
         S::userPosts(), {S::socialHome(), S::shareLink(), S::time()}, {S::targetHome(), S::shareLink(), S::time()},
         {}, {}},
        {"tiktok_video_link", "BrowserTiktokVideoLinkPage", "TiktokVideoLinkPage", "TiktokVideoLinkListPage",
         S::keyLink(), {S::keyword(), S::shareLink(), S::time()}, {S::keyword(), S::shareLink(), S::time()}, {tm, tc},
         "TIKTOK_VIDEO_LINK"},
        {"tiktok_video_comment_content", "BrowserTiktokVideoCommentContentPage", "TiktokVideoCommentContentPage",
         "TiktokVideoCommentContentListPage", S::videoCommentContent(),
         {S::shareLink(), S::account(), S::commentContent(), S::phone(), wa, em, S::time()},
         {S::shareLink(), S::account(), S::targetHome(), S::commentContent(), S::phone(), wa, em, S::time()}, {tm, tc},
         "TIKTOK_VIDEO_COMMENT_CONTENT"},
        {"tiktok_account", "BrowserTiktokAccountSearchPage", "SearchTiktokAccountPage", "TiktokAccountListPage",
         S::findPostPostContact(),
         {S::keyword(), S::account(), S::follows(), S::content(), S::phone(), S::email(), S::time()},
         {S::keyword(), S::account(), S::follows(), S::content(), S::phone(), S::targetHome(), S::email(), S::time()},
         {tm, tc}, "SEARCH_TIKTOK_ACCOUNT"},
        {"tiktok_sendable_user", "AndroidTiktokSendableUserPage", "TiktokSendableUserPage",
         "TiktokSendableUserListPage", S::tkFilterSend(), {S::account(), S::canSend(), S::time()},
         {S::account(), S::targetHome(), S::canSend(), S::time()}, {tm, tc}, {}},
        {"twitter_user_detect", "BrowserTwitterUserDetectPage", "TwitterUserDetectPage", "TwitterUserDetectListPage",
         S::sexUser(), detectColumns, detectBook, {xm, xc}, "TWITTER_USER_DETECT"},
        {"twitter_comment_user", "BrowserTwitterCommentUserPage", "TwitterCommentUserPage",
         "TwitterCommentUserListPage", S::findPostMember(), userColumns, userBook, {xm, xc}, "TWITTER_COMMENT_USER"},
        {"twitter_follow_user", "BrowserTwitterFollowUserPage", "TwitterFollowUserPage", "TwitterFollowUserListPage",
         S::followsCollect(), userColumns, userBook, {xm, xc}, "TWITTER_FOLLOW_USER"},
        {"twitter_group_user", "BrowserTwitterGroupUserPage", "TwitterGroupUserPage", "TwitterGroupUserListPage",
         S::findSocialGroup(), userColumns, userBook, {xm, xc}, "TWITTER_GROUP_USER"},
        {"twitter_last", "BrowserTwitterLastSearchPage", "SearchTwitterLastPage", "TwitterLastListPage",
         S::findPostPostContact(), {S::keyword(), S::account(), S::phone(), S::email(), S::wsLink(), S::time()},
         {S::keyword(), S::account(), S::phone(), S::targetHome(), S::email(), S::wsLink(), S::time()}, {xm},
         "SEARCH_TWITTER_LAST"},
        {"thread_last", "BrowserThreadLastSearchPage", "SearchThreadLastPage", "ThreadLastListPage",
         S::findPostPostContact(), {S::keyword(), S::account(), S::phone(), S::email(), S::time()},
         {S::keyword(), S::account(), S::phone(), S::targetHome(), S::email(), S::time()}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->shellScreen(), c.shell);
        EXPECT_EQ(kind->jobScreen(), c.job);
        EXPECT_EQ(kind->listScreen(), c.list);
        EXPECT_EQ(kind->title(), c.title);
        EXPECT_EQ(ttxHeadings(*kind), c.columns);
        EXPECT_EQ(CollectExport::header(*kind), c.workbook);
        EXPECT_EQ(ttxCommands(*kind), c.batch);
        if (c.source.isEmpty()) {
            // A phone's kind is read by name: its target rule without a command to match.
            EXPECT_TRUE(!kind->source || (kind->isAndroid && kind->source->originCmd.isEmpty()));
        } else {
            ASSERT_TRUE(kind->source);
            EXPECT_EQ(Collect::sourceKind(c.source), kind);
        }
        // The TikTok tracking button reads `userTrace2` over "Like+Comment-Add Follow", X's the
        // common pair.
        for (const Collect::BatchButton &button : kind->batch) {
            if (button.screen == Collect::BatchButton::Comment) {
                const bool tiktok = kind->code.startsWith(QLatin1String("tiktok_"));
                EXPECT_EQ(button.title, tiktok ? &S::userTrace2 : nullptr);
                EXPECT_EQ(button.detail, tiktok ? &S::userTraceDesc2 : nullptr);
            }
        }
    }
    EXPECT_EQ(Collect::kind(QStringLiteral("thread_last"))->exportTabLabel, &S::export_);
    EXPECT_TRUE(Collect::kind(QStringLiteral("tiktok_sendable_user"))->isAndroid);
    EXPECT_EQ(Collect::sourceKind(QString()), nullptr) << "an empty command names no kind";
    // The two searches' export forms offer the download icon alone.
    EXPECT_TRUE(Collect::kind(QStringLiteral("tiktok_account"))->exportIconOnly);
    EXPECT_TRUE(Collect::kind(QStringLiteral("thread_last"))->exportIconOnly);
    EXPECT_FALSE(Collect::kind(QStringLiteral("twitter_last"))->exportIconOnly);
}

// The rows read under their kinds' rules: only the TikTok user row lets its account be missing; a
// number is cut to its whole part, a text is never a number; the writer keeps the table's order.
TEST(CollectTiktokX, RowsReadUnderTheirKindsRules)
{
    const auto schemaOf = [](const char *code) { return Collect::kind(QLatin1String(code))->schema; };
    const QJsonObject user{{"id", 12.9}, {"uid", 1}, {"device_id", 2}, {"at", 3}, {"search", "s"}, {"website", "/@a"},
                           {"name", "extra"}};
    std::optional<QJsonObject> read = CollectApi::readRow(schemaOf("tiktok_follow_user"), user);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value("id").toInteger(), 12);
    EXPECT_EQ(CollectApi::writeRow(schemaOf("tiktok_follow_user"), *read),
              QByteArray(R"({"id":12,"uid":1,"account":"","device_id":2,"at":3,"search":"s","website":"/@a"})"));
    QJsonObject nullAccount = user;
    nullAccount.insert("account", QJsonValue::Null);
    EXPECT_TRUE(CollectApi::readRow(schemaOf("tiktok_watch_user"), nullAccount));
    // The X user row needs every member.
    EXPECT_FALSE(CollectApi::readRow(schemaOf("twitter_follow_user"), user));

    struct Broken
    {
        const char *code;
        QJsonObject row;
    };
    QJsonObject textId = user;
    textId.insert("id", "12");
    QJsonObject nullSite = user;
    nullSite.insert("website", QJsonValue::Null);
    const QJsonObject comment{{"id", 1}, {"uid", 1}, {"wa_group_link", ""}, {"phone", ""}, {"website", ""},
                              {"device_id", 1}, {"at", 1}, {"search", ""}, {"email", ""}, {"content", "hi"},
                              {"row_id", "9"}};
    QJsonObject textAge{{"id", 1}, {"uid", 1}, {"gender", "f"}, {"device_id", 1}, {"at", 1}, {"search", "/a"},
                        {"ctype", "photo"}, {"age", "31"}};
    for (const Broken &broken : QList<Broken>{{"tiktok_follow_user", textId},
                                              {"tiktok_live_comment_user", nullSite},
                                              {"tiktok_video_comment_content", comment},
                                              {"twitter_user_detect", textAge}}) {
        SCOPED_TRACE(broken.code);
        EXPECT_FALSE(CollectApi::readRow(schemaOf(broken.code), broken.row));
    }
    textAge.insert("age", 31.9);
    read = CollectApi::readRow(schemaOf("twitter_user_detect"), textAge);
    ASSERT_TRUE(read);
    EXPECT_EQ(CollectApi::writeRow(schemaOf("twitter_user_detect"), *read),
              QByteArray(R"({"id":1,"uid":1,"gender":"f","device_id":1,"at":1,"search":"/a","ctype":"photo","age":31})"));
    const QJsonObject video{{"website", "/v/1"}, {"at", 5}, {"device_id", 4}, {"search", "k"}, {"uid", 2}, {"id", 3}};
    EXPECT_EQ(CollectApi::writeRow(schemaOf("tiktok_video_link"), *CollectApi::readRow(schemaOf("tiktok_video_link"), video)),
              QByteArray(R"({"id":3,"uid":2,"search":"k","device_id":4,"at":5,"website":"/v/1"})"));
}

// Which address each use of a row gives: the platform's origin completes a path, the short TikTok
// origin is for opening activity and language, the post searches' workbooks keep the link as sent.
TEST(CollectTiktokX, EachUseOfARowGivesItsAddress)
{
    CollectRow row;
    row.json = {{"search", "/@blogger"}, {"website", "/@lead.1"}, {"account", "A"}, {"name", "N"}, {"desc", "d"},
                {"phone", "p"}, {"email", "e"}, {"location", "L"}, {"follows", 0}, {"at", 0}};
    const auto kind = [](const char *code) { return Collect::kind(QLatin1String(code)); };
    // The user kinds: the batch target, the message button and the workbook give the profile.
    for (const char *code : {"tiktok_follow_user", "tiktok_live_comment_user", "tiktok_account"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(kind(code)->source->target(row), QStringLiteral("https://www.tiktok.com/@lead.1"));
        ASSERT_FALSE(kind(code)->cellTasks.isEmpty());
        EXPECT_EQ(kind(code)->cellTasks.first().address(row), QStringLiteral("https://www.tiktok.com/@lead.1"));
        EXPECT_EQ(kind(code)->cellTasks.first().configKey, QStringLiteral("host"));
    }
    EXPECT_EQ(CollectExport::cells(*kind("tiktok_follow_user"), row)[2].toString(),
              QStringLiteral("https://www.tiktok.com/@lead.1"));
    // The influencer search's workbook: the fans as a number, the profile completed, no time for 0.
    const QVariantList account = CollectExport::cells(*kind("tiktok_account"), row);
    ASSERT_EQ(account.size(), 8);
    EXPECT_EQ(account[2].typeId(), QMetaType::LongLong);
    EXPECT_EQ(account[5].toString(), QStringLiteral("https://www.tiktok.com/@lead.1"));
    EXPECT_EQ(account[7].toString(), QString());
    const Collect::CellTask &follow = kind("tiktok_account")->cellTasks.last();
    EXPECT_EQ(follow.command, QStringLiteral("DEZE_TIKTOK_FOLLOW_USER"));
    EXPECT_EQ(follow.configKey, QStringLiteral("keyword"));
    // Activity and language open on the short origin; the language workbook has the full one.
    for (const char *code : {"tiktok_user_active", "tiktok_user_geo"})
        EXPECT_EQ(kind(code)->columns[1].look(row, Qt::ToolTipRole).toString(), QStringLiteral("https://tiktok.com/@lead.1"));
    EXPECT_EQ(CollectExport::cells(*kind("tiktok_user_geo"), row)[2].toString(),
              QStringLiteral("https://www.tiktok.com/@lead.1"));
    EXPECT_EQ(kind("tiktok_user_detect")->source->target(row), QStringLiteral("https://www.tiktok.com/@blogger"));
    // A video link is shown as stored and copied completed.
    EXPECT_EQ(kind("tiktok_video_link")->columns[1].value(row).toString(), QStringLiteral("/@lead.1"));
    kind("tiktok_video_link")->columns[1].open(row);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://www.tiktok.com/@lead.1"));
    EXPECT_EQ(kind("tiktok_user_posts")->columns[1].value(row).toString(), QStringLiteral("https://www.tiktok.com/@lead.1"));
    // The phone's users who take messages: the account opens the user's home page, which the
    // workbook gives completed beside the account.
    EXPECT_EQ(kind("tiktok_sendable_user")->columns[0].look(row, Qt::ToolTipRole).toString(),
              QStringLiteral("https://www.tiktok.com/@blogger"));
    EXPECT_EQ(CollectExport::cells(*kind("tiktok_sendable_user"), row)[1].toString(),
              QStringLiteral("https://www.tiktok.com/@blogger"));

    // X: the users' profiles on the X origin; the recognition's home page is never completed.
    EXPECT_EQ(kind("twitter_group_user")->cellTasks.first().address(row), QStringLiteral("https://x.com/@lead.1"));
    EXPECT_EQ(kind("twitter_group_user")->source->target(row), QStringLiteral("https://x.com/@lead.1"));
    EXPECT_EQ(CollectExport::cells(*kind("twitter_user_detect"), row)[0].toString(), QStringLiteral("/@blogger"));
    EXPECT_EQ(kind("twitter_user_detect")->source->target(row), QStringLiteral("https://x.com/@blogger"));
    // The post searches write, open and message the link as sent, a path included.
    EXPECT_EQ(CollectExport::cells(*kind("twitter_last"), row)[3].toString(), QStringLiteral("/@lead.1"));
    EXPECT_EQ(CollectExport::cells(*kind("twitter_last"), row)[5].toString(), QStringLiteral("d"));
    EXPECT_EQ(CollectExport::cells(*kind("thread_last"), row).size(), 6);
    EXPECT_EQ(CollectExport::cells(*kind("thread_last"), row)[3].toString(), QStringLiteral("/@lead.1"));
    EXPECT_EQ(kind("twitter_last")->cellTasks.first().address(row), QStringLiteral("/@lead.1"));
    EXPECT_TRUE(kind("thread_last")->cellTasks.isEmpty());
    const struct
    {
        const char *website;
        const char *x;
        const char *threads;
    } links[] = {
        {"/@lead.1", "/@lead.1", "/@lead.1"},
        {"@lead.1", "@lead.1", "@lead.1"},
        {"https://www.threads.net/@a", "https://www.threads.net/@a", "https://www.threads.net/@a"},
        {"", "", ""},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(link.website);
        CollectRow own = row;
        own.json.insert(QStringLiteral("website"), QString::fromLatin1(link.website));
        EXPECT_EQ(kind("twitter_last")->columns[1].look(own, Qt::ToolTipRole).toString(), QLatin1String(link.x));
        EXPECT_EQ(kind("twitter_last")->cellTasks.first().address(own), QLatin1String(link.x));
        EXPECT_EQ(kind("thread_last")->columns[1].look(own, Qt::ToolTipRole).toString(), QLatin1String(link.threads));
    }
}

// The stand-in's jobs, through the screens' own buttons.
class CollectTtxScreens : public CollectPageFixture
{
protected:
    void TearDown() override
    {
        PopupDialog::closeAll();
        CollectPageFixture::TearDown();
    }
    // Rows the stand-in holds for the kind on the device, the newest first in the list.
    void seedRows(const QString &code, qint64 device, const QList<QJsonObject> &members)
    {
        for (const QJsonObject &own : members)
            addCollected(code, device,
                         {{"id", ++m_lastId}, {"uid", 1001}, {"at", 1700000000}, {"create_at", 1700000000},
                          {"search", "s"}, {"account", "A"}, {"website", ""}, {"name", "N"}, {"desc", ""},
                          {"phone", ""}, {"email", ""}, {"follows", 0}, {"location", "L"}},
                         own);
    }
    static TaskEditorPage *openEditor()
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *editor = qobject_cast<TaskEditorPage *>(widget))
                return editor;
        return nullptr;
    }
    int m_lastId = 9400;
};

// The row buttons prepare one task for the row's user on the list's device: a private message with
// {"host": link} (TikTok, X, VK and Reddit user lists, the X post search) and, on the influencer search, a fans
// collection with {"keyword": link}; the link completed and written as JSON text whatever it holds.
TEST_F(CollectTtxScreens, CellButtonsOpenTheTaskEditorWithTheRowsLink)
{
    struct Case
    {
        const char *code;
        int column; // ID is 0
        QString command;
        QString key;
        QString link;
        QString text;
    };
    const QString tiktok = QStringLiteral(R"(https://www.tiktok.com/@say\"hi\\there)");
    const QString x = QStringLiteral(R"(https://x.com/@say\"hi\\there)");
    const QString tm = QStringLiteral("DEZE_TIKTOK_MESSAGE");
    const QString xm = QStringLiteral("DEZE_TWITTER_MESSAGE");
    const QString host = QStringLiteral("host");
    const QList<Case> cases{
        {"tiktok_account", 2, tm, host, tiktok, QString()},
        {"tiktok_account", 3, QStringLiteral("DEZE_TIKTOK_FOLLOW_USER"), QStringLiteral("keyword"), tiktok,
         S::followsCollect()},
        {"tiktok_follow_user", 2, tm, host, tiktok, QString()},
        {"tiktok_video_comment_user", 2, tm, host, tiktok, QString()},
        {"twitter_follow_user", 2, xm, host, x, QString()},
        // The post search messages the link as the back-end sent it.
        {"twitter_last", 2, xm, host, QStringLiteral(R"(/@say\"hi\\there)"), QString()},
        {"vk_comment_user", 2, QStringLiteral("DEZE_VK_MESSAGE"), host, QStringLiteral(R"(https://vk.com/@say\"hi\\there)"),
         QString()},
        {"vk_follows", 2, QStringLiteral("DEZE_VK_MESSAGE"), host, QStringLiteral(R"(https://vk.com/@say\"hi\\there)"),
         QString()},
        {"reddit_comment_user", 2, QStringLiteral("DEZE_REDDIT_MESSAGE"), host,
         QStringLiteral(R"(https://www.reddit.com/@say\"hi\\there)"), QString()},
    };
    qint64 device = 60;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.command.toStdString());
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ++device; // a device of its own per case: the list's page is not read from the cache
        seedRows(kind->code, device, {{{"website", R"(/@say"hi\there)"}, {"follows", 1234}}});
        CollectListPage list(*kind, device);
        list.resize(1800, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        const QModelIndex index = list.model()->index(0, first + c.column);
        const std::optional<CellButton> button = cellButton(index);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->copies);
        EXPECT_EQ(button->label, c.text);
        // The message icon alone says what it does in its tip; a labelled button says it itself.
        EXPECT_EQ(button->tip, c.text.isEmpty() ? S::message() : QString());
        // The cell's text keeps clear of the button.
        EXPECT_GT(index.data(SysTableModel::TrailRole).toInt(),
                  QFontMetrics(list.table()->view()->font()).horizontalAdvance(c.text));
        EXPECT_FALSE(anyCellWidget(list.table()));
        ASSERT_TRUE(tapCellButton(list.table(), index));
        EXPECT_FALSE(list.state().items.at(0).selected) << "the button neither ticks the row";
        ASSERT_TRUE(waitUntil([] { return openEditor() != nullptr; }));
        QPointer<TaskEditorPage> editor = openEditor();
        EXPECT_EQ(editor->workingCopy().taskCmd, c.command);
        EXPECT_EQ(editor->workingCopy().deviceId, device);
        EXPECT_EQ(editor->workingCopy().config, QStringLiteral(R"({"%1":"%2"})").arg(c.key, c.link));
        ASSERT_NE(editor->parentWidget(), nullptr);
        EXPECT_EQ(editor->parentWidget()->objectName(), QStringLiteral("pageRoute")) << "the editor opens as a page";
        Tools::closePageRoute(editor);
        ASSERT_TRUE(waitUntil([] { return openEditor() == nullptr; }));
        if (kind->code == QLatin1String("tiktok_account")) {
            EXPECT_EQ(list.model()->index(0, first + 3).data(Qt::DisplayRole).toString(), QStringLiteral("1234"));
        }
    }
}

// The contact cells of the searches and of the Reddit comments copy what they hold, an empty text
// too, with "copy success", and never tick the row.
TEST_F(CollectTtxScreens, ContactCellsCopyTheirTextEvenEmpty)
{
    struct Case
    {
        const char *code;
        QString heading;
        QJsonObject own;
        QString copied;
    };
    const QList<Case> cases{
        {"tiktok_account", S::email(), {}, QString()},
        {"tiktok_account", S::phone(), {{"phone", "+60123"}}, QStringLiteral("+60123")},
        {"tiktok_account", S::content(), {}, QString()},
        {"twitter_last", S::phone(), {}, QString()},
        {"twitter_last", S::wsLink(), {}, QString()},
        {"thread_last", S::email(), {}, QString()},
        {"reddit_comment_content",
         QStringLiteral("WhatsApp Link"),
         {{"wa_group_link", ""}, {"content", "c"}, {"row_id", "r"}},
         QString()},
        {"reddit_comment_content",
         S::commentContent(),
         {{"wa_group_link", ""}, {"content", "c"}, {"row_id", "r"}},
         QStringLiteral("c")},
    };
    qint64 device = 80;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.heading.toStdString());
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ++device;
        seedRows(kind->code, device, {c.own});
        CollectListPage list(*kind, device);
        list.resize(1800, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        QModelIndex cell;
        const QList<Column<CollectRow>> &columns = list.model()->typedColumns();
        for (int column = 0; column < columns.size(); ++column)
            if (columns.at(column).label && columns.at(column).label() == c.heading)
                cell = list.model()->index(0, first + column);
        ASSERT_TRUE(cell.isValid());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        toasts.texts.clear();
        list.table()->pressCell(cell);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
        EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));
        EXPECT_EQ(toasts.texts.count(S::copySuccess()), 1);
        EXPECT_FALSE(list.state().items.at(0).selected) << "a copy is not a tick";
    }
}

// The export tab of each kind offers the buttons of its table, and a pressed button opens its
// batch screen over the job once the range holds rows; Threads has only its workbook.
TEST_F(CollectTtxScreens, ExportTabsHandTheirRangeToTheirBatchScreens)
{
    struct Case
    {
        const char *code;
        QStringList buttons; // besides "Export Excel"
        QString tab;
    };
    const QString message = QStringLiteral("✉ ") + S::betchMessage();
    const QString tiktokTrace = S::userTrace2() + QLatin1Char('\n') + S::userTraceDesc2();
    const QString xTrace = S::userTrace() + QLatin1Char('\n') + S::userTraceDesc();
    const QList<Case> cases{
        {"tiktok_user_geo", {message, tiktokTrace}, S::betchDeal()},
        {"tiktok_user_posts", {}, S::betchDeal()},
        // The download icon alone, beside the message button.
        {"tiktok_account", {message, tiktokTrace}, S::betchDeal()},
        {"twitter_last", {message}, S::betchDeal()},
        {"twitter_comment_user", {message, xTrace}, S::betchDeal()},
        {"thread_last", {}, S::export_()},
    };
    qint64 device = 70;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ++device;
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        seedRows(kind->code, device, {{}});
        CollectJobPage page(*kind, device);
        page.resize(1000, 700);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return page.loaded(); }));
        EXPECT_EQ(page.tabs()->tabText(3), c.tab);
        page.selectTab(3);
        QStringList shown;
        QList<QPushButton *> batch;
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            if (button->objectName() == QLatin1String("collectExport") || !button->isVisible())
                continue;
            shown << button->text();
            batch << button;
            EXPECT_GE(button->width(), button->sizeHint().width()) << "the label is not cut";
        }
        EXPECT_EQ(shown, c.buttons);
        if (batch.isEmpty())
            continue;
        page.startField()->setText(QStringLiteral("2000-01-01 00:00:00"));
        page.endField()->setText(QStringLiteral("2999-01-01 00:00:00"));
        batch.first()->click();
        ASSERT_TRUE(waitUntil([&] { return page.findChild<PlaceholderPage *>() != nullptr; }));
        EXPECT_EQ(page.findChild<PlaceholderPage *>()->screen(), QStringLiteral("BrowserBetchMessagePage"));
    }
}

// The phone's page of the users who take private messages: its id is a phone's, so a browser
// device of the same id gives it nothing; it follows the phone's record (its name in the title, the
// phone's task list and settings), and its export tab offers the two batch buttons.
TEST_F(CollectTtxScreens, APhonesPageFollowsThePhone)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("tiktok_sendable_user"));
    constexpr qint64 phone = 57;
    BrowserModel browser;
    browser.id = phone;
    browser.name = QStringLiteral("A browser of the same id");
    Boxes::browsers().put(phone, browser);
    seedRows(kind->code, phone, {{{"website", "yes"}}});
    CollectShellPage shell(*kind, phone);
    shell.resize(1000, 700);
    shell.show();
    EXPECT_TRUE(shell.emptyState()->isVisible()) << "no phone of that id: please select one";
    EXPECT_EQ(shell.job(), nullptr);

    AndroidModel record;
    record.id = phone;
    record.name = QStringLiteral("Phone A");
    Boxes::phones().put(phone, record);
    ASSERT_TRUE(waitUntil([&] { return shell.job() && shell.job()->loaded(); }));
    EXPECT_EQ(shell.titleLabel()->text(), QStringLiteral("Phone A-") + S::tkFilterSend());
    // The title stands larger than the body text under the application's style sheet, which sizes every text.
    qApp->setStyleSheet(Theme::styleSheet());
    shell.titleLabel()->ensurePolished();
    EXPECT_EQ(shell.titleLabel()->font().pixelSize(), 16);
    EXPECT_TRUE(shell.titleLabel()->font().bold());
    qApp->setStyleSheet(QString());
    EXPECT_TRUE(shell.taskButton()->isVisible());
    EXPECT_TRUE(shell.settingsButton()->isVisible());
    EXPECT_TRUE(shell.clearButton()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return shell.job()->list() && shell.job()->list()->model()->rowCount() == 1; }));
    shell.job()->selectTab(3);
    QStringList buttons;
    for (QPushButton *button : shell.job()->findChildren<QPushButton *>())
        if (button->isVisible() && button->objectName() != QLatin1String("collectExport"))
            buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("✉ ") + S::betchMessage(),
                                    S::userTrace2() + QLatin1Char('\n') + S::userTraceDesc2()}));

    Boxes::phones().remove(phone);
    ASSERT_TRUE(waitUntil([&] { return shell.emptyState()->isVisible(); })) << "the phone was removed";
    Boxes::browsers().remove(phone);
}

// The copy buttons of the TikTok lists: the post's share link is copied completed, as it opens;
// the activity as shown. Both tell "copy success" at once, then "Success".
TEST_F(CollectTtxScreens, CopyButtonsGiveTheLinkAsItOpens)
{
    struct Case
    {
        const char *code;
        QString copied;
    };
    qint64 device = 80;
    for (const Case &c : QList<Case>{{"tiktok_user_posts", QStringLiteral("https://www.tiktok.com/@b/video/7")},
                                     {"tiktok_user_active", QStringLiteral("Posted today")}}) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        seedRows(kind->code, ++device, {{{"website", "/@b/video/7"}, {"location", "Posted today"}}});
        CollectListPage list(*kind, device);
        list.resize(1400, 500);
        list.show();
        ASSERT_TRUE(waitUntil([&] { return list.model()->rowCount() == 1; }));
        const int first = list.model()->showCheckbox() ? 1 : 0;
        const QModelIndex cell = list.model()->index(0, first + 2);
        ASSERT_TRUE(cellButton(cell));
        EXPECT_TRUE(cellButton(cell)->copies);
        toasts.texts.clear();
        ASSERT_TRUE(tapCellButton(list.table(), cell));
        ASSERT_TRUE(waitUntil([&] { return toasts.texts.size() >= 2; }));
        EXPECT_EQ(toasts.texts, (QStringList{S::copySuccess(), S::success()}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
    }
}

} // namespace

namespace {

// What the batch screens read from a job's range: the source command the stand-in's job hands on
// (its origin's cmd) names the kind, whose export query gives the leads, each row one target
// completed onto its own site (the home page the job was given, or the found profile). A kind no
// batch screen reads counts no lead. A phone's sendable users are read by their kind's name, not
// by a job command (the phone screens' own test).
TEST_F(CollectTtxScreens, BatchScreensReadEachKindsLeadsByItsJobsCommand)
{
    struct Case
    {
        const char *code;
        QString target; // of a row whose website is "lead.1" and whose search is "/home.1"
    };
    const QList<Case> cases{
        {"tiktok_follow_user", QStringLiteral("https://www.tiktok.com/lead.1")},
        {"tiktok_live_comment_user", QStringLiteral("https://www.tiktok.com/lead.1")},
        {"tiktok_user_detect", QStringLiteral("https://www.tiktok.com/home.1")},
        {"tiktok_user_active", QStringLiteral("https://www.tiktok.com/home.1")},
        {"tiktok_video_comment_content", QStringLiteral("https://www.tiktok.com/lead.1")},
        {"tiktok_account", QStringLiteral("https://www.tiktok.com/lead.1")},
        {"twitter_user_detect", QStringLiteral("https://x.com/home.1")},
        {"twitter_group_user", QStringLiteral("https://x.com/lead.1")},
        {"twitter_last", QStringLiteral("https://x.com/lead.1")},
        {"vk_user_search", QStringLiteral("https://vk.com/lead.1")},
        {"vk_user_active", QStringLiteral("https://vk.com/home.1")},
        {"vk_user_detect", QStringLiteral("https://vk.com/home.1")},
        {"vk_follows", QStringLiteral("https://vk.com/lead.1")},
        {"reddit_comment_user", QStringLiteral("https://reddit.com/lead.1")},
        {"reddit_user_active", QStringLiteral("https://reddit.com/home.1")},
        {"reddit_account", QStringLiteral("https://reddit.com/lead.1")},
        {"tiktok_user_posts", QString()},
        {"thread_last", QString()},
        {"reddit_post_search", QString()},
    };
    qint64 device = 90;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(c.code));
        ASSERT_TRUE(kind);
        ++device;
        // The members of every row shape besides the fixture's.
        const QJsonObject shapes{{"gender", "f"}, {"ctype", "photo"}, {"age", 30},       {"title", "t"},
                                 {"content", "c"}, {"wa_group_link", ""}, {"row_id", "r"}, {"user_home", ""},
                                 {"post_home", ""}};
        const auto with = [&shapes](QJsonObject own) {
            for (auto it = shapes.begin(); it != shapes.end(); ++it)
                own.insert(it.key(), it.value());
            return own;
        };
        seedRows(kind->code, device,
                 {with({{"website", "lead.1"}, {"search", "/home.1"}, {"at", 1700000100}}),
                  with({{"website", "https://elsewhere.example/lead.2"},
                       {"search", "https://elsewhere.example/home.2"},
                       {"at", 1700000200}})});
        const CollectApi::Preset preset = run(CollectApi::preset(kind->code, device, 0, Collect::deviceType(*kind, false)));
        ASSERT_TRUE(preset.ok && preset.origin) << preset.msg.toStdString();
        const BatchLeads::Source source{device, 1700000000, 1700000300, preset.origin->cmd};
        const qint64 count = run(BatchLeads::count(source));
        const BatchLeads::Fetched leads = run(BatchLeads::fetch(source, 100));
        ASSERT_TRUE(leads.ok) << leads.msg.toStdString();
        if (c.target.isEmpty()) {
            EXPECT_EQ(count, 0);
            EXPECT_TRUE(leads.targets.isEmpty());
            EXPECT_TRUE(kind->batch.isEmpty()) << "a batch button over leads no batch screen reads";
            continue;
        }
        EXPECT_EQ(count, 2);
        ASSERT_EQ(leads.targets.size(), 2);
        // An address of its own is taken as it is.
        const QString own = c.target.endsWith(QLatin1String("home.1")) ? QStringLiteral("https://elsewhere.example/home.2")
                                                                       : QStringLiteral("https://elsewhere.example/lead.2");
        EXPECT_EQ(QSet<QString>(leads.targets.begin(), leads.targets.end()), (QSet<QString>{c.target, own}));
        EXPECT_FALSE(kind->batch.isEmpty());
    }
}

} // namespace
