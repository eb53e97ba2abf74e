// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QList>

#include <QCoro/QCoroTask>

// The calls that change a device's contacts: their category and their removal.
namespace ContactGroupApi {

// POST /robot_android_op/contact/group/<category>: the contacts (by id) join the category.
QCoro::Task<ApiResult> apiContactUpdateGroup(qint64 category, QList<qint64> contactIds);

} // namespace ContactGroupApi

namespace ContactApi {

// POST /robot_browser_op/contact/del: removes browser devices' contacts for good.
QCoro::Task<ApiResult> apiContactBrowserDel(QList<qint64> contactIds);

} // namespace ContactApi
