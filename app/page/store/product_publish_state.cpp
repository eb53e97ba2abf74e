// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_publish_state.h"

#include "api/task_api.h"
#include "generated/l10n.h"

#include <algorithm>

namespace {

const QString PublishCommand = QStringLiteral("DEZE_FACEBOOK_STORE_PUBLISH");
// The account's waiting publications, read again after its tasks, may come from a reading this
// many seconds old.
constexpr qint64 WaitingListAge = 3;

} // namespace

namespace PublishPlan {

qint64 intervalSeconds(const QString &text)
{
    bool ok = false;
    const qint64 minutes = text.trimmed().toLongLong(&ok);
    return (ok ? std::max<qint64>(minutes, 0) : 10) * 60;
}

QList<Call> calls(qint64 account, const QList<FbSkuModel> &products, qint64 interval, qint64 t0)
{
    QList<Call> out;
    for (qsizetype k = 0; k < products.size(); ++k) {
        const FbSkuModel &p = products.at(k);
        out << Call{account, QStringLiteral("{\"pid\":%1}").arg(p.id), QStringLiteral("上架产品:") + p.title,
                    t0 + qint64(k) * interval};
    }
    return out;
}

QCoro::Task<ApiResult> queue(QList<qint64> accounts, QList<FbSkuModel> products, qint64 interval,
                             std::function<qint64()> now)
{
    int added = 0;
    for (qint64 account : std::as_const(accounts)) {
        // The earlier accounts' calls have taken their time: this one starts from now.
        for (const Call &call : calls(account, products, interval, now())) {
            const ApiValue<qint64> answer = co_await TaskApi::apiDezeTaskQuickAddBrowser(
                call.account, call.config, PublishCommand, call.title, call.next);
            if (answer.ok)
                ++added;
        }
        TaskApi::apiDezeTaskFbProductPublishList(account, WaitingListAge);
    }
    co_return ApiResult{true, S::succAddTask(added)};
}

} // namespace PublishPlan
