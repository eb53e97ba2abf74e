// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/wa_link_model.h"
#include "util/tables/dial_codes.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <variant>

// The entries of the account's shunt link: the numbers visitors of one public address are handed
// to. What the shunt screens do, without a window: the address, how an entry shows, the check of
// a typed entry and the calls. Each call keeps what it needs in its own frame.
namespace WaLinks {

// The shunt-link address: the web host, "/wa/" and the signed-in account's phone number.
QString address();
// The number of an entry as shown: "+", calling code and number, no blanks.
QString numberText(const WaLinkModel &entry);
// The two-letter code of the first country (largest calling code first) whose calling code begins
// the entry's; empty when none does.
QString flagCountry(const WaLinkModel &entry);

// The picker's country of an entry's calling code; where a new entry starts (the country chosen
// at sign-in, else this computer's region, else the first of the list). An unknown code starts
// where a new entry does.
DialCountry countryOf(const std::optional<WaLinkModel> &entry);

// What the form typed.
struct Typed
{
    QString number;
    QString greet;
    std::optional<QString> count; // none on the creation form, which has no count
    QString dialCode;             // "+" and the calling code
};
// The entry to save (the id of the entry changed, 0 for a new one), or the warning to show:
// number and greeting are required, a number with letters, dashes or blanks inside is refused
// (never sent as 0), and so is a count that is no whole number (an empty one is 0).
std::variant<WaLinkModel, QString> entryOf(const std::optional<WaLinkModel> &changed, const Typed &typed);

QCoro::Task<PageAnswer<WaLinkModel>> fetch(int page, int cacheAge);
// Adds the entry, or changes the one it was made from.
QCoro::Task<ApiResult> save(WaLinkModel entry, bool adding);
QCoro::Task<ApiResult> resetCount();
QCoro::Task<ApiResult> remove(QList<qint64> ids);

} // namespace WaLinks
