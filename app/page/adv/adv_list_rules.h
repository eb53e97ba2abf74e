// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "kit/toast/call_then_toast.h"

#include <QCoro/QCoroTask>

#include <functional>

// What the ad module's lists do alike.
namespace AdvLists {

using Remove = std::function<QCoro::Task<ApiResult>(QList<qint64> ids)>;

// Deletes the ticked rows at once, without a question: under the loading overlay, then the
// back-end's message. Deleted rows leave the page shown; the total stays until the next load.
template<Selectable T>
QCoro::Task<> deleteTicked(PageInterface<T> &state, QWidget *screen, Remove remove)
{
    const std::optional<QList<T>> ticked = state.getMutItem(screen);
    if (!ticked)
        co_return;
    const QList<qint64> ids = ListRows::ids(*ticked);
    const auto call = [remove, ids] { return remove(ids); };
    if (!co_await CallToast::run(screen, call))
        co_return;
    state.removeShown([&](const T &row) { return row.selected && ids.contains(row.id); });
}

} // namespace AdvLists
