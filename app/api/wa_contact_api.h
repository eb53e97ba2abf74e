// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_result.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>

// The contacts of the company's Business API sender numbers.
namespace ContactApi {

// GET /bus/wa_contact/list/<number id>/<category, -1 for all>/<page>/<num>.
QCoro::Task<ApiPage<WaContact>> apiWaContactList(qint64 numberId, qint64 page, qint64 gid = -1, qint64 num = 30,
                                                 qint64 sec = 0);
// POST /bus/wa_contact/add and /bus/wa_contact/change with the contact's JSON.
inline constexpr Api::PostRecord<WaContact> apiWaContactAdd{"/bus/wa_contact/add"};
inline constexpr Api::PostRecord<WaContact> apiWaContactMod{"/bus/wa_contact/change"};
// POST /bus/wa_contact/del with {"ids": [...]}.
inline constexpr Api::PostIds apiWaContactDel{"/bus/wa_contact/del"};

} // namespace ContactApi

namespace Sync {

// Pages of 500.
inline constexpr qint64 WaContactPage = 500;
inline constexpr qint64 WaContactMaxPages = 10000;

// Reads all contacts of the sender number, page by page until an empty page (at most 10,000
// pages); stores them in the box `waContact` and their ids, latest change first, under
// "waBusinessApiContacts:<number id>". A failed page stores nothing and gives its message.
QCoro::Task<ApiResult> syncAllWaContactByNumber(qint64 numberId, qint64 cTime);

} // namespace Sync
