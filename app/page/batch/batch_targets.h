// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"
#include "kit/list/tick_set.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;
class QMenu;
template<typename T>
class CardList;

namespace Batch {
// A row of the list as drawn: the target and its tick.
struct OwnTargetRow
{
    OwnTarget target;
    bool ticked = false;
    bool operator==(const OwnTargetRow &o) const
    {
        return ticked == o.ticked && target.key == o.target.key && target.title == o.target.title
               && target.subtitle == o.target.subtitle && target.chip == o.target.chip && target.mark == o.target.mark
               && target.done == o.target.done && target.labelChip == o.target.labelChip
               && target.trailing == o.target.trailing && target.accountName == o.target.accountName
               && target.accountAvatar == o.target.accountAvatar && target.avatar == o.target.avatar
               && target.flagNumber == o.target.flagNumber;
    }
};
} // namespace Batch

// The right column of a screen whose targets carry their accounts (contacts, friends, groups,
// group chats): a header with the ticked count, the row's header controls (tag menu, two-segment
// control, clear and "not done" buttons, the refresh action) and the select-all box; the painted
// list of targets, each ticked by a click; the multi-select filter under it. Every change of the
// segment or of a list filter loads the list again; of loads that overlap, the one asked last
// decides. A device-set filter is only told (filterChosen).
class BatchTargetList : public QWidget
{
    Q_OBJECT
public:
    BatchTargetList(const Batch::OwnTargetList &list, bool selectAll, qint64 platform = 0, QWidget *parent = nullptr);

    const QList<Batch::OwnTarget> &targets() const { return m_targets; }
    const QSet<QString> &ticked() const { return m_ticked.ids(); }
    // The ticked targets in list order.
    QList<Batch::OwnTarget> picked() const;
    bool selectAll() const { return m_ticked.all(); }
    const QString &mode() const { return m_mode; }
    const QList<qint64> &filter() const { return m_filter; }
    bool loaded() const { return m_loads > 0; }

    // The tag menu's entries (the distinct chips in list order) and the chosen one, empty for none.
    QStringList tags() const;
    const QString &tag() const { return m_tag; }

    void setTicked(const QString &key, bool on);
    void setSelectAll(bool on);
    // A tag menu choice: exactly the targets of that chip ticked; empty ("Cancel") unticks all.
    void chooseTag(const QString &tag);
    void clearTicks();
    void tickUndone();
    QCoro::Task<> chooseMode(QString mode);
    QCoro::Task<> chooseFilter(QList<qint64> ids);
    // The list with answers at most cacheAge seconds old; fresh: the refresh action asks.
    QCoro::Task<> load(qint64 cacheAge = 3600, bool fresh = false);
    // The refresh action: the list afresh (under the loading overlay, its outcome told, where the
    // row says so).
    QCoro::Task<> refresh();

Q_SIGNALS:
    void changed();
    void filterChosen(const QList<qint64> &ids); // a device-set filter was confirmed

private:
    void redraw();
    void retranslate();

    void fillTagMenu();

    const Batch::OwnTargetList &m_list;
    qint64 m_platform = 0;
    QString m_tag;
    QList<Batch::OwnTarget> m_targets;
    TickSet<QString> m_ticked;
    QString m_mode;
    QList<qint64> m_filter;
    QString m_lastFailure; // what the last load could not do
    quint64 m_asked = 0;   // the last load asked for
    int m_loads = 0;     // loads that ended

    QLabel *m_header = nullptr;
    QLabel *m_badge = nullptr;
    QList<QToolButton *> m_segments;
    QCheckBox *m_selectAllBox = nullptr;
    QToolButton *m_selectAllButton = nullptr;
    QLabel *m_tagCaption = nullptr;
    QToolButton *m_tagButton = nullptr;
    QMenu *m_tagMenu = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_undone = nullptr;
    QToolButton *m_refresh = nullptr;
    CardList<Batch::OwnTargetRow> *m_cards = nullptr;
    QToolButton *m_filterButton = nullptr;
    QMenu *m_filterMenu = nullptr;
};
