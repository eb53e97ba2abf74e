// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

// The entries of a box in their insertion sequence, with the key index beside them. Entries live
// in one array sorted by sequence (new keys always take a sequence above every other, so adding
// appends); a removed key leaves a hole that is swept out once holes are the larger part. The
// index is an open-addressed table of 8-byte buckets, each holding the key's hash beside the
// entry's place: probing compares hashes inside the table and looks at a key only when its hash
// matches. Opening a box appends every row and then makes the table in one sorted pass, writing
// it front to back instead of one random place per row. A walk in key order (all(), keys() read
// one by one) finds each next entry beside the last one found, without the table.
//
// Entry must have a member `qint64 seq` (its sequence, which never changes while it is stored).
// Pointers to entries hold until the next append, insert, erase or clear. Like the box that owns
// it, the index is used from one thread at a time: even a look-up writes (where it found its entry).
// The memory of an index's large arrays: a block of 2 MiB or more is aligned to 2 MiB and marked
// for huge pages, so a fresh process first touches it in a few faults rather than one per 4 KiB.
template<class T>
struct BoxIndexMemory
{
    using value_type = T;
    static constexpr size_t Huge = size_t(2) << 20;
    BoxIndexMemory() = default;
    template<class U>
    BoxIndexMemory(const BoxIndexMemory<U> &)
    {
    }
    static size_t rounded(size_t bytes) { return (bytes + Huge - 1) / Huge * Huge; }
    T *allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes < Huge)
            return static_cast<T *>(::operator new(bytes));
        void *p = std::aligned_alloc(Huge, rounded(bytes));
        if (!p)
            throw std::bad_alloc();
        madvise(p, rounded(bytes), MADV_HUGEPAGE);
        return static_cast<T *>(p);
    }
    void deallocate(T *p, size_t n)
    {
        if (n * sizeof(T) < Huge)
            ::operator delete(p);
        else
            std::free(p);
    }
    bool operator==(const BoxIndexMemory &) const { return true; }
};

template<class Entry>
class BoxIndex
{
public:
    void reserve(qsizetype count)
    {
        m_slots.reserve(size_t(count));
        m_appended.reserve(size_t(count));
        if (bucketsFor(count) > m_table.size())
            rebuild(bucketsFor(count));
    }

    qsizetype size() const { return m_live + m_unindexed; }
    bool contains(QStringView key) const { return find(key) != nullptr; }

    Entry *find(QStringView key)
    {
        const quint32 hash = hashOf(key);
        if (m_next < m_slots.size()) {
            Slot &slot = m_slots[m_next];
            if (slot.hash == hash && slot.live && slot.key == key) {
                ++m_next;
                return &slot.entry;
            }
        }
        indexAppended();
        const size_t b = bucketOf(key, hash);
        if (b == npos)
            return nullptr;
        m_next = slotOf(m_table[b]) + 1;
        return &m_slots[m_next - 1].entry;
    }
    const Entry *find(QStringView key) const { return const_cast<BoxIndex *>(this)->find(key); }

    // Adds a key known not to be stored, with a sequence above every other (the rows of a file
    // read in order); it is indexed with the other appended ones at the next look-up or write, or
    // by indexAppended().
    void append(QString key, Entry entry)
    {
        const quint32 hash = hashOf(key);
        m_slots.push_back(Slot{std::move(key), hash, true, std::move(entry)});
        m_appended.push_back(bucket(hash, m_slots.size() - 1));
        ++m_unindexed;
    }

