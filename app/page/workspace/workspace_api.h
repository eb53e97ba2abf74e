// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QList>

#include <QCoro/QCoroTask>

// The back-end calls of the inbox's panels and batch bar that no other screen makes.
namespace WorkspaceApi {

// POST /robot_android_op/contact/group/<category>: the contacts (by id) join the category.
QCoro::Task<ApiResult> apiContactUpdateGroup(qint64 category, QList<qint64> contactIds);
// POST /robot_browser_op/contact/del: removes browser devices' contacts for good.
QCoro::Task<ApiResult> apiContactBrowserDel(QList<qint64> contactIds);

} // namespace WorkspaceApi
