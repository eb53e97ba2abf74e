// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The Instagram collection kinds: the users of posts and accounts (commenters, likers, followers,
// followed accounts), the profile kinds (activity, blogger posts, features, account counters),
// video links by keyword, and the account search.

namespace Collect {

namespace {

using CollectApi::Field;
using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType IgInt = FieldType::Int;

QString igAddress(const CollectRow &row, const char *key)
{
    return completed(InstagramOrigin, row.text(key));
}

QString igProfile(const CollectRow &row)
{
    return igAddress(row, "website");
}

QString igHome(const CollectRow &row)
{
    return igAddress(row, "search");
}

const QList<BatchButton> IgBatch = {{BatchButton::Message, QStringLiteral("DEZE_INSTAGRAM_MESSAGE")},
                                    {BatchButton::Comment, QStringLiteral("DEZE_INSTAGRAM_HOME_COMMENT")}};

// id, uid, <head>, device_id, at, search, <tail>: the writer's order of every Instagram row but
// the video link's and the account search's.
CollectApi::Schema igSchema(QList<Field> head, QList<Field> tail = {})
{
    CollectApi::Schema out{{"id", IgInt}, {"uid", IgInt}};
    out += head;
    out += QList<Field>{{"device_id", IgInt}, {"at", IgInt}, {"search"}};
    out += tail;
    return out;
}

// One collected user of a post or an account: the four user kinds share it.
CollectKind igUserKind(const char *code, const char *stem, MessageText title, MessageText searchLabel,
                       const char *originCmd)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("instagram"),
        .title = title,
        .schema = igSchema({{"account"}}, {{"website"}}),
        // The account opens the profile; behind it a copy icon and a message icon for the profile.
        .columns = {C::copy(searchLabel, "search", 200),
                    C::withCopy(C::link(&S::account, "account", igProfile), igProfile, nullptr,
                                CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", InstagramOrigin), Ex::time()},
        .batch = IgBatch,
        .source = CollectSource{QString::fromLatin1(originCmd), igProfile},
        .cellTasks = {CellTask{.column = 1, .command = QStringLiteral("DEZE_INSTAGRAM_MESSAGE"), .address = igProfile}},
    };
}

// A column that shows and opens the completed link of a member.
Column<CollectRow> igCompletedLink(MessageText label, const char *key, ColumnWidth width = ColumnWidth::stretch())
{
    Column<CollectRow> column = C::link(label, key, [key](const CollectRow &row) { return igAddress(row, key); }, width);
    column.value = [key](const CollectRow &row) { return QVariant(igAddress(row, key)); };
    return column;
}

} // namespace

QList<CollectKind> instagramKinds()
{
    QList<CollectKind> out;
    out << igUserKind("instagram_comment_user", "InstagramCommentUser", &S::findAllPostMember, &S::shareLink,
                      "INSTAGRAM_COMMENT_USER");
    out << igUserKind("instagram_thumb_user", "InstagramThumbUser", &S::findSuggMember, &S::shareLink,
                      "INSTAGRAM_THUMB_USER");
    out << igUserKind("instagram_follow_user", "InstagramFollowUser", &S::vkFollowsExport, &S::socialHome,
                      "INSTAGRAM_FOLLOW_USER");
    // The batch screens read the followed accounts as they read the followers.
    out << igUserKind("instagram_following_user", "InstagramFollowingUser", &S::insFollowed, &S::socialHome,
                      "INSTAGRAM_FOLLOWING_USER");

    const CollectApi::Schema locationLink = igSchema({{"location"}}, {{"website"}});
    out << CollectKind{
        .code = QStringLiteral("instagram_user_active"),
        .stem = QStringLiteral("InstagramUserActive"),
        .hub = QStringLiteral("instagram"),
        .title = &S::avtiveFilter,
        .schema = locationLink,
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::withCopy(C::link(&S::activity, "location", igProfile), "location", nullptr,
                                CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::activity, "location"), Ex::time()},
        .batch = IgBatch,
        // The users whose activity was read are leads themselves: their home pages are the targets.
        .source = CollectSource{QStringLiteral("INSTAGRAM_USER_ACTIVE"), igHome},
    };
    out << CollectKind{
        .code = QStringLiteral("instagram_user_posts"),
        .stem = QStringLiteral("InstagramUserPosts"),
        .hub = QStringLiteral("instagram"),
        .title = &S::userPosts,
        .schema = locationLink,
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::withCopy(igCompletedLink(&S::shareLink, "website"),
                                [](const CollectRow &row) { return igAddress(row, "website"); }, nullptr,
                                CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::link(&S::shareLink, "website", InstagramOrigin),
                          Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("instagram_user_detect"),
        .stem = QStringLiteral("InstagramUserDetect"),
        .hub = QStringLiteral("instagram"),
        .title = &S::sexUser,
        .schema = igSchema({{"gender"}}, {{"ctype"}, {"age", IgInt}}),
        .columns = {C::copy(&S::socialHome, "search", 200), C::text(&S::gender, "gender"), C::number(&S::age, "age"),
                    C::text(&S::avatarType, "ctype"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::gender, "gender"),
                          Ex::decimal(&S::age, "age"), Ex::text(&S::avatarType, "ctype"), Ex::time()},
        .batch = IgBatch,
        .source = CollectSource{QStringLiteral("INSTAGRAM_USER_DETECT"), igHome},
    };
    Column<CollectRow> isPrivate = C::text(&S::private_, "private");
    // The marks are the same in every language.
    isPrivate.value = [](const CollectRow &row) {
        return QVariant(row.json.value(QLatin1String("private")).toBool() ? QStringLiteral("是") : QStringLiteral("否"));
    };
    out << CollectKind{
        .code = QStringLiteral("instagram_user_private"),
        .stem = QStringLiteral("InstagramUserPrivate"),
        .hub = QStringLiteral("instagram"),
        .title = &S::userPrivateBetch,
        .schema = igSchema({{"private", FieldType::Bool}},
                           {{"posts", FieldType::Text, false},
                            {"follows", FieldType::Text, false},
                            {"following", FieldType::Text, false}}),
        .columns = {C::copy(&S::socialHome, "search", 200), isPrivate,
                    C::text([] { return QStringLiteral("Posts"); }, "posts"),
                    C::text([] { return QStringLiteral("Followers"); }, "follows"),
                    C::text([] { return QStringLiteral("Following"); }, "following"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::flag(&S::private_, "private"),
                          Ex::fixed("Posts", "posts"), Ex::fixed("Follows", "follows"),
                          Ex::fixed("Following", "following"), Ex::time()},
        .batch = IgBatch,
        .source = CollectSource{QStringLiteral("INSTAGRAM_USER_PRIVATE"), igHome},
    };
    out << CollectKind{
        .code = QStringLiteral("instagram_video_link"),
        .stem = QStringLiteral("InstagramVideoLink"),
        .hub = QStringLiteral("instagram"),
        .title = &S::keyLink,
        .schema = {{"id", IgInt}, {"uid", IgInt}, {"search"}, {"device_id", IgInt}, {"at", IgInt}, {"website"}},
        .columns = {C::cut(&S::keyword, "search", 180), C::copyCompleted(&S::shareLink, "website", InstagramOrigin),
                    C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::link(&S::shareLink, "website", InstagramOrigin),
                          Ex::time()},
    };
    // The account search: its route page is the device's, and a row is messaged only when the
    // account takes private messages.
    out << CollectKind{
        .code = QStringLiteral("instagram_account"),
        .stem = QStringLiteral("InstagramAccountSearch"),
        .segment = QStringLiteral("instagram_account_search"),
        .title = &S::selectOneItem,
        .schema = {{"id", IgInt},
                   {"uid", IgInt},
                   {"name"},
                   {"desc"},
                   {"phone"},
                   {"website"},
                   {"device_id", IgInt},
                   {"at", IgInt},
                   {"search"},
                   {"email"},
                   {"posts", IgInt},
                   {"follows", IgInt},
                   {"message", FieldType::Bool}},
        .columns = {C::text(&S::keyword, "search", 110),
                    C::link(
                        &S::account, "name", [](const CollectRow &row) { return row.text("website"); },
                        ColumnWidth::fixedAt(300)),
                    C::number(&S::postNum, "posts", ColumnWidth::fixedAt(110)),
                    C::number(&S::follows, "follows", ColumnWidth::fixedAt(110)), C::text(&S::phone, "phone", 250),
                    C::text(&S::email, "email", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"),
                          Ex::text(&S::targetHome, "website"), Ex::number(&S::postNum, "posts"),
                          Ex::number(&S::follows, "follows"), Ex::flag(&S::privateMessage, "message"),
                          Ex::text(&S::phone, "phone"), Ex::text(&S::email, "email"), Ex::time()},
        .batch = {IgBatch.first()},
        .source = CollectSource{QStringLiteral("SEARCH_INSTAGRAM_ACCOUNT"), igProfile},
        .rowMessage =
            RowMessage{
                .command = QStringLiteral("DEZE_INSTAGRAM_MESSAGE"),
                .address = igProfile,
                .offered = [](const CollectRow &row) { return row.json.value(QLatin1String("message")).toBool(); },
                .label = &S::privateMessage,
                .column = 4},
        .deviceShell = true,
        .jobName = QStringLiteral("SearchInstagramAccountPage"),
        .listName = QStringLiteral("InstagramAccountListPage"),
    };
    return out;
}

} // namespace Collect
