// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The VK collection kinds: users by keyword, the commenters and likers of posts, the followers of
// users and communities, and the two kinds that look at given users (their last activity, their
// features). Every one of them hands its rows on to the batch screens.

namespace Collect {

namespace {

using CollectApi::Field;
using CollectApi::FieldType;
namespace C = Cells;

constexpr FieldType VkInt = FieldType::Int;

QString vkAddress(const CollectRow &row, const char *key)
{
    return completed(VkOrigin, row.text(key));
}

// The found user's profile.
QString vkProfile(const CollectRow &row)
{
    return vkAddress(row, "website");
}

// The user the job was given: its home page is the input of the row.
QString vkHome(const CollectRow &row)
{
    return vkAddress(row, "search");
}

// id, uid, <head>, device_id, at, search, <tail>: the writer's order of the VK rows.
CollectApi::Schema vkSchema(QList<Field> head, QList<Field> tail)
{
    CollectApi::Schema out{{"id", VkInt}, {"uid", VkInt}};
    out += head;
    out += QList<Field>{{"device_id", VkInt}, {"at", VkInt}, {"search"}};
    out += tail;
    return out;
}

QList<BatchButton> vkBatch(const char *messageCmd)
{
    return {{BatchButton::Message, QString::fromLatin1(messageCmd)},
            {BatchButton::Comment, QStringLiteral("DEZE_VK_HOME_COMMENT")}};
}

// A private message to the row's user: the message icon behind the account, in its cell.
QList<CellTask> vkMessage()
{
    return {CellTask{.column = 1, .command = QStringLiteral("DEZE_VK_MESSAGE"), .address = vkProfile}};
}

// The commenters and the likers of posts: they differ only in names and title.
CollectKind vkPostUserKind(const char *code, const char *stem, MessageText title, const char *originCmd)
{
    return CollectKind{
        .code = QString::fromLatin1(code),
        .stem = QString::fromLatin1(stem),
        .hub = QStringLiteral("vk"),
        .title = title,
        .schema = vkSchema({{"account"}}, {{"website"}}),
        .columns = {C::copy(&S::shareLink, "search", 300), C::link(&S::account, "account", vkProfile), C::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", VkOrigin), Ex::time()},
        .batch = vkBatch("DEZE_VK_MESSAGE"),
        .source = CollectSource{QString::fromLatin1(originCmd), vkProfile},
        .cellTasks = vkMessage(),
    };
}

} // namespace

QList<CollectKind> vkKinds()
{
    QList<CollectKind> out;
    const CollectApi::Schema locationLink = vkSchema({{"location"}}, {{"website"}});
    out << CollectKind{
        .code = QStringLiteral("vk_user_search"),
        .stem = QStringLiteral("VkUserSearch"),
        .hub = QStringLiteral("vk"),
        .title = &S::findVkAccount,
        .schema = locationLink,
        .columns = {C::copy(&S::keyword, "search", 200),
                    C::withCopy(C::link(&S::userName, "location", vkProfile), "location", nullptr,
                                CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::userName, "location"),
                          Ex::link(&S::targetHome, "website", VkOrigin), Ex::time()},
        .batch = vkBatch("DEZE_VK_MESSAGE"),
        .source = CollectSource{QStringLiteral("VK_USER_SEARCH"), vkProfile},
    };
    out << vkPostUserKind("vk_comment_user", "VkCommentUser", &S::findAllPostMember, "VK_COMMENT_USER");
    out << vkPostUserKind("vk_thumb_user", "VkThumbUser", &S::findSuggMember, "VK_THUMB_USER");
    out << CollectKind{
        .code = QStringLiteral("vk_user_active"),
        .stem = QStringLiteral("VkUserActive"),
        .hub = QStringLiteral("vk"),
        .title = &S::avtiveFilter,
        .schema = locationLink,
        .columns = {C::copy(&S::socialHome, "search", 200),
                    C::withCopy(C::link(&S::activity, "location", vkProfile), "location", nullptr,
                                CopyToasts::AtOnceThenDone),
                    C::time()},
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::activity, "location"), Ex::time()},
        .batch = vkBatch("DEZE_VK_MESSENGER"),
        // The users whose activity was read are the leads: the batch screens take their home pages.
        .source = CollectSource{QStringLiteral("VK_USER_ACTIVE"), vkHome},
    };
    out << CollectKind{
        .code = QStringLiteral("vk_user_detect"),
        .stem = QStringLiteral("VkUserDetect"),
        .hub = QStringLiteral("vk"),
        .title = &S::sexUser,
        .schema = vkSchema({{"gender"}}, {{"ctype"}, {"age", VkInt}}),
        .columns = {C::copy(&S::socialHome, "search", 200), C::text(&S::gender, "gender"), C::number(&S::age, "age"),
                    C::text(&S::avatarType, "ctype"), C::time()},
        // The home page is written as the job was given it.
        .exportColumns = {Ex::text(&S::targetHome, "search"), Ex::text(&S::gender, "gender"),
                          Ex::decimal(&S::age, "age"), Ex::text(&S::avatarType, "ctype"), Ex::time()},
        .batch = vkBatch("DEZE_VK_MESSAGE"),
        .source = CollectSource{QStringLiteral("VK_USER_DETECT"), vkHome},
    };
    // The followers: its calls say "vk_follows", its routes "vk_follows_search".
    out << CollectKind{
        .code = QStringLiteral("vk_follows"),
        .stem = QStringLiteral("VkFollowsSearch"),
        .hub = QStringLiteral("vk"),
        .segment = QStringLiteral("vk_follows_search"),
        .title = &S::followsCollect,
        .schema = {{"id", VkInt}, {"uid", VkInt}, {"name"}, {"website"}, {"device_id", VkInt}, {"at", VkInt}, {"search"}},
        .columns = {C::text(&S::userPage, "search"), C::link(&S::account, "name", vkProfile, ColumnWidth::fixedAt(300)),
                    C::time()},
        .exportColumns = {Ex::text(&S::userPage, "search"), Ex::text(&S::account, "name"),
                          Ex::link(&S::targetHome, "website", VkOrigin), Ex::time()},
        .batch = vkBatch("DEZE_VK_MESSAGE"),
        .source = CollectSource{QStringLiteral("SEARCH_VK_FOLLOWS"), vkProfile},
        .jobName = QStringLiteral("SearchVkFollowsPage"),
        .listName = QStringLiteral("VkFollowsListPage"),
        .cellTasks = vkMessage(),
    };
    return out;
}

} // namespace Collect
