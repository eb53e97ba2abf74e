// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"

#include "generated/l10n.h"

// The web kinds of the browser devices: the check of WhatsApp group invitation links and the
// Shopee store links found by product keyword. Neither hands rows to the batch screens, and no
// cell of theirs opens a link: the links are copied.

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
        .title = &S::wgrou,
        .schema = {{"id", WebInt}, {"uid", WebInt}, {"name"}, {"device_id", WebInt}, {"at", WebInt}, {"desc"}, {"website"}},
        .columns = {Cells::copy(&S::wsLink, "website", 400), Cells::text(&S::name, "name"), Cells::time()},
        .exportColumns = {Ex::text(&S::wsLink, "website"), Ex::text(&S::name, "name"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("shopee_store_link"),
        .stem = QStringLiteral("ShopeeStoreLink"),
        .title = &S::shopeeStoreFind,
        .schema = {{"id", WebInt}, {"uid", WebInt}, {"search"}, {"device_id", WebInt}, {"at", WebInt}, {"website"}},
        .columns = {Cells::text(&S::keyword, "search", 180), Cells::copy(&S::shareLink, "website"), Cells::time()},
        .exportColumns = {Ex::text(&S::keyword, "search"), Ex::text(&S::shareLink, "website"), Ex::time()},
    };
    return out;
}

} // namespace Collect
