// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "demo_form.h"

#include "generated/l10n.h"

#include <QJsonArray>

namespace DemoForm {

namespace {

QString required(const QJsonValue &value)
{
    return value.toString().trimmed().isEmpty() ? S::mustInput() : QString();
}

} // namespace

QList<FieldSpec> fields()
{
    return {
        {.id = QStringLiteral("name"), .labelKey = &S::betchTaskName, .kind = FieldKind::Text, .check = required},
        {.id = QStringLiteral("message"),
         .labelKey = &S::messageContent,
         .kind = FieldKind::MultilineText,
         .def = QStringLiteral("Hello!")},
        {.id = QStringLiteral("perTimes"),
         .labelKey = &S::perTimes,
         .kind = FieldKind::Number,
         .def = 3,
         .min = 1,
         .max = 100},
        {.id = QStringLiteral("random"), .labelKey = &S::randomDeviceUuid, .kind = FieldKind::Switch, .def = true},
        {.id = QStringLiteral("speed"),
         .labelKey = &S::searchMatch,
         .kind = FieldKind::SingleChoice,
         .options = {{1, &S::qlevel1}, {2, &S::qlevel2}, {3, &S::qlevel3}},
         .def = 2},
        {.id = QStringLiteral("kinds"),
         .labelKey = &S::rtype,
         .kind = FieldKind::MultipleChoice,
         .options = {{QStringLiteral("text"), &S::text_},
                     {QStringLiteral("image"), &S::image},
                     {QStringLiteral("video"), &S::video}},
         .def = QJsonArray{QStringLiteral("text")},
         .check = [](const QJsonValue &v) { return v.toArray().isEmpty() ? S::pleaseSel() : QString(); }},
        {.id = QStringLiteral("startAt"), .labelKey = &S::sat, .kind = FieldKind::DateTime},
        {.id = QStringLiteral("window"),
         .labelKey = &S::during,
         .kind = FieldKind::TimeRange,
         .def = QJsonArray{QStringLiteral("09:00"), QStringLiteral("18:00")},
         .check =
             [](const QJsonValue &v) {
                 // "HH:mm" texts order as the times do.
                 const QJsonArray range = v.toArray();
                 return range.at(0).toString() < range.at(1).toString() ? QString() : S::duringErr();
             }},
        {.id = QStringLiteral("attachment"), .labelKey = &S::fileOption, .kind = FieldKind::File},
    };
}

} // namespace DemoForm
