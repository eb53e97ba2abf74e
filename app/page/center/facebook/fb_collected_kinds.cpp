// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_ext_jobs.h"
#include "api/bus_api_facebook.h"
#include "fb_collected_page.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/collect/collect_cells.h"
#include "kit/list/sys_table_model.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "model/browser_model.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

// The kinds of the collected Facebook lists: a row each of what differs.
namespace {

using Act = FbCollectedKind::Act;
using Fetch = FbCollectedKind::Fetch;
using Row = CollectRow;
namespace Ex = Collect::Ex;

constexpr int DevicePageRows = 50000; // a device's rows are one page
// The widths of the lists of one device; the company-wide lists keep narrower ones, so that their
// extra Device column fits beside the rest.
constexpr int DeviceListAvatar = 100;
constexpr int CompanyAvatarSide = 30; // the round picture of a company-wide list's row
constexpr int DeviceAvatarSide = 32;
constexpr int DeviceListDevice = 150;
constexpr int DeviceListPageId = 160;
constexpr int DeviceListTime = 180;
// The group exports read answers stored up to 20 minutes ago; the enquiries' always ask afresh.
constexpr qint64 GroupExportSec = 1200;

const QString &origin()
{
    return Collect::FacebookOrigin;
}

template<typename R>
ApiPage<Row> rowsOf(bool ok, const QString &msg, const QList<R> &records, qint64 total)
{
    ApiPage<Row> out{ok, msg, total, {}};
    out.list.reserve(records.size());
    for (const R &record : records)
        out.list << Row{{}, Record::toJson(record)};
    return out;
}

template<typename R>
QCoro::Task<ApiPage<Row>> page(QCoro::Task<ApiPage<R>> call)
{
    const ApiPage<R> got = co_await std::move(call);
    co_return rowsOf(got.ok, got.msg, got.list, got.total);
}

// A device's whole list as one page.
template<typename R>
QCoro::Task<ApiPage<Row>> whole(QCoro::Task<ApiValue<QList<R>>> call)
{
    const ApiValue<QList<R>> got = co_await std::move(call);
    co_return rowsOf(got.ok, got.msg, got.value, got.value.size());
}

Column<Row> idColumn(int width = Cols::IdWidth)
{
    return Cols::id<Row>([](const Row &r) { return r.id(); }, width);
}

Column<Row> textColumn(MessageText label, const char *key, int width = 0)
{
    return Collect::Cells::text(label, key, width > 0 ? ColumnWidth::fixedAt(width) : ColumnWidth::stretch());
}

// The name of the device the row came from, as a button to the device's page. A device that is
// not stored shows an empty button that still leads there.
Column<Row> deviceColumn(int width = 110)
{
    const char *key = "device_id";
    Column<Row> column{.label = &S::device,
                       .value =
                           [key](const Row &r) {
                               const std::optional<BrowserModel> device = Boxes::browsers().find(r.integer(key));
                               return QVariant(device ? device->name : QString());
                           },
                       .kind = CellKind::Link,
                       .width = ColumnWidth::fixedAt(width)};
    column.open = [key](const Row &r) { Navigation::go(QStringLiteral("/browser/%1").arg(r.integer(key))); };
    return column;
}

// A link mark that opens the address the row makes (only an http or https address opens).
Column<Row> linkMark(MessageText label, std::function<QString(const Row &)> address, int width = 100)
{
    Column<Row> column{.label = label,
                       .value = [](const Row &) { return QVariant(QString()); },
                       .kind = CellKind::Link,
                       .width = ColumnWidth::fixedAt(width)};
    column.look = [address](const Row &r, int role) -> QVariant {
        if (role == Qt::ToolTipRole)
            return address(r);
        if (role == Qt::DecorationRole)
            return Icons::faIcon(Icons::Fa::Link, 14, Theme::Primary);
        return {};
    };
    column.open = [address](const Row &r) { Collect::openCollected(address(r)); };
    return column;
}

// A text that is a button opening an address.
Column<Row> linkText(MessageText label, const char *key, std::function<QString(const Row &)> address, int width = 0)
{
    return Collect::Cells::link(label, key, std::move(address),
                                width > 0 ? ColumnWidth::fixedAt(width) : ColumnWidth::stretch());
}

// The round picture of the row's `avatar` address, centred; a group mark while there is none.
Column<Row> avatarColumn(int width = 60, int side = CompanyAvatarSide)
{
    Column<Row> column{.label = &S::avatar,
                       .value = [](const Row &r) { return QVariant(r.text("avatar")); },
                       .kind = CellKind::Icon,
                       .width = ColumnWidth::fixedAt(width)};
    column.look = [side](const Row &r, int role) -> QVariant {
        if (role != SysTableModel::PictureRole)
            return {};
        CellPicture picture;
        picture.round = true;
        picture.mark = Icons::Fa::Users;
        picture.box = QSize(side, side);
        picture.pixmap = AvatarPictures::instance().picture(r.text("avatar"));
        picture.state = picture.pixmap.isNull() ? CellPicture::State::Busy : CellPicture::State::Shown;
        return QVariant::fromValue(picture);
    };
    return column;
}

// The column with a copy button at its right that copies what `text` makes of the row.
Column<Row> withCopyButton(Column<Row> column, std::function<QString(const Row &)> text)
{
    column.copy = Column<Row>::Copy{.text = std::move(text)};
    return column;
}

Column<Row> timeColumn(const char *key = "at", int width = 170)
{
    return {.label = &S::createAt,
            .value = [key](const Row &r) { return QVariant(r.integer(key)); },
            .kind = CellKind::Time,
            .width = ColumnWidth::fixedAt(width)};
}

QString groupLink(const Row &r)
{
    return origin() + QStringLiteral("/groups/") + r.text("group_id");
}
QString chatLink(const Row &r)
{
    return Collect::completed(origin(), r.text("url"));
}
QString pageLink(const Row &r)
{
    return origin() + QStringLiteral("/profile.php?id=") + r.text("page_id");
}
QString homeLink(const Row &r)
{
    return r.text("home");
}

Column<Row> pageIdColumn(int width = 130)
{
    Column<Row> column = Collect::Cells::copy([] { return QStringLiteral("PAGE ID"); }, "page_id", width);
    return column;
}

Column<Row> groupLinkColumn()
{
    return linkMark(&S::groupLink, groupLink);
}

Collect::ExportColumn exportText(MessageText header, const char *key)
{
    return Ex::text(header, key);
}

Collect::ExportColumn exportAddress(MessageText header, std::function<QString(const Row &)> address)
{
    return {header, [address](const Row &r) { return QVariant(address(r)); }};
}

QList<Collect::ExportColumn> groupExport()
{
    return {exportText(&S::name, "name"), exportText(&S::label, "tag"), exportAddress(&S::groupLink, groupLink),
            Ex::time()};
}

FbCollectedKind companyWide(QString screen, MessageText title, Fetch fetch, QList<Column<Row>> columns)
{
    FbCollectedKind kind;
    kind.screen = std::move(screen);
    kind.title = title;
    kind.fetch = std::move(fetch);
    kind.columns = std::move(columns);
    kind.actions = {Act::Label, Act::Sync, Act::Refresh, Act::Delete};
    return kind;
}

FbCollectedKind ofDevice(QString screen, MessageText title, Fetch fetch, QList<Column<Row>> columns, QString command,
                         QString taskTitle, QString manageAll)
{
    FbCollectedKind kind;
    kind.screen = std::move(screen);
    kind.title = title;
    kind.pageSize = DevicePageRows;
    kind.fetch = std::move(fetch);
    kind.columns = std::move(columns);
    kind.actions = {Act::ManageAll, Act::Label, Act::Sync, Act::Refresh, Act::Delete};
    kind.syncCommand = std::move(command);
    kind.syncTitle = std::move(taskTitle);
    kind.manageAll = std::move(manageAll);
    return kind;
}

} // namespace

