// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/browser_model.h"
#include "util/text/clock.h"

// Paints the card of one WhatsApp account of the account column from its stored device: avatar
// with the WhatsApp or Business mark, nick (or a placeholder), where the device runs, and a status
// line with online, task automation, last start, proxy and its delay badge. Tells which part a
// click hit.
class HostCardDelegate : public CardDelegate<BrowserModel>
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 96;

    enum class Part {
        Card,
        Settings,
        Proxy,
        Badge
    };
    struct Geometry
    {
        QRect card, avatar, settings, proxy, badge;
    };
    static Geometry geometry(const QRect &row, const QString &badgeText);
    // The part of the device's card at rect under pos.
    static Part hit(const BrowserModel &device, const QRect &rect, const QPoint &pos);
    // The device's last start as the card writes it: local date and time with seconds, the year
    // left out for this year's dates, "--" when it never started.
    static QString lastStart(const BrowserModel &device, const Tools::Clock &clock = Tools::Clock::system());

    explicit HostCardDelegate(QObject *parent = nullptr);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &device) const override;
};
