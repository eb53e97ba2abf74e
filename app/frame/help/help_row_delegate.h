// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

// One article row of the help centre: the title, a chevron at its end and a corner ribbon with the
// read mark; the selected row on a darker ground.
class HelpRowDelegate : public CardDelegateBase
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 50;

    explicit HelpRowDelegate(QObject *parent = nullptr);

protected:
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
