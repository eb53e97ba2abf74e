// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"

#include <QList>
#include <QRect>
#include <QStyledItemDelegate>

#include <functional>

// The controls of a batch job's card.
enum class JobControl { None, Delete, Sync, Tasks, CopyLinks, StartStop };

// Where a card's parts lie: the ring, the texts, the controls (right to left in the second line)
// and the start or stop button of an unfinished job.
struct JobCardLayout
{
    QRect ring;
    QRect name;
    QRect times;
    QRect counters;
    QList<QPair<JobControl, QRect>> controls;
    QRect startStop; // empty for a finished job

    static JobCardLayout of(const QRect &card, const TimerTaskModel &job, bool copyLinks);
    JobControl at(const QPoint &point) const;
};

// Paints one card per batch job and reports a press on one of its controls.
class JobCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int CardHeight = 96;

    explicit JobCardDelegate(bool copyLinks, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The job shown at an index of the list's model.
    static TimerTaskModel jobAt(const QModelIndex &index);

Q_SIGNALS:
    void pressed(JobControl control, qint64 jobId);

private:
    bool m_copyLinks;
};
