// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/country_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// The back-end's country lists.
namespace CountryPhoneApi {

// Puts every country into the box `country` under its id (countries the answer lacks stay), also
// when the answer comes from the cache. Callers pass 7,776,000 s: the list is fetched once a run.
QCoro::Task<ApiResult> apiAllCountry(qint64 cTime);
QCoro::Task<ApiValue<QList<CountryModel>>> apiAllProxyCountry();
QCoro::Task<ApiValue<QList<CountryModel>>> apiAllSmsCountry();
// The countries of the ids, in the back-end's order; an id may be none (sent as null).
QCoro::Task<ApiValue<QList<CountryModel>>> apiCountrys(QList<std::optional<qint64>> ids);

} // namespace CountryPhoneApi
