// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/country_model.h"
#include "model/file_model.h"
#include "model/label_model.h"
#include "model/whatsapp_card_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// The kinds the pickers are opened with (kit/pick/picker_kinds.h).
namespace Selectors {
enum class CountryKind;
enum class LabelKind;
} // namespace Selectors

// What the selector family's pickers read from the back-end, without a window: each answers one
// load of a picker whatever became of the picker meanwhile, and keeps nothing.
namespace SelectorQueries {

// The countries a service offers: the proxy service's for ProxyCountry, the SMS service's for
// SmsCountry. (The box's own countries, Country, are never read here.)
QCoro::Task<ApiValue<QList<CountryModel>>> serviceCountries(Selectors::CountryKind kind);
// Every label of the kind, the file tags read as labels.
QCoro::Task<ApiPage<LabelModel>> labels(Selectors::LabelKind kind);
// A page of the company's business cards.
QCoro::Task<ApiPage<WhatsappCardModel>> cards(int page, int pageSize);
// A page of the resource library: by storage, file tag (-1: all), kind and extensions.
QCoro::Task<ApiPage<FileModel>> documents(qint64 storage, qint64 tag, qint64 kind, int page, int pageSize,
                                          QString exts);
// A page (50) of the company's message templates.
QCoro::Task<ApiPage<WsMessageTemplateModel>> templates(int page);

} // namespace SelectorQueries
