// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

#include <QRect>
#include <QString>

#include <functional>

class QFont;
class SysTipPopup;

// Where the parts of a written result's card lie in its row: the card (the row less the gap under
// it), its text and its tick at the top right.
struct AiTextCardLayout
{
    static constexpr int Gap = 10;
    static constexpr int Tick = 20;

    QRect card;
    QRect text;
    QRect tick;

    static AiTextCardLayout of(const QRect &item);
    // The width the text wraps at in a row of that width.
    static int textWidth(int itemWidth);
    // The height of a row whose text takes textHeight.
    static int rowHeight(int textHeight);
};

// One written result as its card shows it.
struct AiTextCard
{
    int index = 0;
    QString text;
    bool ticked = true;
    friend bool operator==(const AiTextCard &, const AiTextCard &) = default;
};

// The results of a text run as painted cards, one under the other, no widget per result: the
// whole text, wrapped, and its tick. Resting on a text shows the tip "Copy"; a click on a text
// calls copy, on a tick toggle.
class AiTextResultList : public CardList<AiTextCard>
{
    Q_OBJECT
public:
    using Action = std::function<void(const AiTextCard &)>;

    AiTextResultList(Action copy, Action toggle, QWidget *parent = nullptr);

    // The card of row as laid out in the view's viewport; empty for a row that is not there.
    AiTextCardLayout cardAt(int row) const;
    // The tip over a text.
    SysTipPopup *tip() const { return m_tip; }

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    SysTipPopup *m_tip;
    Action m_copy;
    Action m_toggle;
};
