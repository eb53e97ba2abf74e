// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_warnings.h"
#include "kit/list/page_interface.h"
#include "kit/toast/call_then_toast.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ListActions {

// The delete of the ticked rows: nothing is asked while no row is ticked (the list says so), then
// the operator confirms; `remove(ids)` makes the call, its outcome told as CallToast::run tells
// it. The rows deleted go from the page shown at once; the pager keeps its counts until the next
// load. Nothing is touched once the screen has gone.
//
//     co_await ListActions::deleteTicked(this, m_list->state(), &WaLinkModel::id, &WaLinks::remove);
template<typename T, typename IdOf, typename Remove>
QCoro::Task<> deleteTicked(QWidget *screen, PageInterface<T> &rows, IdOf idOf, Remove remove,
                           CallToast::Options options = {})
{
    const std::optional<QList<T>> ticked = rows.getMutItem(screen);
    if (!ticked)
        co_return;
    QList<qint64> ids;
    for (const T &row : *ticked)
        ids << std::invoke(idOf, row);
    const QPointer<QWidget> self(screen);
    if (!co_await ListWarnings::confirmDeleteTicked(screen) || !self)
        co_return;
    const auto call = [remove, ids] { return std::invoke(remove, ids); };
    if (!co_await CallToast::run(screen, call, options))
        co_return;
    rows.removeShown([&ids, &idOf](const T &row) { return ids.contains(std::invoke(idOf, row)); });
}

} // namespace ListActions
