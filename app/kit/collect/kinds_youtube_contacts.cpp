// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The YouTube kinds that gather people and their contacts: the users commenting under videos,
// the links and contacts on users' homepages, and the bloggers found by keyword with their links.
// A homepage given as a path is completed with the YouTube origin; the bloggers' addresses are
// used as found. Links open only as web addresses.

namespace Collect {

namespace {

constexpr CollectApi::FieldType YoutubeContactInt = CollectApi::FieldType::Int;

// "Links" is the same in every language.
QString youtubeContactLinksHeading()
{
    return QStringLiteral("Links");
}

// The links found on the page: a strip 400 wide of their names, in a column 420 wide.
Column<CollectRow> youtubeContactLinksColumn()
{
    return Cells::linkChips(&youtubeContactLinksHeading, "links", 400, 420);
}

} // namespace

QList<CollectKind> youtubeContactKinds()
{
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("youtube_comment_user"),
        .stem = QStringLiteral("YoutubeCommentUser"),
        .hub = QStringLiteral("youtube"),
        .title = &S::findAllPostMember,
        .schema = {{"id", YoutubeContactInt}, {"uid", YoutubeContactInt}, {"account"}, {"device_id", YoutubeContactInt},
                   {"at", YoutubeContactInt}, {"search"}, {"website"}},
        .columns = {Cells::copy(&S::shareLink, "search", 300),
                    Cells::link(&S::account, "account",
                                [](const CollectRow &row) { return completed(YoutubeOrigin, row.text("website")); }),
                    Cells::time()},
        .exportColumns = {Ex::text(&S::shareLink, "search"), Ex::text(&S::account, "account"),
                          Ex::link(&S::targetHome, "website", YoutubeOrigin), Ex::time()},
        .exportIconOnly = true,
    };
    out << CollectKind{
        .code = QStringLiteral("youtube_user_link"),
        .stem = QStringLiteral("YoutubeUserLink"),
        .hub = QStringLiteral("youtube"),
        .title = &S::userLinkText,
        .schema = {{"id", YoutubeContactInt},
                   {"uid", YoutubeContactInt},
                   {"links"},
                   {"email"},
                   {"phone"},
                   {"device_id", YoutubeContactInt},
                   {"at", YoutubeContactInt},
                   {"search"}},
        .columns = {Cells::completedLink(&S::keyword, "search", YoutubeOrigin, ColumnWidth::fixedAt(230)),
                    youtubeContactLinksColumn(), Cells::text(&S::phone, "phone", 200),
                    Cells::text(&S::email, "email", 200), Cells::time()},
        .exportColumns =
            [] {
                QList<ExportColumn> columns{Ex::text(&S::keyword, "search"), Ex::text(&S::phone, "phone"),
                                            Ex::text(&S::email, "email")};
                columns += Ex::sixLinks("links");
                columns << Ex::time();
                return columns;
            }(),
        .exportTabLabel = &S::export_,
        .exportIconOnly = true,
        .idWidth = 100,
    };
    out << CollectKind{
        .code = QStringLiteral("youtube_account"),
        .stem = QStringLiteral("YoutubeAccountSearch"),
        .hub = QStringLiteral("youtube"),
        .segment = QStringLiteral("youtube_account_search"),
        .title = &S::findYoutubeAccount,
        .schema = {{"id", YoutubeContactInt},
                   {"uid", YoutubeContactInt},
                   {"name"},
                   {"desc"},
                   {"phone"},
                   {"website"},
                   {"device_id", YoutubeContactInt},
                   {"at", YoutubeContactInt},
                   {"search"},
                   {"links"},
                   {"follows", YoutubeContactInt},
                   {"has_email", CollectApi::FieldType::Bool}},
        .columns = {Cells::text(&S::keyword, "search", 110),
                    Cells::link(
                        &S::account, "name", [](const CollectRow &row) { return row.text("website"); },
                        ColumnWidth::fixedAt(180)),
                    Cells::number(&S::follows, "follows", ColumnWidth::fixedAt(120)), youtubeContactLinksColumn(),
                    Cells::text(&S::phone, "phone", 250), Cells::checkMark(&S::email, "has_email", 100), Cells::time()},
        .exportColumns =
            [] {
                QList<ExportColumn> columns{Ex::text(&S::keyword, "search"),     Ex::text(&S::account, "name"),
                                            Ex::number(&S::follows, "follows"),  Ex::text(&S::phone, "phone"),
                                            Ex::text(&S::targetHome, "website"), Ex::flag(&S::email, "has_email")};
                columns += Ex::sixLinks("links");
                columns << Ex::time();
                return columns;
            }(),
        .exportTabLabel = &S::export_,
        .jobName = QStringLiteral("SearchYoutubeAccountPage"),
        .listName = QStringLiteral("YoutubeAccountListPage"),
        .exportIconOnly = true,
    };
    return out;
}

} // namespace Collect
