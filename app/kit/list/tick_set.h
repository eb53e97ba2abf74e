// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QSet>

#include <functional>

// The ticked rows of a list drawn by a screen of its own (cards, a device chooser), by id, with
// its "Select all" box. The box is the user's choice: it stays as chosen while single rows are
// ticked and unticked, and a list loaded later can be ticked whole again after it (tickAllAgain).
// `everyTicked` tells whether the box would be drawn ticked when it follows the rows instead.
//
//   TickSet<qint64> ticks;
//   ticks.setAll(true, pages, &Page::id);
//   ticks.tick(7, false);
//   ticks.picked(pages, &Page::id);    // the ticked pages, in the list's order
template<typename Id>
class TickSet
{
public:
    bool contains(const Id &id) const { return m_ids.contains(id); }
    qsizetype count() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    const QSet<Id> &ids() const { return m_ids; }

    // Ticks or unticks one row; answers whether that changed anything. The box stays as it is.
    bool tick(const Id &id, bool on)
    {
        if (contains(id) == on)
            return false;
        if (on)
            m_ids.insert(id);
        else
            m_ids.remove(id);
        return true;
    }
    void toggle(const Id &id) { tick(id, !contains(id)); }

    // Unticks every row. The box stays as it is.
    void clear() { m_ids.clear(); }
    // Ticks exactly these ids. The box stays as it is.
    void tickOnly(QSet<Id> ids) { m_ids = std::move(ids); }

    // Ticks exactly the rows `on` accepts (a tag, a kind of row, the first load). The box stays as
    // it is.
    template<typename Rows, typename Key, typename On>
    void tickWhere(const Rows &rows, Key key, On on)
    {
        m_ids.clear();
        for (const auto &row : rows)
            if (std::invoke(on, row))
                m_ids.insert(std::invoke(key, row));
    }

    // The "Select all" box: every listed row ticked, or none.
    template<typename Rows, typename Key = std::identity>
    void setAll(bool on, const Rows &rows, Key key = {})
    {
        m_all = on;
        tickWhere(rows, key, [on](const auto &) { return on; });
    }
    bool all() const { return m_all; }
    // Sets the box alone, leaving the ticks (a choice that is not "all").
    void setAllBox(bool on) { m_all = on; }
    // A list loaded again is ticked whole while the box is ticked; answers whether it was.
    template<typename Rows, typename Key = std::identity>
    bool tickAllAgain(const Rows &rows, Key key = {})
    {
        if (m_all)
            tickWhere(rows, key, [](const auto &) { return true; });
        return m_all;
    }

    // Whether every listed row is ticked; an empty list is not.
    template<typename Rows, typename Key = std::identity>
    bool everyTicked(const Rows &rows, Key key = {}) const
    {
        bool any = false;
        for (const auto &row : rows) {
            if (!contains(std::invoke(key, row)))
                return false;
            any = true;
        }
        return any;
    }

    // The ticked rows, in the list's order.
    template<typename Row, typename Key>
    QList<Row> picked(const QList<Row> &rows, Key key) const
    {
        QList<Row> out;
        for (const Row &row : rows)
            if (contains(std::invoke(key, row)))
                out << row;
        return out;
    }

private:
    QSet<Id> m_ids;
    bool m_all = false;
};
