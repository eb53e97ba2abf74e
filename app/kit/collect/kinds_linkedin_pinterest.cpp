// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The LinkedIn kinds (the commenters and likers of posts, the post search) and the Pinterest kinds
// (the commenters, followers and likers, handed on to the batch screens).

namespace Collect {

namespace {

using CollectApi::Field;
using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType LpInt = FieldType::Int;

// One collected user: id, uid, account, device_id, at, search, website.
const CollectApi::Schema LpUserSchema = {{"id", LpInt},      {"uid", LpInt}, {"account"}, {"device_id", LpInt},
                                         {"at", LpInt},      {"search"},     {"website"}};

QString linkedinProfile(const CollectRow &row)
{
    return completed(LinkedinOrigin, row.text("website"));
}

QString pinterestHome(const CollectRow &row)
{
    return completed(PinterestOrigin, row.text("website"));
}

CollectKind linkedinUserKind(const char *code, const char *stem, MessageText title)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("linkedin"),
        .title = title,
        .schema = LpUserSchema,
        .columns = {C::copy(&S::url, "search"), C::withCopy(C::link(&S::name, "account", linkedinProfile, ColumnWidth::fixedAt(350)), "website",
                                &S::copyUrl),
                    C::time()},
        .exportColumns = {Ex::text(&S::url, "search"), Ex::text(&S::name, "account"),
                          Ex::link(&S::website, "website", LinkedinOrigin), Ex::time()},
    };
}

CollectKind pinterestUserKind(const char *code, const char *stem, MessageText title, const char *originCmd)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("pinterest"),
        .title = title,
        .schema = LpUserSchema,
        .columns = {C::copy(&S::shareLink, "search", 300), C::link(&S::account, "account", pinterestHome), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", PinterestOrigin), Ex::time()},
        .batch = {{BatchButton::Message, QStringLiteral("DEZE_PINTEREST_MESSAGE")},
                  {BatchButton::Comment, QStringLiteral("DEZE_PINTEREST_HOME_COMMENT")}},
        // The batch screens address the post or board the user was found under.
        .source = CollectSource{QString::fromLatin1(originCmd),
                                [](const CollectRow &row) { return completed(PinterestOrigin, row.text("search")); }},
        // The message icon behind the account.
        .cellTasks = {CellTask{
            .column = 1, .command = QStringLiteral("DEZE_PINTEREST_MESSAGE"), .address = pinterestHome}},
    };
}

} // namespace

QList<CollectKind> linkedinKinds()
{
    QList<CollectKind> out;
    out << linkedinUserKind("linkedin_comment_user", "LinkedinCommentUser", &S::findPostMember);
    out << linkedinUserKind("linkedin_thumb_user", "LinkedinThumbUser", &S::findSuggMember);
    // The post search: its calls say "linkedin_last", its routes "linkedin_last_search".
    out << CollectKind{
        .code = QStringLiteral("linkedin_last"),
        .stem = QStringLiteral("LinkedinLastSearch"),
        .hub = QStringLiteral("linkedin"),
        .segment = QStringLiteral("linkedin_last_search"),
        .title = &S::findPostPostContact,
        .schema = {{"id", LpInt},
                   {"uid", LpInt},
                   {"name"},
                   {"desc"},
                   {"phone"},
                   {"website"},
                   {"device_id", LpInt},
                   {"at", LpInt},
                   {"search"},
                   {"email"}},
        .columns = {C::text(&S::keyword, "search", 110),
                    C::link(&S::account, "name", [](const CollectRow &row) { return row.text("website"); },
                            ColumnWidth::fixedAt(300)),
                    C::copy(&S::phone, "phone", 250), C::copy(&S::email, "email", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"), Ex::text(&S::phone, "phone"),
                          Ex::link(&S::targetHome, "website", LinkedinOrigin), Ex::text(&S::email, "email"),
                          Ex::time()},
    };
    return out;
}

QList<CollectKind> pinterestKinds()
{
    QList<CollectKind> out;
    out << pinterestUserKind("pinterest_comment_user", "PinterestCommentUser", &S::findPostMember,
                             "PINTEREST_COMMENT_USER");
    out << pinterestUserKind("pinterest_follow_user", "PinterestFollowUser", &S::followsCollect,
                             "PINTEREST_FOLLOW_USER");
    out << pinterestUserKind("pinterest_thumb_user", "PinterestThumbUser", &S::findSuggMember, "PINTEREST_THUMB_USER");
    // A liker's name is shown whole.
    out.last().columns[1].oneLine = false;
    return out;
}

} // namespace Collect
