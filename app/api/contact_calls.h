// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_calls.h"
#include "api/api_result.h"
#include "model/contact_model.h"

#include <QCoro/QCoroTask>
#include <QList>

// The contacts of the company's devices: a phone's address book and a browser device's WhatsApp
// contacts, listed 30 a page, added one by one or in bulk, changed, moved between categories and
// removed. None of these calls touches the boxes.
namespace ContactGroupApi {

// POST /robot_android_op/contact/group/<category>: the contacts (by id) join the category.
QCoro::Task<ApiResult> apiContactUpdateGroup(qint64 category, QList<qint64> contactIds);

} // namespace ContactGroupApi

namespace ContactApi {

// The page size of both contact lists.
inline constexpr qint64 ContactPageSize = 30;

// A phone's contacts; -1 lets every value of a filter pass.
QCoro::Task<ApiPage<ContactModel>> apiContactList(qint64 category, qint64 phoneId, qint64 page, qint64 whatsapp,
                                                  qint64 source, qint64 state);
inline constexpr Api::PostRecord<ContactModel> apiContactAdd{"/robot_android_op/contact/add"};
inline constexpr Api::PostRecord<ContactModel> apiContactMod{"/robot_android_op/contact/change"};
inline constexpr Api::PostIds apiContactDel{"/robot_android_op/contact/del"};
// Adds the contacts in one request; the value is how many the back-end added.
QCoro::Task<ApiValue<qint64>> apiContactsAdd(QList<ContactModel> contacts);

// A browser device's contacts.
QCoro::Task<ApiPage<ContactModel>> apiContactBrowserList(qint64 category, qint64 browserId, qint64 page);
QCoro::Task<ApiValue<qint64>> apiContactsBrowsersAdd(QList<ContactModel> contacts);
// POST /robot_browser_op/contact/del: removes browser devices' contacts for good.
inline constexpr Api::PostIds apiContactBrowserDel{"/robot_browser_op/contact/del"};

} // namespace ContactApi
