// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"

#include <QSet>
#include <QWidget>

#include <QCoro/QCoroTask>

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
               && target.subtitle == o.target.subtitle && target.chip == o.target.chip && target.mark == o.target.mark;
    }
};
} // namespace Batch

// The right column of a screen whose targets carry their accounts (contacts, groups): a header
// with the ticked count, the two-segment control and the select-all box; the painted list of
// targets, each ticked by a click; the multi-select filter under it. Every change of the segment
// or the filter loads the list again; of loads that overlap, the one asked last decides.
class BatchTargetList : public QWidget
{
    Q_OBJECT
public:
    BatchTargetList(const Batch::OwnTargetList &list, bool selectAll, QWidget *parent = nullptr);

    const QList<Batch::OwnTarget> &targets() const { return m_targets; }
    const QSet<QString> &ticked() const { return m_ticked; }
    // The ticked targets in list order.
    QList<Batch::OwnTarget> picked() const;
    bool selectAll() const { return m_selectAll; }
    const QString &mode() const { return m_mode; }
    const QList<qint64> &filter() const { return m_filter; }
    bool loaded() const { return m_loads > 0; }

    // The distinct chips of the list, in list order, and the chip chosen in the header's menu.
    QStringList chips() const;
    const QString &chip() const { return m_chip; }
    void chooseChip(const QString &chip); // empty: "Cancel"

    void setTicked(const QString &key, bool on);
    void setSelectAll(bool on);
    QCoro::Task<> chooseMode(QString mode);
    QCoro::Task<> chooseFilter(QList<qint64> ids);
    // The list with answers at most cacheAge seconds old.
    QCoro::Task<> load(qint64 cacheAge = 3600);
    // The title-bar action: the list afresh under the loading overlay.
    QCoro::Task<> refresh();

Q_SIGNALS:
    void changed();

private:
    void redraw();
    void retranslate();

    const Batch::OwnTargetList &m_list;
    QList<Batch::OwnTarget> m_targets;
    QSet<QString> m_ticked;
    bool m_selectAll = false;
    QString m_mode;
    QList<qint64> m_filter;
    quint64 m_asked = 0; // the last load asked for
    int m_loads = 0;     // loads that ended

    QLabel *m_header = nullptr;
    QLabel *m_badge = nullptr;
    QList<QToolButton *> m_segments;
    QCheckBox *m_selectAllBox = nullptr;
    CardList<Batch::OwnTargetRow> *m_cards = nullptr;
    QString m_chip;
    QLabel *m_chipCaption = nullptr;
    QToolButton *m_chipButton = nullptr;
    QMenu *m_chipMenu = nullptr;
    QToolButton *m_filterButton = nullptr;
    QMenu *m_filterMenu = nullptr;
};
