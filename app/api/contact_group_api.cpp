// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_group_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "model/record_json_text.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ContactGroupApi {

QCoro::Task<ApiPage<ContactGroupModel>> apiContactGroupList(qint64 sec)
{
    return Api::getPage<ContactGroupModel>(Api::path("/robot_android_op/contact_group/list", 1, 5000), sec);
}

QCoro::Task<ApiResult> apiContactGroupAdd(ContactGroupModel category)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/contact_group/add"),
                                      Record::toJsonText(category));
}

QCoro::Task<ApiResult> apiContactGroupDel(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/contact_group/del"), Api::idsBody(ids));
}

QCoro::Task<ApiResult> apiWaContactUpdateGroup(qint64 category, QList<qint64> contactIds)
{
    QJsonArray ids;
    for (qint64 id : contactIds)
        ids.append(id);
    const QJsonValue body(ids);
    co_return co_await Api::postPlain(Api::path("/bus/wa_contact/group", category), body);
}

} // namespace ContactGroupApi
