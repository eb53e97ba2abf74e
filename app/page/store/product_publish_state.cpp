// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_publish_state.h"

#include "api/task_api.h"
#include "generated/l10n.h"

#include <algorithm>

namespace {

const QString PublishCommand = QStringLiteral("DEZE_FACEBOOK_STORE_PUBLISH");

} // namespace

namespace PublishPlan {

qint64 intervalSeconds(const QString &text)
{
    bool ok = false;
    const qint64 minutes = text.trimmed().toLongLong(&ok);
    return (ok ? std::max<qint64>(minutes, 0) : 10) * 60;
}

QList<Call> calls(const QList<qint64> &accounts, const QList<FbSkuModel> &products, qint64 interval,
                  const std::function<qint64()> &now)
{
    QList<Call> out;
    for (qint64 account : accounts) {
        const qint64 t0 = now();
        for (qsizetype k = 0; k < products.size(); ++k) {
            const FbSkuModel &p = products.at(k);
            out << Call{account, QStringLiteral("{\"pid\":%1}").arg(p.id), QStringLiteral("上架产品:") + p.title,
                        t0 + qint64(k) * interval};
        }
    }
    return out;
}

QCoro::Task<ApiResult> queue(QList<Call> calls)
{
    int added = 0;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call &call = calls.at(i);
        const ApiValue<qint64> answer =
            co_await TaskApi::apiDezeTaskQuickAddBrowser(call.account, call.config, PublishCommand, call.title, call.next);
        if (answer.ok)
            ++added;
        if (i + 1 == calls.size() || calls.at(i + 1).account != call.account)
            TaskApi::apiDezeTaskFbProductPublishList(call.account, 0);
    }
    co_return ApiResult{true, S::succAddTask(added)};
}

} // namespace PublishPlan
