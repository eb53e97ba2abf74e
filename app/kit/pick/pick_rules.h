// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Widget-free: the rules every picker and picker field shares, kept apart so that tests and
// benchmarks drive them without a window.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace PickRules {

// The key under which a record's id is kept: ids are integers or texts (file digests).
inline QString key(const QVariant &id)
{
    return id.toString();
}

// The chosen records of an open picker, in the order they were ticked, with a hash beside the
// order so that ticking, unticking and "is it chosen" stay cheap on long lists (tick-all over
// thousands of rows). An untick only forgets the key; the order is compacted when it is read.
template<typename T>
class Selection
{
public:
    bool contains(const QVariant &id) const { return m_keys.contains(key(id)); }
    int size() const { return int(m_keys.size()); }
    bool isEmpty() const { return m_keys.isEmpty(); }

    // Adds the record at the end; a record already chosen stays where it is.
    bool add(const QVariant &id, const T &record)
    {
        const QString k = key(id);
        if (m_keys.contains(k))
            return false;
        m_keys.insert(k, true);
        m_order.append({k, record});
        return true;
    }

    bool remove(const QVariant &id)
    {
        if (!m_keys.remove(key(id)))
            return false;
        m_stale = true;
        return true;
    }

    void clear()
    {
        m_keys.clear();
        m_order.clear();
        m_stale = false;
    }

    // The chosen records in ticking order; a record ticked again after an untick counts from its
    // last tick.
    QList<T> records() const
    {
        compact();
        QList<T> out;
        out.reserve(m_order.size());
        for (const Entry &e : std::as_const(m_order))
            out.append(e.record);
        return out;
    }

private:
    struct Entry
    {
        QString key;
        T record;
    };

    void compact() const
    {
        if (!m_stale)
            return;
        QHash<QString, bool> seen;
        QList<Entry> kept;
        for (qsizetype i = m_order.size() - 1; i >= 0; --i) {
            const Entry &e = m_order.at(i);
            if (m_keys.contains(e.key) && !seen.contains(e.key)) {
                seen.insert(e.key, true);
                kept.append(e);
            }
        }
        std::reverse(kept.begin(), kept.end());
        m_order = std::move(kept);
        m_stale = false;
    }

    QHash<QString, bool> m_keys;
    mutable QList<Entry> m_order;
    mutable bool m_stale = false;
};

// Submit: in single mode more than one chosen record is refused ("please select one").
enum class Submit { Close, TooMany };
inline Submit submit(bool single, int chosen)
{
    return single && chosen > 1 ? Submit::TooMany : Submit::Close;
}

// A many-record field takes a dialog's answer: every answered record whose id the field does not
// hold yet is appended, in the answer's order; records already held keep their place, and records
// unticked in the dialog stay (only a chip's delete removes one).
template<typename T, typename IdOf>
QList<T> merge(QList<T> held, const QList<T> &answer, IdOf idOf)
{
    QHash<QString, bool> have;
    for (const T &r : std::as_const(held))
        have.insert(key(idOf(r)), true);
    for (const T &r : answer) {
        const QString k = key(idOf(r));
        if (have.contains(k))
            continue;
        have.insert(k, true);
        held.append(r);
    }
    return held;
}

// A one-record field takes only an answer of exactly one record; anything else keeps its value.
template<typename T>
std::optional<T> single(const std::optional<QList<T>> &answer)
{
    if (!answer || answer->size() != 1)
        return std::nullopt;
    return answer->first();
}

// A many-record field's height: 50 while empty, then 40 more for every two records, at most cap.
inline int fieldHeight(int count, int base = 50, int step = 40, int cap = 240)
{
    const int wanted = count <= 0 ? base : base + step * ((count + 1) / 2);
    return std::min(wanted, cap);
}

// Pickers of the company's own records open only once a company is known.
inline bool ownerKnown(qint64 ownerId)
{
    return ownerId != 0;
}

// Pages of a list of `total` rows, `pageSize` a page (0 pages for no rows).
inline int pageCount(int total, int pageSize)
{
    return pageSize > 0 && total > 0 ? (total + pageSize - 1) / pageSize : 0;
}

// The letter bar of a chip grid: the distinct non-empty letters, ascending by character code.
inline QStringList distinctLetters(QStringList letters)
{
    letters.removeAll(QString());
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

} // namespace PickRules
