// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_calls.h"

#include "api/api_calls.h"
#include "api/api_path.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QJsonArray array(const QList<qint64> &ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(id);
    return out;
}

} // namespace

namespace ContactGroupApi {

QCoro::Task<ApiResult> apiContactUpdateGroup(qint64 category, QList<qint64> contactIds)
{
    const QJsonValue body(array(contactIds));
    co_return co_await Api::postPlain(Api::path("/robot_android_op/contact/group", category), body);
}

} // namespace ContactGroupApi

namespace ContactApi {

QCoro::Task<ApiResult> apiContactBrowserDel(QList<qint64> contactIds)
{
    const QJsonValue body(QJsonObject{{QStringLiteral("ids"), array(contactIds)}});
    co_return co_await Api::postPlain(QStringLiteral("/robot_browser_op/contact/del"), body);
}

} // namespace ContactApi
