// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The web kinds of the browser devices: the check of WhatsApp group invitation links and the
// Shopee store links found by product keyword, which hand no rows to the batch screens; and the
// YouTube video links, by keyword or from bloggers' homepages. No cell of theirs opens a link:
// the links are copied.

namespace Collect {

namespace {

constexpr CollectApi::FieldType WebInt = CollectApi::FieldType::Int;

} // namespace

QList<CollectKind> webKinds()
{
    QList<CollectKind> out;
    // Its calls say "whatsapp_group_valid", its routes "whatsapp_group_invalid".
    out << CollectKind{
        .code = QStringLiteral("whatsapp_group_valid"),
        .stem = QStringLiteral("WhatsappGroupInvalid"),
        .hub = QStringLiteral("browser"),
        .segment = QStringLiteral("whatsapp_group_invalid"),
        .title = &S::wgrou,
        .schema =
            {{"id", WebInt}, {"uid", WebInt}, {"name"}, {"device_id", WebInt}, {"at", WebInt}, {"desc"}, {"website"}},
        .columns = {Cells::copy(&S::wsLink, "website", 400), Cells::cut(&S::name, "name", ColumnWidth::stretch()),
                    Cells::time()},
        .exportColumns = {Ex::text(&S::wsLink, "website"), Ex::text(&S::name, "name"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("shopee_store_link"),
        .stem = QStringLiteral("ShopeeStoreLink"),
        .hub = QStringLiteral("browser"),
        .title = &S::shopeeStoreFind,
        .schema = {{"id", WebInt}, {"uid", WebInt}, {"search"}, {"device_id", WebInt}, {"at", WebInt}, {"website"}},
        .columns = {Cells::cut(&S::keyword, "search", 180), Cells::copy(&S::shareLink, "website"), Cells::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::shareLink, "website"), Ex::time()},
    };
    // The same store links found by a phone (or the company queue, id 0); its job and list screens
    // are named apart from the browser kind's.
    CollectKind phone = out.last();
    phone.code = QStringLiteral("android_shopee_store_link");
    phone.stem = QStringLiteral("AndroidShopeeStoreLink");
    phone.isAndroid = true;
    phone.hubKey = QStringLiteral("b_android");
    phone.shellName = QStringLiteral("AndroidShopeeStoreLinkPage");
    phone.jobName = QStringLiteral("AndroidShopeeStoreLinkJobPage");
    phone.listName = QStringLiteral("AndroidShopeeStoreLinkListPage");
    out << phone;
    return out;
}

QList<CollectKind> youtubeKinds()
{
    // The list shows a link as stored and copies it completed; the workbook has it completed.
    const auto videoLink = [] {
        return Cells::copyAs(&S::shareLink, "website",
                             [](const CollectRow &row) { return completed(YoutubeOrigin, row.text("website")); });
    };
    const CollectApi::Schema schema = {{"id", WebInt}, {"uid", WebInt}, {"search"}, {"device_id", WebInt}, {"at", WebInt},
                                       {"website"}};
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("youtube_video_link"),
        .stem = QStringLiteral("YoutubeVideoLink"),
        .hub = QStringLiteral("youtube"),
        .title = &S::keyLink,
        .schema = schema,
        .columns = {Cells::cut(&S::keyword, "search", 180), videoLink(), Cells::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::link(&S::shareLink, "website", YoutubeOrigin),
                          Ex::time()},
        .batch = {{BatchButton::Message, QStringLiteral("DEZE_YOUTUBE_MESSAGE")},
                  {BatchButton::Comment, QStringLiteral("DEZE_YOUTUBE_HOME_COMMENT"), &S::userTrace2,
                   &S::userTraceDesc2}},
        // The batch screens work on the videos found.
        .source = CollectSource{QStringLiteral("YOUTUBE_VIDEO_LINK"),
                                [](const CollectRow &row) { return completed(YoutubeOrigin, row.text("website")); }},
    };
    // The video posts list the same members; no batch screen works on them.
    CollectKind posts = out.last();
    posts.code = QStringLiteral("youtube_video_posts");
    posts.stem = QStringLiteral("YoutubeVideoPosts");
    posts.batch = {};
    posts.source = std::nullopt;
    out << posts;
    return out;
}

} // namespace Collect
