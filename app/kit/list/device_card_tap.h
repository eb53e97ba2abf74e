// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "card_list.h"
#include "generated/l10n.h"
#include "kit/toast/device_delay.h"
#include "model/browser_model.h"

#include <QListView>
#include <QString>

#include <functional>

class QWidget;

namespace DeviceColumn {

// The taps on the browser devices' cards of a device column, by the part the delegate's `hit`
// (record, card rect, position) says a tap hit (its `Part` has Card, Settings, Proxy and Badge):
// the settings button and the proxy open the device's screens through `go` (the router's way
// there), the delay chip measures the delay again over `context`; a tap on the card itself is the
// column's own (`onCard`).
template<typename Hit>
void followTaps(CardList<BrowserModel> *cards, QWidget *context, Hit hit, std::function<void(const QString &)> go,
                std::function<void(qint64)> onCard)
{
    QObject::connect(cards, &CardListBase::tapped, context, [=](const QModelIndex &index, const QPoint &pos) {
        const BrowserModel *d = cards->recordAt(index);
        if (!d)
            return;
        const qint64 id = d->id;
        using Part = decltype(hit(*d, QRect(), QPoint()));
        switch (hit(*d, cards->view()->visualRect(index), pos)) {
        case Part::Settings:
            go(QStringLiteral("/browser/%1").arg(id));
            break;
        case Part::Proxy:
            go(QStringLiteral("/browser/%1/config").arg(id));
            break;
        case Part::Badge:
            DeviceOps::measureDelay(id, context);
            break;
        case Part::Card:
            onCard(id);
            break;
        }
    });
}

// The tip of a device card's settings button, proxy or delay chip (the rects `settings`, `proxy`
// and `badge` of its delegate's geometry) under `pos`; empty elsewhere.
template<typename Geometry>
QString partTip(const Geometry &g, const QPoint &pos)
{
    if (g.settings.contains(pos))
        return S::setting();
    if (g.proxy.contains(pos))
        return S::proxy();
    if (g.badge.contains(pos))
        return S::freshDelay();
    return {};
}

} // namespace DeviceColumn
