// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "embed_to_link.h"
#include "facebook_key_gen_box.h"
#include "generated/l10n.h"
#include "service/uploads.h"

// The Facebook collection kinds: the user kinds (profiles, posts, activity, country, features,
// id links, friends) and the group and post kinds (commenters, likers, share groups, group
// members, page and post contacts).

namespace Collect {

namespace {

using CollectApi::Field;
using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType FbInt = FieldType::Int;
constexpr FieldType FbBool = FieldType::Bool;

// The members every row carries, around the kind's own: id, uid, <head>, device_id, at, search,
// <tail> (the writer's order).
CollectApi::Schema fbSchema(QList<Field> head, QList<Field> tail = {})
{
    CollectApi::Schema out{{"id", FbInt}, {"uid", FbInt}};
    out += head;
    out += QList<Field>{{"device_id", FbInt}, {"at", FbInt}, {"search"}};
    out += tail;
    return out;
}

QString fbProfile(const CollectRow &row)
{
    return completed(FacebookOrigin, row.text("website"));
}

const QList<BatchButton> FbBatch = {{BatchButton::Message, QStringLiteral("DEZE_FACEBOOK_MESSENGER")},
                                    {BatchButton::Comment, QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT")}};

CollectSource fbSource(const char *cmd)
{
    return {QString::fromLatin1(cmd), fbProfile};
}

// The message icon in the cell of `column` (among the kind's own), behind its text and its copy
// icon: a private-message task for the lead.
CellTask fbMessage(int column, std::function<QString(const CollectRow &)> address = fbProfile)
{
    return {.column = column, .command = QStringLiteral("DEZE_FACEBOOK_MESSENGER"), .address = std::move(address)};
}

QString fbWebsiteAsSent(const CollectRow &row)
{
    return row.text("website");
}

// A value followed by a copy icon: "copy success" at once, "Success" once the clipboard holds it.
// The value stays on one line, cut with an ellipsis (a C::cut or a link).
Column<CollectRow> withCopyOf(Column<CollectRow> column, std::function<QString(const CollectRow &)> copied)
{
    return C::withCopy(std::move(column), std::move(copied), nullptr, CopyToasts::AtOnceThenDone);
}
Column<CollectRow> withCopyOf(Column<CollectRow> column, const char *key)
{
    return C::withCopy(std::move(column), key, nullptr, CopyToasts::AtOnceThenDone);
}

// The member a row's looked-up picture address is kept under until it is written; no back-end
// member has this name.
constexpr const char *ImageAddressKey = "~img_address";

// The account-and-link shape of the member kinds.
const QList<Field> FbAccount = {{"account"}};
const QList<Field> FbWebsite = {{"website"}};

} // namespace

QList<CollectKind> facebookUserKinds()
{
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("facebook_user_info"),
        .stem = QStringLiteral("FacebookUserInfo"),
        .hub = QStringLiteral("facebook"),
        .title = &S::geoActive,
        .schema = fbSchema({{"location"}}, {{"active"}, {"num", FbInt, false}}),
        .columns = {C::copy(&S::socialHome, "search", 200), withCopyOf(C::cut(&S::location, "location"), "location"),
                    withCopyOf(C::cut(&S::activity, "active"), "active"), C::number(&S::artnum, "num"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::location, "location"),
                          Ex::text(&S::activity, "active"), Ex::number(&S::artnum, "num"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_user_post"),
        .stem = QStringLiteral("FacebookUserPost"),
        .hub = QStringLiteral("facebook"),
        .title = &S::allPost,
        .schema = fbSchema({{"date"}}, {{"website"}, {"thumb"}, {"comment"}, {"share"}}),
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::completedLink(&S::postDate, "date", FacebookOrigin, ColumnWidth::fixedAt(150)),
                    C::text(&S::thumb, "thumb"), C::text(&S::comment, "comment"), C::text(&S::share, "share"),
                    C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::postDate, "date"),
                          Ex::text(&S::shareLink, "website"), Ex::text(&S::thumb, "thumb"),
                          Ex::text(&S::comment, "comment"), Ex::text(&S::share, "share"), Ex::time()},
    };
    // The post kind's "Release time" opens the post: its link is `website`, not `date`.
    out.last().columns[1] = withCopyOf(C::link(&S::postDate, "date", fbProfile, ColumnWidth::fixedAt(150)), fbProfile);
    out << CollectKind{
        .code = QStringLiteral("facebook_user_active"),
        .stem = QStringLiteral("FacebookUserActive"),
        .hub = QStringLiteral("facebook"),
        .title = &S::avtiveFilter,
        .schema = fbSchema({{"location"}}, FbWebsite),
        .columns = {C::copy(&S::socialHome, "search", 200), withCopyOf(C::cut(&S::activity, "location"), "location"),
                    C::text(&S::artnum, "website"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::activity, "location"),
                          Ex::text(&S::artnum, "website"), Ex::time()},
        .batch = FbBatch,
        // The lead is the examined home (`search`); `website` holds the number of posts.
        .source = {{QStringLiteral("FACEBOOK_USER_ACTIVE"),
                    [](const CollectRow &row) { return completed(FacebookOrigin, row.text("search")); }}},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_user_geo"),
        .stem = QStringLiteral("FacebookUserGeo"),
        .hub = QStringLiteral("facebook"),
        .title = &S::fbCountry,
        .schema = fbSchema({{"location"}}, FbWebsite),
        .columns = {C::copy(&S::socialHome, "search", 200),
                    withCopyOf(C::link(&S::location, "location", fbProfile), "location"), C::time()},
        .exportColumns = {Ex::text(&S::socialHome, "search"), Ex::text(&S::location, "location"),
                          Ex::link(&S::targetHome, "website", FacebookOrigin), Ex::time()},
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_USER_GEO"),
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_user_detect"),
        .stem = QStringLiteral("FacebookUserDetect"),
        .hub = QStringLiteral("facebook"),
        .title = &S::sexUser,
        .schema = fbSchema({{"gender"}}, {{"ctype"}, {"age", FbInt}}),
        .columns = {C::copy(&S::socialHome, "search", 200), C::text(&S::gender, "gender"), C::number(&S::age, "age"),
                    C::text(&S::avatarType, "ctype"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::gender, "gender"),
                          Ex::decimal(&S::age, "age"), Ex::text(&S::avatarType, "ctype"), Ex::time()},
        .batch = FbBatch,
        .source = {{QStringLiteral("FACEBOOK_USER_DETECT"),
                    [](const CollectRow &row) { return completed(FacebookOrigin, row.text("search")); }}},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_user_id_url"),
        .stem = QStringLiteral("FacebookUserIdUrl"),
        .hub = QStringLiteral("facebook"),
        .title = &S::userIdUrl,
        .schema = fbSchema({}, FbWebsite),
        .columns = {C::copy([] { return QStringLiteral("nicknameLink"); }, "search", 200),
                    withCopyOf(C::completedLink([] { return QStringLiteral("idLink"); }, "website", FacebookOrigin),
                               fbProfile),
                    C::time()},
        .exportColumns = {Ex::fixed("nicknameLink", "search"), Ex::link(nullptr, "website", FacebookOrigin), Ex::time()},
        // The follow-up comments take no id link as a target: opened from here they find none.
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_USER_ID_URL"),
        .cellTasks = {fbMessage(1)},
    };
    out.last().exportColumns[1].fixedHeader = QStringLiteral("idLink");
    out << CollectKind{
        .code = QStringLiteral("facebook_friend_member"),
        .stem = QStringLiteral("FacebookFriendMember"),
        .hub = QStringLiteral("facebook"),
        .title = &S::findFriendMember,
        .schema = fbSchema(FbAccount, FbWebsite),
        .columns = {C::copy(&S::shareLink, "search", 200),
                    withCopyOf(C::link(&S::account, "account", fbProfile), fbProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::socialHome, "website", FacebookOrigin), Ex::time()},
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_FRIEND_MEMBER"),
        .cellTasks = {fbMessage(1)},
    };
    return out;
}

QList<CollectKind> facebookGroupKinds()
{
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("facebook_comment_member"),
        .stem = QStringLiteral("FacebookCommentMember"),
        .hub = QStringLiteral("facebook"),
        .title = &S::findAllPostMember,
        .schema = fbSchema(FbAccount, FbWebsite),
        .columns = {C::copy(&S::shareLink, "search", 200),
                    withCopyOf(C::link(&S::account, "account", fbProfile), fbProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", FacebookOrigin), Ex::time()},
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_COMMENT_MEMBER"),
        .cellTasks = {fbMessage(1)},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_like_member"),
        .stem = QStringLiteral("FacebookLikeMember"),
        .hub = QStringLiteral("facebook"),
        .title = &S::findSuggMember,
        .schema = fbSchema(FbAccount, FbWebsite),
        // The list opens, messages and exports the links as the back-end sent them; only the batch
        // screens complete the profile's.
        .columns = {C::link(&S::shareLink, "search", [](const CollectRow &row) { return row.text("search"); }),
                    C::link(&S::account, "account", fbWebsiteAsSent, ColumnWidth::fixedAt(250)), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::text(&S::targetHome, "website"), Ex::time()},
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_LIKE_MEMBER"),
        // The likes are of a post; its link often comes as an embed code.
        .extraTab = [](qint64) -> QWidget * { return new FacebookEmbedToLinkBox; },
        .extraTabLabel = &S::embedCodeToLink,
        .cellTasks = {fbMessage(1, fbWebsiteAsSent)},
    };
    const auto groupAddress = [](const CollectRow &row) {
        const QString website = row.text("website");
        return completed(FacebookOrigin, website.startsWith(QLatin1String("http")) ? website
                                                                                   : QStringLiteral("/groups/") + website);
    };
    // Comment content: the comment with its picture (a file key of the resource library) and the
    // contacts found with it. The workbook gives each picture's download address, looked up per row.
    const auto wrapped = [](MessageText label, const char *key, int width) {
        Column<CollectRow> column = C::copy(label, key, width);
        column.oneLine = false;
        column.look = [key](const CollectRow &row, int role) {
            if (role == Qt::ToolTipRole)
                return QVariant(row.text(key));
            if (role == Qt::TextAlignmentRole)
                return QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
            return QVariant();
        };
        return column;
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_comment_content"),
        .stem = QStringLiteral("FacebookCommentContent"),
        .hub = QStringLiteral("facebook"),
        .title = &S::postCommentContent,
        .schema = fbSchema({{"account"}, {"img"}, {"wa_group_link"}, {"phone"}, {"website"}},
                           {{"email"}, {"content"}, {"row_id"}}),
        .columns = {C::copy(&S::shareLink, "search", 200), withCopyOf(C::link(&S::account, "account", fbProfile, ColumnWidth::fixedAt(200)), fbProfile),
                    wrapped(&S::commentContent, "content", 300), C::image(&S::commentImg, "img", 130),
                    wrapped(&S::phone, "phone", 150),
                    wrapped([] { return QStringLiteral("WhatsApp Link"); }, "wa_group_link", 150),
                    wrapped([] { return QStringLiteral("Email"); }, "email", 150), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", FacebookOrigin), Ex::text(&S::commentContent, "content"),
                          Ex::text(&S::commentImgMd5, "img"), Ex::text(&S::commentImg, ImageAddressKey),
                          Ex::text(&S::phone, "phone"), Ex::fixed("WhatsApp Link", "wa_group_link"),
                          Ex::fixed("Email", "email"), Ex::time()},
        .exportColumnWidth = 48,
        .batch = FbBatch,
        // Each comment's author is a lead like a commenter's: the batch screens reach them too.
        .source = fbSource("FACEBOOK_COMMENT_CONTENT"),
        .rowHeight = 80,
        .exportLookup = [](QList<CollectRow> rows) -> QCoro::Task<QList<CollectRow>> {
            for (CollectRow &row : rows) {
                const QString key = row.text("img");
                QString address;
                if (!key.isEmpty()) {
                    const Tools::DownloadUrl url = co_await Tools::fileDonwloadUrl(key);
                    if (url.ok)
                        address = url.url;
                }
                row.json.insert(QLatin1String(ImageAddressKey), address);
            }
            co_return rows;
        },
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_share_member"),
        .stem = QStringLiteral("FacebookShareMember"),
        .hub = QStringLiteral("facebook"),
        .title = &S::postShareMember,
        .schema = fbSchema(FbAccount, FbWebsite),
        .columns = {C::copy(&S::shareLink, "search", 300), withCopyOf(C::link(&S::groupLink, "website", groupAddress), groupAddress),
                    C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"),
                          {&S::groupLink, [groupAddress](const CollectRow &row) { return QVariant(groupAddress(row)); }},
                          Ex::time()},
        .batch = {FbBatch.last()},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_group_member"),
        .stem = QStringLiteral("FacebookGroupMember"),
        .hub = QStringLiteral("facebook"),
        .title = &S::findGroupMember,
        .schema = fbSchema(FbAccount, {{"website"}, {"desc", FieldType::Text, false}, {"join", FieldType::Text, false}}),
        .columns = {C::link(
                        &S::group, "search", [](const CollectRow &row) { return row.text("desc"); },
                        ColumnWidth::fixedAt(180)),
                    C::link(&S::account, "account", fbProfile, ColumnWidth::fixedAt(300)),
                    C::text(&S::productMemberJoin, "join", 130), C::time()},
        .exportColumns = {Ex::text(&S::userPage, "search"), Ex::text(&S::userPageLink, "desc"),
                          Ex::text(&S::account, "account"), Ex::link(&S::targetHome, "website", FacebookOrigin),
                          Ex::text(&S::joinGroup, "join"), Ex::time()},
        .batch = FbBatch,
        .source = fbSource("FACEBOOK_GROUP_MEMBER"),
        .cellTasks = {fbMessage(1)},
    };
    // Group and page search: one row per search result, the same members for both kinds.
    const CollectApi::Schema searchSchema = {{"id", FbInt}, {"uid", FbInt},     {"search"}, {"device_id", FbInt},
                                             {"at", FbInt}, {"website"},        {"config"}, {"desc"},
                                             {"group"}};
    const auto searchColumns = [] {
        return QList<Column<CollectRow>>{
            C::copy(&S::keyword, "search", 120),
            // "Copy Url" behind the name copies the link as stored.
            C::withCopy(C::link(&S::name, "group", fbProfile, ColumnWidth::fixedAt(350)), "website", &S::copyUrl),
            C::copy(&S::info, "config", 350),
            C::copy(&S::description, "desc", 400),
            C::time(),
        };
    };
    // A group's info line is "members · posts · ..."; the workbook has its first three parts.
    const auto infoPart = [](int index) {
        return ExportColumn{&S::info, [index](const CollectRow &row) {
                                const QStringList parts = row.text("config").split(QStringLiteral(" \u00B7 "));
                                return QVariant(index < parts.size() ? parts.at(index) : QString());
                            }};
    };
    const ExportColumn searchLink{&S::website, [](const CollectRow &row) { return QVariant(fbProfile(row)); }};
    out << CollectKind{
        .code = QStringLiteral("facebook_group_search"),
        .stem = QStringLiteral("FacebookGroupSearch"),
        .hub = QStringLiteral("facebook"),
        .title = &S::fbgroupsearch,
        .schema = searchSchema,
        .columns = searchColumns(),
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::name, "group"), searchLink, infoPart(0),
                          infoPart(1), infoPart(2), Ex::text(&S::description, "desc"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_page_search"),
        .stem = QStringLiteral("FacebookPageSearch"),
        .hub = QStringLiteral("facebook"),
        .title = &S::pageSearch,
        .schema = searchSchema,
        .columns = searchColumns(),
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::name, "group"), searchLink,
                          Ex::text(&S::info, "config"), Ex::text(&S::description, "desc"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("facebook_page_contact"),
        .stem = QStringLiteral("FacebookPageContact"),
        .hub = QStringLiteral("facebook"),
        .title = &S::pageContactExtra,
        .schema = fbSchema({{"desc"}}, {{"website"}, {"whatsapp"}, {"email"}, {"tiktok"}, {"instagram"}, {"phone"}}),
        // The page's own texts are told twice when copied, an empty one too; the address and the
        // time once.
        .columns = {C::copy(&S::socialHome, "search", 200), C::copyConfirmed(&S::info, "desc", 200),
                    C::copyConfirmed(&S::website, "website", 200),
                    C::copyConfirmed([] { return QStringLiteral("WhatsApp"); }, "whatsapp", 200),
                    C::copyConfirmed([] { return QStringLiteral("Email"); }, "email", 200),
                    C::copyConfirmed([] { return QStringLiteral("TikTok"); }, "tiktok", 200),
                    C::copyConfirmed([] { return QStringLiteral("Instagram"); }, "instagram", 200),
                    C::copyConfirmed(&S::phone, "phone", 200), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::info, "desc"),
                          Ex::text(&S::website, "website"), Ex::fixed("WhatsApp", "whatsapp"),
                          Ex::fixed("Email", "email"), Ex::fixed("TikTok", "tiktok"),
                          Ex::fixed("Instagram", "instagram"), Ex::fixed("Phone", "phone"), Ex::time()},
    };
    const auto postLink = [](const CollectRow &row) { return completed(FacebookBareOrigin, row.text("website")); };
    out << CollectKind{
        .code = QStringLiteral("facebook_post_contact"),
        .stem = QStringLiteral("FacebookPostContact"),
        .hub = QStringLiteral("facebook"),
        .title = &S::findPostPostContact,
        .schema = fbSchema({{"title"}, {"desc"}, {"wa_group_link"}, {"phone"}, {"website"}},
                           {{"email"}, {"is_group", FbBool}}),
        .columns = {C::text(&S::keyword, "search", 130),
                    withCopyOf(C::link(&S::postDate, "desc", postLink, ColumnWidth::fixedAt(210)), postLink),
                    C::text(&S::thumb, "title"), C::text(&S::comment, "phone"), C::text(&S::share, "email"), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::postDate, "desc"),
                          Ex::text(&S::shareLink, "website"), Ex::text(&S::thumb, "title"),
                          Ex::text(&S::comment, "phone"), Ex::text(&S::share, "email"), Ex::time()},
        .exportTabLabel = &S::export_,
        // The keyword builder of the search, started anew on each visit.
        .extraTabLabel = &S::genKeyword,
        .freshTab = [](qint64, QWidget *) -> QWidget * { return new FacebookKeyGenBox; },
        .exportIconOnly = true,
    };
    return out;
}

} // namespace Collect
