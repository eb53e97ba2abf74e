// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/fb_sku_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

// Putting products on sale: one queue task per account and product, each account's products one
// interval apart from its own first start.
namespace PublishPlan {

struct Call
{
    qint64 account = 0;
    QString config; // {"pid":<id>}
    QString title;  // "上架产品:" + the product's title
    qint64 next = 0;
};

// The interval field in minutes; text that is not a whole number is 10. Negative counts as 0.
qint64 intervalSeconds(const QString &text);
// One account's tasks, product by product, from its first start `t0` (seconds since the epoch).
QList<Call> calls(qint64 account, const QList<FbSkuModel> &products, qint64 intervalSeconds, qint64 t0);
// Queues account by account, each call waiting for the one before; an account's first start is
// read from `now` when its turn comes, and after its last task its queue is read again (an answer
// up to 3 s old will do).
// Answers how many were queued ("succAddTask"); the queue goes to its end whatever becomes of the
// screen that started it.
QCoro::Task<ApiResult> queue(QList<qint64> accounts, QList<FbSkuModel> products, qint64 intervalSeconds,
                             std::function<qint64()> now);

} // namespace PublishPlan
