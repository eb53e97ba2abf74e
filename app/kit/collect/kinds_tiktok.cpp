// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The TikTok collection kinds: the users around bloggers, videos and live rooms (followers,
// followed accounts, commenters), the profile kinds (features, activity, language), the links of
// posts and videos, the comments of videos, the influencer search, and the users a phone found
// who take private messages.

namespace Collect {

namespace {

using CollectApi::Field;
using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType TtInt = FieldType::Int;

QString ttAddress(const CollectRow &row, const char *key)
{
    return completed(TiktokOrigin, row.text(key));
}

QString ttProfile(const CollectRow &row)
{
    return ttAddress(row, "website");
}

QString ttHome(const CollectRow &row)
{
    return ttAddress(row, "search");
}

const QList<BatchButton> TtBatch = {
    {BatchButton::Message, QStringLiteral("DEZE_TIKTOK_MESSAGE")},
    {BatchButton::Comment, QStringLiteral("DEZE_TIKTOK_HOME_COMMENT"), &S::userTrace2, &S::userTraceDesc2}};

// id, uid, <head>, device_id, at, search, <tail>: the writer's order of the TikTok rows (all but the video links).
CollectApi::Schema ttSchema(QList<Field> head, QList<Field> tail = {})
{
    CollectApi::Schema out{{"id", TtInt}, {"uid", TtInt}};
    out += head;
    out += QList<Field>{{"device_id", TtInt}, {"at", TtInt}, {"search"}};
    out += tail;
    return out;
}

// The user row: the account name alone may be missing or null, and then reads as "".
const CollectApi::Schema TtUserSchema = ttSchema({{"account", FieldType::Text, false}}, {{"website"}});
const CollectApi::Schema TtLocationSchema = ttSchema({{"location"}}, {{"website"}});

// The message icon behind the account of a user row: a private-message task for that user.
CellTask ttMessage(int column)
{
    return CellTask{.column = column, .command = QStringLiteral("DEZE_TIKTOK_MESSAGE"), .address = ttProfile};
}

// One collected user of a blogger, a video or a live room: the four user kinds share it.
CollectKind ttUserKind(const char *code, const char *stem, MessageText title, const char *originCmd)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("tiktok"),
        .title = title,
        .schema = TtUserSchema,
        .columns = {C::copy(&S::shareLink, "search", 300), C::link(&S::account, "account", ttProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", TiktokOrigin), Ex::time()},
        .batch = TtBatch,
        .source = CollectSource{QString::fromLatin1(originCmd), ttProfile},
        .cellTasks = {ttMessage(1)},
    };
}

// The activity or language of a user: shown cut, opened on the short origin, with a copy button.
Column<CollectRow> ttLocationCell(MessageText label)
{
    return C::withCopy(C::link(label, "location",
                               [](const CollectRow &row) { return completed(TiktokShortOrigin, row.text("website")); }),
                       "location", nullptr, CopyToasts::AtOnceThenDone);
}

} // namespace

QList<CollectKind> tiktokKinds()
{
    QList<CollectKind> out;
    out << ttUserKind("tiktok_follow_user", "TiktokFollowUser", &S::followsCollect, "TIKTOK_FOLLOW_USER");
    // The batch screens read the followed accounts as they read the followers.
    out << ttUserKind("tiktok_watch_user", "TiktokWatchUser", &S::watchCollect, "TIKTOK_WATCH_USER");
    out << ttUserKind("tiktok_video_comment_user", "TiktokVideoCommentUser", &S::findCommentMember,
                      "TIKTOK_VIDEO_COMMENT_USER");
    out << ttUserKind("tiktok_live_comment_user", "TiktokLiveCommentUser", &S::findLiveMember,
                      "TIKTOK_LIVE_COMMENT_USER");

    out << CollectKind{
        .code = QStringLiteral("tiktok_user_detect"),
        .stem = QStringLiteral("TiktokUserDetect"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::sexUser,
        .schema = ttSchema({{"gender"}}, {{"ctype"}, {"age", TtInt}}),
        .columns = {C::copy(&S::socialHome, "search", 200), C::text(&S::gender, "gender"), C::number(&S::age, "age"),
                    C::text(&S::avatarType, "ctype"), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::gender, "gender"),
                          Ex::decimal(&S::age, "age"), Ex::text(&S::avatarType, "ctype"), Ex::time()},
        .batch = TtBatch,
        .source = CollectSource{QStringLiteral("TIKTOK_USER_DETECT"), ttHome},
    };
    out << CollectKind{
        .code = QStringLiteral("tiktok_user_active"),
        .stem = QStringLiteral("TiktokUserActive"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::avtiveFilter,
        .schema = TtLocationSchema,
        .columns = {C::copy(&S::socialHome, "search", 200), ttLocationCell(&S::activity), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::activity, "location"), Ex::time()},
        .batch = TtBatch,
        // The users whose activity was read are leads themselves: their home pages are the targets.
        .source = CollectSource{QStringLiteral("TIKTOK_USER_ACTIVE"), ttHome},
    };
    out << CollectKind{
        .code = QStringLiteral("tiktok_user_geo"),
        .stem = QStringLiteral("TiktokUserGeo"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::tkCountry,
        .schema = TtLocationSchema,
        .columns = {C::copy(&S::socialHome, "search", 200), ttLocationCell(&S::location), C::time()},
        .exportColumns = {Ex::text(&S::socialHome, "search"), Ex::text(&S::location, "location"),
                          Ex::link(&S::targetHome, "website", TiktokOrigin), Ex::time()},
        // Its messages are sent as direct messages to any user.
        .batch = {{BatchButton::Message, QStringLiteral("DEZE_TIKTOK_MESSENGER")}, TtBatch.last()},
        .source = CollectSource{QStringLiteral("TIKTOK_USER_GEO"), ttProfile},
    };

    // The post's share link, shown and opened completed, with a copy button for it.
    Column<CollectRow> postLink = C::link(&S::shareLink, "website", ttProfile);
    postLink.value = [](const CollectRow &row) { return QVariant(ttProfile(row)); };
    out << CollectKind{
        .code = QStringLiteral("tiktok_user_posts"),
        .stem = QStringLiteral("TiktokUserPosts"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::userPosts,
        .schema = TtLocationSchema,
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::withCopy(postLink, ttProfile, nullptr, CopyToasts::AtOnceThenDone), C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::link(&S::shareLink, "website", TiktokOrigin),
                          Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("tiktok_video_link"),
        .stem = QStringLiteral("TiktokVideoLink"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::keyLink,
        .schema = {{"id", TtInt}, {"uid", TtInt}, {"search"}, {"device_id", TtInt}, {"at", TtInt}, {"website"}},
        .columns = {C::cut(&S::keyword, "search", 180), C::copyCompleted(&S::shareLink, "website", TiktokOrigin),
                    C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::link(&S::shareLink, "website", TiktokOrigin), Ex::time()},
        .batch = TtBatch,
        // The batch screens work on the videos found.
        .source = CollectSource{QStringLiteral("TIKTOK_VIDEO_LINK"), ttProfile},
    };
    out << CollectKind{
        .code = QStringLiteral("tiktok_video_comment_content"),
        .stem = QStringLiteral("TiktokVideoCommentContent"),
        .hub = QStringLiteral("tiktok"),
        .title = &S::videoCommentContent,
        .schema = ttSchema({{"account"}, {"wa_group_link"}, {"phone"}, {"website"}},
                           {{"email"}, {"content"}, {"row_id"}}),
        .columns = {C::copy(&S::shareLink, "search", 300),
                    C::link(&S::account, "account", ttProfile, ColumnWidth::fixedAt(200)),
                    C::copy(&S::commentContent, "content", 300), C::copy(&S::phone, "phone", 150),
                    C::copy([] { return QStringLiteral("WhatsApp Link"); }, "wa_group_link", 150),
                    C::copy([] { return QStringLiteral("Email"); }, "email", 150), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", TiktokOrigin),
                          Ex::text(&S::commentContent, "content"), Ex::text(&S::phone, "phone"),
                          Ex::fixed("WhatsApp Link", "wa_group_link"), Ex::fixed("Email", "email"), Ex::time()},
        .batch = TtBatch,
        // The commenters are the leads.
        .source = CollectSource{QStringLiteral("TIKTOK_VIDEO_COMMENT_CONTENT"), ttProfile},
    };

    // The influencer search: its calls say "tiktok_account", its routes "tiktok_account_search".
    Column<CollectRow> fans = C::number(&S::follows, "follows", ColumnWidth::fixedAt(200));
    // The count at the left, the follower-collection button behind it.
    fans.numeric = false;
    out << CollectKind{
        .code = QStringLiteral("tiktok_account"),
        .stem = QStringLiteral("TiktokAccountSearch"),
        .hub = QStringLiteral("tiktok"),
        .segment = QStringLiteral("tiktok_account_search"),
        .title = &S::findPostPostContact,
        .schema = ttSchema({{"name"}, {"desc"}, {"phone"}, {"website"}}, {{"email"}, {"follows", TtInt}}),
        .columns = {C::text(&S::keyword, "search", 110),
                    C::link(&S::account, "name", ttProfile, ColumnWidth::fixedAt(250)), fans,
                    C::copyAlways(&S::content, "desc", 300), C::copyAlways(&S::phone, "phone", 150),
                    C::copyAlways(&S::email, "email", 250), C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::account, "name"),
                          Ex::number(&S::follows, "follows"), Ex::text(&S::content, "desc"),
                          Ex::text(&S::phone, "phone"), Ex::link(&S::targetHome, "website", TiktokOrigin),
                          Ex::text(&S::email, "email"), Ex::time()},
        .batch = TtBatch,
        .source = CollectSource{QStringLiteral("SEARCH_TIKTOK_ACCOUNT"), ttProfile},
        .jobName = QStringLiteral("SearchTiktokAccountPage"),
        .listName = QStringLiteral("TiktokAccountListPage"),
        .cellTasks = {ttMessage(1), CellTask{.column = 2,
                                             .command = QStringLiteral("DEZE_TIKTOK_FOLLOW_USER"),
                                             .configKey = QStringLiteral("keyword"),
                                             .address = ttProfile,
                                             .label = &S::followsCollect}},
    };

    // The users a phone found who take private messages: the phone's own page, titled by the
    // phone. Its batch buttons hand the users' home pages to the browser batch screens, which read
    // them from this kind by name (its task command feeds no other kind).
    out << CollectKind{
        .code = QStringLiteral("tiktok_sendable_user"),
        .stem = QStringLiteral("TiktokSendableUser"),
        .title = &S::tkFilterSend,
        .schema = TtUserSchema,
        // The account opens the user's home page; "website" says whether the user takes messages.
        .columns = {C::link(&S::account, "account", ttHome), C::text(&S::canSend, "website", 200), C::time()},
        .exportColumns = {Ex::text(&S::account, "account"), Ex::link(&S::targetHome, "search", TiktokOrigin),
                          Ex::text(&S::canSend, "website"), Ex::time()},
        .batch = TtBatch,
        .source = CollectSource{QString(), ttHome},
        .isAndroid = true,
        .deviceShell = true,
        .shellName = QStringLiteral("AndroidTiktokSendableUserPage"),
    };
    // The search's export form offers the download icon alone.
    for (CollectKind &kind : out)
        if (kind.code == QLatin1String("tiktok_account"))
            kind.exportIconOnly = true;
    return out;
}

} // namespace Collect
