// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/tiktok_chart_model.h"

#include <QRect>
#include <QStyledItemDelegate>

#include <functional>

// The parts of a video's card a click can hit.
enum class VideoCardPart {
    None,
    Open,
    Account
};

// Where a video card's parts lie: the address and its open button on the top row, the rule under
// them, the three boxes of figures and, in the first, the account's name as a link.
struct VideoCardLayout
{
    QRect card;
    QRect address;
    QRect open;
    int rule = 0; // the divider's y
    QRect boxes[3];
    QRect account; // the name's own width, where a click opens the profile

    static VideoCardLayout of(const QRect &row, const TiktokAccountVideoInfoModel &video);
    VideoCardPart at(const QPoint &point) const;
};

// Paints one card per video of the chosen day and tells which part a click hit.
class VideoCardDelegate : public CardDelegate<TiktokAccountVideoInfoModel>
{
    Q_OBJECT
public:
    static constexpr int CardHeight = 144;

    explicit VideoCardDelegate(QObject *parent = nullptr);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option,
                   const TiktokAccountVideoInfoModel &video) const override;
};

// The day column's entries as buttons: the chosen day filled, the others outlined.
class DayButtonDelegate : public QStyledItemDelegate
{
public:
    DayButtonDelegate(std::function<qint64()> chosen, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::function<qint64()> m_chosen;
};
