// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"
#include "key_gen_box.h"
#include "map_points_box.h"
#include "util/tables/country_grid.h"

// The web and map searches of the browser devices: contacts found by Google or Yandex searches,
// and places found on Google or Yandex Maps. Their route pages can delete the device; their fifth
// tab is the search-query builder or the coordinate generator. None hands rows to the batch screens.

namespace Collect {

namespace {

constexpr CollectApi::FieldType SearchInt = CollectApi::FieldType::Int;
constexpr CollectApi::FieldType SearchBool = CollectApi::FieldType::Bool;

// What the web and the map searches share: a kind of the browser devices under its own route
// segment, an export tab of that name with the download icon alone, and the menu that deletes the
// device.
CollectKind searchKind(const char *code, const char *stem, const char *segment, MessageText title)
{
    CollectKind kind;
    kind.code = QString::fromLatin1(code);
    kind.stem = QString::fromLatin1(stem);
    kind.hub = QStringLiteral("browser");
    kind.segment = QString::fromLatin1(segment);
    kind.title = title;
    kind.exportTabLabel = &S::export_;
    kind.deleteDeviceMenu = true;
    kind.exportIconOnly = true;
    return kind;
}

CollectKind searchWebKind(const char *code, const char *stem, const char *segment, MessageText title)
{
    CollectKind kind = searchKind(code, stem, segment, title);
    kind.schema = {{"id", SearchInt}, {"uid", SearchInt}, {"title"}, {"desc"}, {"wa_group_link"}, {"phone"},
                   {"website"}, {"device_id", SearchInt}, {"at", SearchInt}, {"search"}, {"email"}, {"fb_link"},
                   {"ins_link"}, {"x_link"}};
    kind.columns = {Cells::text(&S::keyword, "search", 180),
                    // The name opens the result's website, only when it is a web address.
                    Cells::link(&S::name, "title", [](const CollectRow &row) { return row.text("website"); },
                                ColumnWidth::fixedAt(300)),
                    Cells::copy(&S::phone, "phone", 250), Cells::copy(&S::email, "email", 250),
                    Cells::copy(&S::wsLink, "wa_group_link", 400),
                    Cells::copy([] { return QStringLiteral("Facebook"); }, "fb_link", 400),
                    Cells::copy([] { return QStringLiteral("Instagram"); }, "ins_link", 400),
                    Cells::copy([] { return QStringLiteral("Twitter"); }, "x_link", 400), Cells::time()};
    kind.exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::title, "title"), Ex::text(&S::phone, "phone"),
                          Ex::text(&S::userPage, "website"), Ex::text(&S::email, "email"),
                          Ex::text(&S::wsLink, "wa_group_link"), Ex::fixed("facebook", "fb_link"),
                          Ex::fixed("Instagram", "ins_link"), Ex::fixed("Twitter", "x_link"), Ex::time()};
    kind.extraTabLabel = &S::genKeyword;
    kind.jobName = QStringLiteral("Search%1Page").arg(QString::fromLatin1(stem).chopped(12));
    kind.listName = QStringLiteral("%1ListPage").arg(QString::fromLatin1(stem).chopped(12));
    kind.freshTab = [](qint64, QWidget *) -> QWidget * { return new KeyGenBox; };
    return kind;
}

CollectKind searchMapKind(const char *code, const char *stem, const char *segment, const char *shortStem,
                          MessageText title, DeviceSegment pathSegment)
{
    CollectKind kind = searchKind(code, stem, segment, title);
    kind.schema = {{"id", SearchInt}, {"uid", SearchInt}, {"title"}, {"desc"}, {"location"}, {"phone"}, {"website"},
                   {"chat", SearchBool}, {"at", SearchInt}, {"search"}};
    kind.columns = {Cells::text(&S::keyword, "search", 120), Cells::copy(&S::phone, "phone", 160),
                    Cells::linkButton(&S::website, "website", &S::website, 110),
                    Cells::openOrCopy(&S::name, "title", "desc", 300), Cells::copy(&S::location, "location", 400),
                    Cells::time()};
    kind.exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::title, "title"),
                          Ex::text(&S::location, "location"), Ex::text(&S::phone, "phone"),
                          Ex::text(&S::userPage, "website"), Ex::time()};
    kind.extraTabLabel = &S::countryPosition;
    kind.jobName = QStringLiteral("Search%1Page").arg(QString::fromLatin1(stem).chopped(6));
    kind.listName = QStringLiteral("%1ListPage").arg(QString::fromLatin1(shortStem));
    kind.deviceSegment = pathSegment;
    kind.freshTab = [](qint64, QWidget *job) -> QWidget * { return new MapPointsBox(job); };
    // The country grid is read once a run, before the first map job is shown.
    kind.prepare = [] { CountryGrid::preload(); };
    return kind;
}

} // namespace

QList<CollectKind> searchKinds()
{
    QList<CollectKind> out;
    out << searchWebKind("google", "GoogleCommonSearch", "google_common_search",
                         [] { return QStringLiteral("Google Search"); });
    out << searchWebKind("yandex", "YandexCommonSearch", "yandex_common_search",
                         [] { return QStringLiteral("Yandex Search"); });
    out << searchMapKind("gmap", "GoogleMapDetail", "google_map_detail", "Gmap",
                         [] { return QStringLiteral("Google Map"); }, DeviceSegment::ForPhone);
    out << searchMapKind("ymap", "YandexMapDetail", "yandex_map_detail", "Ymap",
                         [] { return QStringLiteral("Yandex Map"); }, DeviceSegment::Browser);
    return out;
}

} // namespace Collect