FbCollectedKind FbCollectedKind::allGroups()
{
    FbCollectedKind kind = companyWide(
        QStringLiteral("BrowserFacebookAllGroupPage"), &S::facebookGroupManager,
        [](qint64, qint64 p, qint64 rows, qint64 sec) { return page(BusApi::apiFacebookGroup(rows, p, sec)); },
        {idColumn(), deviceColumn(), avatarColumn(), textColumn(&S::name, "name"), textColumn(&S::label, "tag"),
         groupLinkColumn(), timeColumn()});
    kind.actions.prepend(Act::Export);
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookGroupDel(ids); };
    kind.syncAll = [] { return BrowserExt::syncAllFBGroup(); };
    kind.exportSpec = Export{.source = Export::Pages,
                             .proposed = QStringLiteral("group.xlsx"),
                             .columns = groupExport(),
                             .sec = GroupExportSec};
    return kind;
}

FbCollectedKind FbCollectedKind::allGroupChats()
{
    FbCollectedKind kind = companyWide(
        QStringLiteral("BrowserFacebookAllGroupChatPage"), &S::facebookGroupChatManager,
        [](qint64, qint64 p, qint64, qint64 sec) { return page(BusApi::apiFacebookGroupChat(p, sec)); },
        {idColumn(), deviceColumn(), textColumn(&S::name, "name"), textColumn(&S::group, "group_name"),
         textColumn(&S::label, "tag"), linkMark(&S::url, chatLink), timeColumn()});
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookChatTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookGroupChatDel(ids); };
    kind.syncAll = [] { return BrowserExt::syncAllFBGroupChat(); };
    return kind;
}

