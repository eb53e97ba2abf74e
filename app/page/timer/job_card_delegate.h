// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/queue_task_model.h"

#include <QList>
#include <QRect>

#include <array>
#include <functional>

// The controls of a batch job's card.
enum class JobControl { None, Delete, Sync, Tasks, CopyLinks, StartStop };

// Where a card's parts lie: the ring, the texts, the controls (right to left in the second line)
// and the start or stop button of an unfinished job.
struct JobCardLayout
{
    QRect ring;
    QRect name;
    QRect times;   // the earliest start, " ~ " and the latest start
    QRect minTime; // within times: the earliest start
    QRect endTime; // within times: the latest start
    QRect counters;
    std::array<QRect, 3> chips; // success, failure, skipped; empty where the line has no room
    QList<QPair<JobControl, QRect>> controls;
    QRect startStop; // empty for a finished job

    static JobCardLayout of(const QRect &card, const TimerTaskModel &job, bool copyLinks);
    JobControl at(const QPoint &point) const;
};

// Paints one card per batch job and tells which control a click on a card hit.
class JobCardDelegate : public CardDelegate<TimerTaskModel>
{
    Q_OBJECT
public:
    static constexpr int CardHeight = 96;

    explicit JobCardDelegate(bool copyLinks, QObject *parent = nullptr);

    // The control of the job's card, drawn in row, under pos; None elsewhere.
    JobControl controlAt(const QRect &row, const TimerTaskModel &job, const QPoint &pos) const;
    // The tool tip of the part of the job's card, drawn in row, under pos; empty where none.
    QString tipAt(const QRect &row, const TimerTaskModel &job, const QPoint &pos) const;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const TimerTaskModel &job) const override;

private:
    bool m_copyLinks;
};
