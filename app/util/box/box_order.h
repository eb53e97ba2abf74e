// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// The keys of a box in their insertion sequence. New keys always take a sequence above every
// other, so the list stays sorted by appending; a removed key leaves a hole that is swept out once
// holes are the larger part. One flat array instead of a node per key: a box of 100,000 rows opens
// with no allocation here but the array's own.
class BoxOrder
{
public:
    void reserve(qsizetype count) { m_slots.reserve(size_t(count)); }

    void append(qint64 seq, const QString &key)
    {
        if (m_slots.empty() || m_slots.back().seq < seq) {
            m_slots.push_back({seq, key, true});
            return;
        }
        // Not expected (sequences only grow), but kept sorted all the same.
        const auto at = lowerBound(seq);
        if (at != m_slots.end() && at->seq == seq) {
            if (!at->live)
                --m_holes;
            *at = {seq, key, true};
            return;
        }
        m_slots.insert(at, {seq, key, true});
    }

    void erase(qint64 seq)
    {
        const auto at = lowerBound(seq);
        if (at == m_slots.end() || at->seq != seq || !at->live)
            return;
        at->live = false;
        at->key = QString();
        ++m_holes;
        if (m_holes > 64 && m_holes * 2 > qsizetype(m_slots.size())) {
            std::erase_if(m_slots, [](const Slot &slot) { return !slot.live; });
            m_holes = 0;
        }
    }

    void clear()
    {
        m_slots.clear();
        m_holes = 0;
    }

    QStringList keys() const
    {
        QStringList out;
        out.reserve(qsizetype(m_slots.size()) - m_holes);
        for (const Slot &slot : m_slots)
            if (slot.live)
                out.append(slot.key);
        return out;
    }

private:
    struct Slot
    {
        qint64 seq;
        QString key;
        bool live;
    };

    std::vector<Slot>::iterator lowerBound(qint64 seq)
    {
        return std::lower_bound(m_slots.begin(), m_slots.end(), seq,
                                [](const Slot &slot, qint64 s) { return slot.seq < s; });
    }

    std::vector<Slot> m_slots;
    qsizetype m_holes = 0;
};