FbCollectedKind FbCollectedKind::allPages()
{
    FbCollectedKind kind = companyWide(
        QStringLiteral("BrowserFacebookAllPagePage"), &S::facebookPageManager,
        [](qint64, qint64 p, qint64, qint64 sec) { return page(BusApi::apiFacebookPage(p, sec)); },
        // Its eight columns fit the least window beside the centre's menu: a narrower id and time.
        {idColumn(60), deviceColumn(), avatarColumn(), textColumn(&S::name, "name"), textColumn(&S::label, "tag"),
         pageIdColumn(), linkMark(&S::pageLink, pageLink, 110), timeColumn("at", 150)});
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookPageTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookPageDel(ids); };
    kind.syncAll = [] { return BrowserExt::syncAllFBPage(); };
    return kind;
}

FbCollectedKind FbCollectedKind::allFriends()
{
    FbCollectedKind kind = companyWide(
        QStringLiteral("BrowserFacebookAllFriendPage"), &S::facebookFriendManager,
        [](qint64, qint64 p, qint64, qint64) { return page(BusApi::apiFacebookAllFriendPage(p)); },
        {idColumn(), deviceColumn(), textColumn(&S::name, "name"), textColumn(&S::label, "tag"),
         linkMark(&S::targetHome, homeLink, 180), timeColumn()});
    kind.pageSize = 300;
    kind.openSec = kind.refreshSec = kind.pageSec = 0;
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookFriendTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookFriendDel(ids); };
    kind.syncAll = [] { return BrowserExt::syncAllFBFriend(); };
    return kind;
}

FbCollectedKind FbCollectedKind::groups()
{
    FbCollectedKind kind = ofDevice(
        QStringLiteral("BrowserFacebookGroupPage"), &S::facebookGroup2,
        [](qint64 device, qint64, qint64, qint64 sec) { return whole(BusApi::apiFacebookGroups(device, sec)); },
        {idColumn(), avatarColumn(DeviceListAvatar, DeviceAvatarSide), textColumn(&S::name, "name"),
         textColumn(&S::label, "tag"), groupLinkColumn(), timeColumn("at", DeviceListTime)},
        QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP"), QStringLiteral("同步FB小组信息"),
        QStringLiteral("/center/fbgroup"));
    kind.actions.prepend(Act::Export);
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookGroupDel(ids); };
    kind.exportSpec = Export{.source = Export::Reload,
                             .proposed = QStringLiteral("group_%1.xlsx"),
                             .columns = groupExport(),
                             .sec = GroupExportSec};
    return kind;
}

FbCollectedKind FbCollectedKind::groupChats()
{
    FbCollectedKind kind = ofDevice(
        QStringLiteral("BrowserFacebookGroupChatPage"), &S::facebookGroupChat,
        [](qint64 device, qint64, qint64, qint64 sec) { return whole(BusApi::apiFacebookGroupsChat(device, sec)); },
        {idColumn(), deviceColumn(DeviceListDevice), textColumn(&S::name, "name"), textColumn(&S::group, "group_name"),
         textColumn(&S::label, "tag"), linkMark(&S::url, chatLink), timeColumn("at", DeviceListTime)},
        QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP_CHAT"), QStringLiteral("同步FB小组群聊信息"),
        QStringLiteral("/center/fbgroupchat"));
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookChatTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookGroupChatDel(ids); };
    return kind;
}

FbCollectedKind FbCollectedKind::pages()
{
    FbCollectedKind kind = ofDevice(
        QStringLiteral("BrowserFacebookPagePage"), &S::fbpage,
        [](qint64 device, qint64, qint64, qint64 sec) { return whole(BusApi::apiFacebookPages(device, sec)); },
        {idColumn(), avatarColumn(DeviceListAvatar, DeviceAvatarSide), textColumn(&S::name, "name"),
         textColumn(&S::label, "tag", 80), pageIdColumn(DeviceListPageId), linkMark(&S::pageLink, pageLink),
         timeColumn("at", DeviceListTime)},
        QStringLiteral("DEZE_FACEBOOK_SYNC_PAGE"), QStringLiteral("同步FB公共主页"), QStringLiteral("/center/fbpage"));
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookPageTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookPageDel(ids); };
    return kind;
}