    // Indexes what append() added: the entries are sorted by their place in the table (a radix
    // sort of their hashes), which is then written in one pass. Of a key appended twice the later
    // entry is kept.
    void indexAppended()
    {
        if (!m_unindexed)
            return;
        const bool alone = m_live == 0; // the appended ones are all there is (a box being opened)
        m_live += m_unindexed;
        m_unindexed = 0;
        const size_t buckets = std::max(m_table.size(), bucketsFor(m_live));
        const size_t mask = buckets - 1;
        // Each entry as its hash and place; sorted by the hash's bits that choose the bucket. The
        // appended ones were noted as they came, so opening a box does not read its entries again.
        Buckets items;
        if (alone) {
            items.swap(m_appended);
        } else {
            m_appended.clear();
            items.reserve(size_t(m_live));
            for (size_t s = 0; s < m_slots.size(); ++s)
                if (m_slots[s].live)
                    items.push_back(bucket(m_slots[s].hash, s));
        }
        Buckets sorted(items.size());
        constexpr int DigitBits = 11;
        for (size_t shift = 0; (mask >> shift) != 0; shift += DigitBits) {
            std::vector<size_t> starts((size_t(1) << DigitBits) + 1, 0);
            const auto digit = [&](quint64 item) { return size_t((hashIn(item) & mask) >> shift) & ((1u << DigitBits) - 1); };
            for (const quint64 item : items)
                ++starts[digit(item) + 1];
            for (size_t d = 1; d < starts.size(); ++d)
                starts[d] += starts[d - 1];
            for (const quint64 item : items)
                sorted[starts[digit(item)]++] = item;
            items.swap(sorted);
        }
        // Each entry at its home bucket or the first free one after it; those that run past the
        // end go to the first free buckets from the start.
        m_table.assign(buckets, 0);
        size_t free = 0;
        std::vector<quint64> wrapped;
        for (size_t i = 0; i < items.size(); ++i) {
            const size_t home = hashIn(items[i]) & mask;
            if (dropDuplicate(items, i, home, mask))
                continue;
            const size_t at = std::max(home, free);
            if (at >= buckets) {
                wrapped.push_back(items[i]);
                continue;
            }
            m_table[at] = items[i];
            free = at + 1;
        }
        size_t at = 0;
        for (const quint64 item : wrapped) {
            while (m_table[at])
                ++at;
            m_table[at] = item;
        }
    }

    // Adds a key that is not stored yet (its entry's sequence decides its place); a key that is
    // stored already has its entry replaced, keeping its place.
    Entry &insert(QString key, Entry entry)
    {
        indexAppended();
        const quint32 hash = hashOf(key);
        if (const size_t b = bucketOf(key, hash); b != npos) {
            Entry &there = m_slots[slotOf(m_table[b])].entry;
            entry.seq = there.seq;
            there = std::move(entry);
            return there;
        }
        if (size_t(m_live + 1) * 2 > m_table.size())
            rebuild(std::max<size_t>(bucketsFor(m_live + 1), m_table.size() * 2));
        const qint64 seq = entry.seq;
        if (m_slots.empty() || m_slots.back().entry.seq < seq) {
            m_slots.push_back(Slot{std::move(key), hash, true, std::move(entry)});
            link(hash, m_slots.size() - 1);
            ++m_live;
            return m_slots.back().entry;
        }
        // Not expected (sequences only grow), but kept sorted all the same: the places after it
        // move, so the table is made again.
        auto at = std::lower_bound(m_slots.begin(), m_slots.end(), seq,
                                   [](const Slot &slot, qint64 s) { return slot.entry.seq < s; });
        if (at != m_slots.end() && at->entry.seq == seq && !at->live) {
            *at = Slot{std::move(key), hash, true, std::move(entry)};
            --m_holes;
        } else {
            at = m_slots.insert(at, Slot{std::move(key), hash, true, std::move(entry)});
        }
        ++m_live;
        const size_t place = size_t(at - m_slots.begin());
        rebuild(m_table.size());
        return m_slots[place].entry;
    }

    // Removes the key; false when it is not stored.
    bool erase(QStringView key)
    {
        indexAppended();
        const size_t b = bucketOf(key, hashOf(key));
        if (b == npos)
            return false;
        Slot &slot = m_slots[slotOf(m_table[b])];
        unlink(b);
        kill(slot);
        if (m_holes > 64 && m_holes * 2 > qsizetype(m_slots.size())) {
            std::erase_if(m_slots, [](const Slot &s) { return !s.live; });
            m_holes = 0;
            rebuild(m_table.size());
        }
        return true;
    }

    void clear()
    {
        m_slots.clear();
        m_appended.clear();
        m_table.clear();
        m_live = 0;
        m_unindexed = 0;
        m_holes = 0;
        m_next = 0;
    }

