// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_cells.h"
#include "generated/l10n.h"

// The WhatsApp number checks of the browser devices: the features recognised behind each number,
// and whether a number is registered (it is when the robot found an avatar for it). The numbers
// come from the job's settings form; the rows carry the number looked up in `search`.

namespace Collect {

namespace {

constexpr CollectApi::FieldType WhatsappNumberInt = CollectApi::FieldType::Int;

bool whatsappNumberRegistered(const CollectRow &row)
{
    return !row.text("avatar").isEmpty();
}

QString whatsappNumberRegTitle()
{
    return S::regQuery(QString());
}

} // namespace

QList<CollectKind> whatsappNumberKinds()
{
    QList<CollectKind> out;
    out << CollectKind{
        .code = QStringLiteral("whatsapp_user_detect"),
        .stem = QStringLiteral("WhatsAppUserDetect"),
        .hub = QStringLiteral("whatsapp"),
        .title = &S::sexUser,
        .schema = {{"id", WhatsappNumberInt}, {"uid", WhatsappNumberInt}, {"gender"}, {"device_id", WhatsappNumberInt},
                   {"at", WhatsappNumberInt}, {"search"}, {"ctype"}, {"age", WhatsappNumberInt}},
        .columns = {Cells::copy(&S::socialHome, "search", 200), Cells::text(&S::gender, "gender"),
                    Cells::number(&S::age, "age"), Cells::text(&S::avatarType, "ctype"), Cells::time()},
        .exportColumns = {Ex::text(&S::phone, "search"), Ex::text(&S::gender, "gender"), Ex::decimal(&S::age, "age"),
                          Ex::text(&S::avatarType, "ctype"), Ex::time()},
    };
    out << CollectKind{
        .code = QStringLiteral("whatsapp_user_reg"),
        .stem = QStringLiteral("WhatsAppUserReg"),
        .hub = QStringLiteral("whatsapp"),
        .title = &whatsappNumberRegTitle,
        .schema = {{"id", WhatsappNumberInt}, {"uid", WhatsappNumberInt}, {"search"}, {"device_id", WhatsappNumberInt},
                   {"at", WhatsappNumberInt}, {"avatar"}},
        .columns = {Cells::copy(&S::phone, "search", 200), Cells::yesNo(&S::reg, &whatsappNumberRegistered, 120),
                    Cells::withCopy(Cells::link(&S::avatar, "avatar",
                                                [](const CollectRow &row) { return row.text("avatar"); }),
                                    "avatar", nullptr, CopyToasts::AtOnceThenDone),
                    Cells::time()},
        .exportColumns = {Ex::text(&S::phone, "search"),
                          ExportColumn{&S::reg, [](const CollectRow &row) { return QVariant(whatsappNumberRegistered(row)); }},
                          Ex::text(&S::avatar, "avatar"), Ex::time()},
    };
    return out;
}

} // namespace Collect
