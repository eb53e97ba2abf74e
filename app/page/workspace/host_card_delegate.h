// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStyledItemDelegate>

// Paints the card of one WhatsApp account of the account column from its stored device: avatar
// with the WhatsApp or Business mark, nick (or a placeholder), where the device runs, and a status
// line with online, task automation, last start, proxy and its delay badge. Tells which part a
// click hit.
class HostCardDelegate : public QStyledItemDelegate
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
    static Part hit(qint64 device, const QRect &rect, const QPoint &pos);

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