FbCollectedKind FbCollectedKind::friends()
{
    FbCollectedKind kind = ofDevice(
        QStringLiteral("BrowserFacebookFriendsPage"), &S::facebookFriend,
        [](qint64 device, qint64, qint64, qint64 sec) { return whole(BusApi::apiFacebookFriends(device, sec)); },
        {idColumn(), textColumn(&S::name, "name"), textColumn(&S::label, "tag"),
         linkMark(&S::targetHome, homeLink, 180), timeColumn("at", DeviceListTime)},
        QStringLiteral("DEZE_FACEBOOK_SYNC_FRIEND"), QStringLiteral("同步FB好友信息"),
        QStringLiteral("/center/fbfriend"));
    kind.actions = {Act::ManageAll, Act::Label, Act::Sync, Act::Export, Act::Refresh, Act::Delete};
    kind.label = [](QList<qint64> ids, QString tag) { return BusApi::apiFacebookFriendTagChange(ids, tag); };
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookFriendDel(ids); };
    kind.exportSpec = Export{.source = Export::Shown,
                             .proposed = QStringLiteral("export_%1.xlsx"),
                             .columns = {exportText(&S::name, "name"), exportAddress(&S::targetHome, homeLink),
                                         exportText(&S::label, "tag"), Ex::time()}};
    return kind;
}

FbCollectedKind FbCollectedKind::posts()
{
    FbCollectedKind kind = ofDevice(
        QStringLiteral("BrowserFacebookPostPage"), &S::posts,
        [](qint64 device, qint64, qint64, qint64 sec) { return whole(BusApi::apiPosts(device, sec)); },
        {idColumn(), Collect::Cells::text(&S::lastPostTime, "caption"),
         withCopyButton(linkMark(
                            &S::shareLink, [](const Row &r) { return r.text("resource"); }, 250),
                        [](const Row &r) { return r.text("resource"); }),
         timeColumn("create_at", DeviceListTime)},
        QStringLiteral("DEZE_FACEBOOK_POST_SYNC"), QStringLiteral("同步近期帖子信息"), QString());
    kind.actions = {Act::Sync, Act::Refresh};
    return kind;
}

FbCollectedKind FbCollectedKind::marketplace()
{
    FbCollectedKind kind;
    kind.screen = QStringLiteral("BrowserFacebookMarketplacePage");
    kind.title = [] { return QStringLiteral("Marketplace"); };
    kind.fetch = [](qint64 device, qint64 p, qint64 rows, qint64 sec) {
        return page(BusApi::apiFacebookMarketplaceList(device, sec, p, rows));
    };
    kind.columns = {idColumn(),
                    linkText(
                        &S::talk, "talk_id",
                        [](const Row &r) {
                            return origin() + QStringLiteral("/messages/t/") + QString::number(r.integer("talk_id"));
                        },
                        120),
                    linkText(&S::product, "prodcut", [](const Row &r) { return r.text("link"); }),
                    linkText(
                        &S::userName, "username", [](const Row &r) { return r.text("user_home"); }, 130),
                    timeColumn("at", DeviceListTime)};
    kind.actions = {Act::Export, Act::Sync, Act::Refresh, Act::Delete};
    kind.remove = [](QList<qint64> ids) { return BusApi::apiFacebookMarketplaceDel(ids); };
    kind.syncCommand = QStringLiteral("DEZE_FACEBOOK_USER_MARKETING");
    kind.syncTitle = QStringLiteral("同步Marketplace咨询用户");
    kind.exportSpec = Export{
        .source = Export::Pages,
        .proposed = QStringLiteral("marketplace_user.xlsx"),
        .columns = {Ex::number([] { return QStringLiteral("ID"); }, "id"),
                    exportAddress(&S::talk,
                                  [](const Row &r) {
                                      return origin() + QStringLiteral("/messages/t/") + QString::number(r.integer("talk_id"));
                                  }),
                    exportText(&S::productName, "prodcut"), exportText(&S::productLink, "link"),
                    exportText(&S::userName, "username"), exportText(&S::userLink, "user_home"), Ex::time()}};
    return kind;
}
