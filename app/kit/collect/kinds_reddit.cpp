// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The Reddit collection kinds: post information and post links, the commenters of posts and the
// comments themselves, the last activity of given users, and communities by keyword. Reddit's
// links take two origins: the site on its www host where the list opens a profile, and on its
// bare host where the workbook and the batch screens address a user.

namespace Collect {

namespace {

using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType RdInt = FieldType::Int;

QString redditWww(const CollectRow &row, const char *key)
{
    return completed(RedditOrigin, row.text(key));
}

QString redditBare(const CollectRow &row, const char *key)
{
    return completed(RedditBareOrigin, row.text(key));
}

QString redditProfile(const CollectRow &row)
{
    return redditWww(row, "website");
}

QString redditTarget(const CollectRow &row)
{
    return redditBare(row, "website");
}

const BatchButton RdMessageButton{BatchButton::Message, QStringLiteral("DEZE_REDDIT_MESSAGE")};

// A private message to the row's user: the message icon behind the account, in its cell.
CellTask redditMessage(std::function<QString(const CollectRow &)> address)
{
    return CellTask{.column = 1, .command = QStringLiteral("DEZE_REDDIT_MESSAGE"), .address = std::move(address)};
}

} // namespace

QList<CollectKind> redditKinds()
{
    QList<CollectKind> out;
    const auto userLink = [](const CollectRow &row) { return redditWww(row, "name"); };
    out << CollectKind{
        .code = QStringLiteral("reddit_post_search"),
        .stem = QStringLiteral("RedditPostSearch"),
        .hub = QStringLiteral("reddit"),
        .title = &S::postFind,
        .schema = {{"id", RdInt}, {"uid", RdInt}, {"search"}, {"device_id", RdInt}, {"at", RdInt}, {"website"},
                   {"name"}, {"desc"}, {"title"}},
        // Every cell copies; the user's cell shows the name as stored and copies its whole link.
        .columns = {C::copy(&S::keyword, "search", 120), C::copyAs(&S::user, "name", userLink, ColumnWidth::fixedAt(150)),
                    C::copy(&S::title, "title", 350), C::copy(&S::content, "desc", 450),
                    C::linkList(&S::website, "website", RedditOrigin, ColumnWidth::fixedAt(350)), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::link(&S::user, "name", RedditOrigin),
                          Ex::text(&S::title, "title"), Ex::text(&S::content, "desc"),
                          Ex::linkList(&S::website, "website", RedditOrigin), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("reddit_comment_user"),
        .stem = QStringLiteral("RedditCommentUser"),
        .hub = QStringLiteral("reddit"),
        .title = &S::findPostMember,
        .schema =
            {{"id", RdInt}, {"uid", RdInt}, {"account"}, {"device_id", RdInt}, {"at", RdInt}, {"search"}, {"website"}},
        .columns = {C::copy(&S::shareLink, "search", 300), C::link(&S::account, "account", redditProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", RedditBareOrigin), Ex::time()},
        .batch = {RdMessageButton},
        .source = CollectSource{QStringLiteral("REDDIT_COMMENT_USER"), redditTarget},
        .cellTasks = {redditMessage(redditProfile)},
    };
    Column<CollectRow> commentText = C::copyAlways(&S::commentContent, "content", 300);
    commentText.oneLine = false;
    out << CollectKind{
        .code = QStringLiteral("reddit_comment_content"),
        .stem = QStringLiteral("RedditCommentContent"),
        .hub = QStringLiteral("reddit"),
        .title = &S::postCommentContent,
        .schema = {{"id", RdInt},
                   {"uid", RdInt},
                   {"account"},
                   {"wa_group_link"},
                   {"phone"},
                   {"website"},
                   {"device_id", RdInt},
                   {"at", RdInt},
                   {"search"},
                   {"email"},
                   {"content"},
                   {"row_id"}},
        // Every cell copies what it holds, an empty text too. The comment wraps in its tall row;
        // the post's link stays on one line.
        .columns = {C::copyAlways(&S::shareLink, "search", 200), commentText, C::copyAlways(&S::phone, "phone", 150),
                    C::copyAlways([] { return QStringLiteral("WhatsApp Link"); }, "wa_group_link", 150),
                    C::copyAlways([] { return QStringLiteral("Email"); }, "email", 150), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::commentContent, "content"),
                          Ex::text(&S::phone, "phone"), Ex::fixed("WhatsApp Link", "wa_group_link"),
                          Ex::fixed("Email", "email"), Ex::time()},
        .exportColumnWidth = 48,
        .rowHeight = 80,
    };
    const auto postAddress = [](const CollectRow &row) { return redditWww(row, "website"); };
    out << CollectKind{
        .code = QStringLiteral("reddit_post_link"),
        .stem = QStringLiteral("RedditPostLink"),
        .hub = QStringLiteral("reddit"),
        .title = &S::postFindLink,
        .schema =
            {{"id", RdInt}, {"uid", RdInt}, {"search"}, {"device_id", RdInt}, {"at", RdInt}, {"website"}, {"title"}},
        // The link shows as stored; its text opens and "Copy Url" copies the post's whole address.
        .columns = {C::copy(&S::keyword, "search", 120), C::copy(&S::title, "title", 350),
                    C::withCopy(C::link(&S::website, "website", postAddress), postAddress, &S::copyUrl), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::title, "title"),
                          Ex::link(&S::website, "website", RedditOrigin), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("reddit_user_active"),
        .stem = QStringLiteral("RedditUserActive"),
        .hub = QStringLiteral("reddit"),
        .title = &S::avtiveFilter,
        .schema = {{"id", RdInt}, {"uid", RdInt}, {"location"}, {"device_id", RdInt}, {"at", RdInt}, {"search"},
                   {"website"}},
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::withCopy(C::link(&S::activity, "location",
                                        [](const CollectRow &row) { return redditBare(row, "website"); }),
                                "location", nullptr, CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::activity, "location"), Ex::time()},
        .batch = {{BatchButton::Message, QStringLiteral("DEZE_REDDIT_MESSENGER")},
                  {BatchButton::Comment, QStringLiteral("DEZE_REDDIT_HOME_COMMENT")}},
        // The users whose activity was read are the leads: the batch screens take their home pages.
        .source = CollectSource{QStringLiteral("REDDIT_USER_ACTIVE"),
                                [](const CollectRow &row) { return redditBare(row, "search"); }},
    };
    // The community search: its calls say "reddit_account", its routes "reddit_account_search".
    // Its list opens the community's and the post's links as stored (an address only).
    out << CollectKind{
        .code = QStringLiteral("reddit_account"),
        .stem = QStringLiteral("RedditAccountSearch"),
        .hub = QStringLiteral("reddit"),
        .segment = QStringLiteral("reddit_account_search"),
        .title = &S::findRedditAccount,
        .schema = {{"id", RdInt},
                   {"uid", RdInt},
                   {"name"},
                   {"desc"},
                   {"user_home"},
                   {"post_home"},
                   {"device_id", RdInt},
                   {"at", RdInt},
                   {"search"},
                   {"email"},
                   {"website"},
                   {"phone"}},
        .columns = {C::text(&S::keyword, "search", 110),
                    C::link(
                        &S::account, "name", [](const CollectRow &row) { return row.text("user_home"); },
                        ColumnWidth::fixedAt(300)),
                    C::text(&S::update, "desc", 250),
                    C::linkButton([] { return QStringLiteral("Post"); }, "post_home", &S::website, 110),
                    C::text(&S::email, "email", 250), C::text(&S::phone, "phone", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"), Ex::fixed("post time", "desc"),
                          Ex::fixed("user_link", "user_home"), Ex::fixed("home_link", "post_home"),
                          Ex::text(&S::email, "email"), Ex::text(&S::phone, "phone"), Ex::time()},
        .fixedFileName = QStringLiteral("search_reddit_account.xlsx"),
        .batch = {RdMessageButton},
        .source = CollectSource{QStringLiteral("SEARCH_REDDIT_ACCOUNT"), redditTarget},
        .jobName = QStringLiteral("SearchRedditAccountPage"),
        .listName = QStringLiteral("RedditAccountListPage"),
        .cellTasks = {redditMessage([](const CollectRow &row) { return row.text("user_home"); })},
    };
    return out;
}

} // namespace Collect
