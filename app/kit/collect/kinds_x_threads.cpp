// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The X collection kinds (user features, the commenters of posts, the followers of bloggers, the
// members of communities, the post search) and the Threads post search.

namespace Collect {

namespace {

using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType XtInt = FieldType::Int;

QString xProfile(const CollectRow &row)
{
    return completed(XOrigin, row.text("website"));
}

QString xHome(const CollectRow &row)
{
    return completed(XOrigin, row.text("search"));
}

const QList<BatchButton> XBatch = {{BatchButton::Message, QStringLiteral("DEZE_TWITTER_MESSAGE")},
                                   {BatchButton::Comment, QStringLiteral("DEZE_TWITTER_HOME_COMMENT")}};

// The collected link as the back-end sent it.
QString asSent(const CollectRow &row)
{
    return row.text("website");
}

CellTask xMessage(int column, std::function<QString(const CollectRow &)> address = xProfile)
{
    return CellTask{.column = column, .command = QStringLiteral("DEZE_TWITTER_MESSAGE"), .address = address};
}

// One collected user of a post, a blogger or a community: the three user kinds share it.
CollectKind xUserKind(const char *code, const char *stem, MessageText title, const char *originCmd)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("twitter"),
        .title = title,
        .schema =
            {{"id", XtInt}, {"uid", XtInt}, {"account"}, {"device_id", XtInt}, {"at", XtInt}, {"search"}, {"website"}},
        .columns = {C::copy(&S::shareLink, "search", 300), C::link(&S::account, "account", xProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", XOrigin), Ex::time()},
        .batch = XBatch,
        .source = CollectSource{QString::fromLatin1(originCmd), xProfile},
        .cellTasks = {xMessage(1)},
    };
}

// The post search's row, the same on X and Threads.
const CollectApi::Schema XtLastSchema = {{"id", XtInt}, {"uid", XtInt}, {"name"}, {"desc"},  {"phone"},
                                         {"website"},   {"device_id", XtInt}, {"at", XtInt}, {"search"}, {"email"}};

} // namespace

QList<CollectKind> xThreadsKinds()
{
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("twitter_user_detect"),
        .stem = QStringLiteral("TwitterUserDetect"),
        .hub = QStringLiteral("twitter"),
        .title = &S::sexUser,
        .schema = {{"id", XtInt},
                   {"uid", XtInt},
                   {"gender"},
                   {"device_id", XtInt},
                   {"at", XtInt},
                   {"search"},
                   {"ctype"},
                   {"age", XtInt}},
        .columns = {C::copy(&S::socialHome, "search", 200), C::text(&S::gender, "gender"), C::number(&S::age, "age"),
                    C::text(&S::avatarType, "ctype"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::gender, "gender"),
                          Ex::decimal(&S::age, "age"), Ex::text(&S::avatarType, "ctype"), Ex::time()},
        .batch = XBatch,
        .source = CollectSource{QStringLiteral("TWITTER_USER_DETECT"), xHome},
    };
    out << xUserKind("twitter_comment_user", "TwitterCommentUser", &S::findPostMember, "TWITTER_COMMENT_USER");
    out << xUserKind("twitter_follow_user", "TwitterFollowUser", &S::followsCollect, "TWITTER_FOLLOW_USER");
    out << xUserKind("twitter_group_user", "TwitterGroupUser", &S::findSocialGroup, "TWITTER_GROUP_USER");

    // The X post search: its calls say "twitter_last", its routes "twitter_last_search". The
    // list, its message action and the workbook all take the link as sent (a relative one opens
    // nothing).
    out << CollectKind{
        .code = QStringLiteral("twitter_last"),
        .stem = QStringLiteral("TwitterLastSearch"),
        .hub = QStringLiteral("twitter"),
        .segment = QStringLiteral("twitter_last_search"),
        .title = &S::findPostPostContact,
        .schema = XtLastSchema,
        .columns = {C::text(&S::keyword, "search", 110), C::link(&S::account, "name", asSent, ColumnWidth::fixedAt(300)),
                    C::copyAlways(&S::phone, "phone", 250), C::copyAlways(&S::email, "email", 250),
                    C::copyAlways(&S::wsLink, "desc", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"), Ex::text(&S::phone, "phone"),
                          Ex::text(&S::targetHome, "website"), Ex::text(&S::email, "email"),
                          Ex::text(&S::wsLink, "desc"), Ex::time()},
        .batch = {XBatch.first()},
        .source = CollectSource{QStringLiteral("SEARCH_TWITTER_LAST"), xProfile},
        .jobName = QStringLiteral("SearchTwitterLastPage"),
        .listName = QStringLiteral("TwitterLastListPage"),
        .cellTasks = {xMessage(1, asSent)},
    };
    // The Threads post search: a workbook only, nothing handed on. Like the X search it opens the
    // link as sent, so a profile given as a path opens nothing.
    out << CollectKind{
        .code = QStringLiteral("thread_last"),
        .stem = QStringLiteral("ThreadLastSearch"),
        .hub = QStringLiteral("threads"),
        .segment = QStringLiteral("thread_last_search"),
        .title = &S::findPostPostContact,
        .schema = XtLastSchema,
        .columns = {C::text(&S::keyword, "search", 110), C::link(&S::account, "name", asSent, ColumnWidth::fixedAt(300)),
                    C::copyAlways(&S::phone, "phone", 250), C::copyAlways(&S::email, "email", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"), Ex::text(&S::phone, "phone"),
                          Ex::text(&S::targetHome, "website"), Ex::text(&S::email, "email"), Ex::time()},
        .exportTabLabel = &S::export_,
        .jobName = QStringLiteral("SearchThreadLastPage"),
        .listName = QStringLiteral("ThreadLastListPage"),
    };
    // The search's export form offers the download icon alone.
    for (CollectKind &kind : out)
        if (kind.code == QLatin1String("thread_last"))
            kind.exportIconOnly = true;
    return out;
}

} // namespace Collect
