// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/contact_group_model.h"

#include <QCoro/QCoroTask>

// The company's contact categories.
namespace ContactGroupApi {

// GET /robot_android_op/contact_group/list/1/5000: every category of the company.
QCoro::Task<ApiPage<ContactGroupModel>> apiContactGroupList(qint64 sec = 2);
QCoro::Task<ApiResult> apiContactGroupAdd(ContactGroupModel category);
QCoro::Task<ApiResult> apiContactGroupDel(QList<qint64> ids);
// POST /bus/wa_contact/group/<category> with the Business API contact ids as a bare array.
QCoro::Task<ApiResult> apiWaContactUpdateGroup(qint64 category, QList<qint64> contactIds);

} // namespace ContactGroupApi