    // Calls f(key, entry) for every entry in sequence.
    template<class F>
    void forEach(F f) const
    {
        for (const Slot &slot : m_slots)
            if (slot.live)
                f(slot.key, slot.entry);
    }

    // The keys in their sequence.
    QStringList keys() const
    {
        QStringList out;
        out.reserve(m_live);
        for (const Slot &slot : m_slots)
            if (slot.live)
                out.append(slot.key);
        return out;
    }

private:
    static constexpr size_t npos = size_t(-1);
    using Buckets = std::vector<quint64, BoxIndexMemory<quint64>>;

    struct Slot
    {
        QString key;
        quint32 hash;
        bool live;
        Entry entry;
    };

    // A bucket: the key's hash in the upper half, the entry's place + 1 in the lower; 0 is free.
    static quint64 bucket(quint32 hash, size_t slot) { return quint64(hash) << 32 | quint64(slot + 1); }
    static quint32 hashIn(quint64 b) { return quint32(b >> 32); }
    static size_t slotOf(quint64 b) { return size_t(quint32(b)) - 1; }

    static quint32 hashOf(QStringView key)
    {
        const size_t h = qHash(key, QHashSeed::globalSeed());
        return quint32(h) ^ quint32(quint64(h) >> 32);
    }

    // At most half the buckets are taken, in a power of two.
    static size_t bucketsFor(qsizetype count)
    {
        size_t n = 16;
        while (n < size_t(count) * 2)
            n *= 2;
        return n;
    }

    size_t bucketOf(QStringView key, quint32 hash) const
    {
        if (m_table.empty())
            return npos;
        const size_t mask = m_table.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const quint64 b = m_table[i];
            if (!b)
                return npos;
            if (hashIn(b) == hash && m_slots[slotOf(b)].key == key)
                return i;
        }
    }

    void link(quint32 hash, size_t slot)
    {
        const size_t mask = m_table.size() - 1;
        size_t i = hash & mask;
        while (m_table[i])
            i = (i + 1) & mask;
        m_table[i] = bucket(hash, slot);
    }

    // Frees bucket i, moving back the later buckets of its run that would no longer be found.
    void unlink(size_t i)
    {
        const size_t mask = m_table.size() - 1;
        size_t j = i;
        for (;;) {
            j = (j + 1) & mask;
            if (!m_table[j])
                break;
            const size_t home = hashIn(m_table[j]) & mask;
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays)
                continue;
            m_table[i] = m_table[j];
            i = j;
        }
        m_table[i] = 0;
    }

    // Of two entries of one key (appended twice) the earlier one leaves the table and the array.
    // Only entries of one home bucket can share a key, and they stand together in items.
    bool dropDuplicate(Buckets &items, size_t i, size_t home, size_t mask)
    {
        for (size_t j = i + 1; j < items.size() && (hashIn(items[j]) & mask) == home; ++j) {
            if (hashIn(items[j]) != hashIn(items[i]) || m_slots[slotOf(items[i])].key != m_slots[slotOf(items[j])].key)
                continue;
            if (slotOf(items[i]) > slotOf(items[j]))
                std::swap(items[i], items[j]);
            kill(m_slots[slotOf(items[i])]);
            return true;
        }
        return false;
    }

    void kill(Slot &slot)
    {
        slot.live = false;
        slot.key = QString();
        // What the entry held goes now; its sequence stays, to keep the array sorted.
        const qint64 seq = slot.entry.seq;
        slot.entry = Entry{};
        slot.entry.seq = seq;
        --m_live;
        ++m_holes;
    }

    void rebuild(size_t buckets)
    {
        m_table.assign(buckets, 0);
        for (size_t s = 0; s < m_slots.size(); ++s)
            if (m_slots[s].live)
                link(m_slots[s].hash, s);
    }

    std::vector<Slot, BoxIndexMemory<Slot>> m_slots;
    Buckets m_appended; // the buckets of what append() added, not in the table yet
    Buckets m_table;
    qsizetype m_live = 0;       // entries in the table
    qsizetype m_unindexed = 0;  // appended ones not in it yet
    qsizetype m_holes = 0;
    size_t m_next = 0; // the place after the entry found last
};
