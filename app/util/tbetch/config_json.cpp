// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "config_json.h"

#include "json_scan.h"
#include "large_pages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Writers nest (a value may be an object written by another writer), so each takes a buffer of its
// own from here and gives it back, capacity and all, when it is done: a batch job writes 100,000
// configurations one after the other.
struct Spare
{
    std::unique_ptr<char16_t[]> buffer;
    qsizetype capacity = 0;
};

std::vector<Spare> &spareBuffers()
{
    thread_local std::vector<Spare> spare;
    return spare;
}

// A long text the batch has written before, and its escaped form. The text is held, so its
// characters stay where they are and unchanged while it is here.
struct Escaped
{
    QString text;
    QString escaped;
};

// The block the configurations of a batch go into, how far it is filled, and the long texts the
// batch repeats. A text is kept escaped once it comes a second time: a job of 100,000 targets
// carries as many hosts, each once, and the same few message variants over and over.
struct Block : SharedPageBlock<char16_t>
{
    bool blocks = false;
    bool writing = false; // a writer is writing at `used`
    const QString *expected = nullptr;
    std::array<Escaped, 256> escaped; // by a hash of where the text lies
    std::array<const QChar *, 256> seen{};
};

Block &batchBlock()
{
    thread_local Block block;
    return block;
}

// 8 MiB, in whole large pages with the headers.
const qsizetype BlockChars = largePageRoom(8 * 1024 * 1024 - 512) / qsizetype(sizeof(char16_t));
const qsizetype LargestShared = BlockChars / 16; // a longer text gets a string of its own
constexpr qsizetype LongText = 64;               // a shorter text is escaped as fast as it is looked up

constexpr qsizetype FirstCapacity = 1024;
constexpr qsizetype KeptCapacity = 64 * 1024;
constexpr size_t KeptBuffers = 8;

} // namespace

ConfigJson::ConfigJson()
{
    Block &block = batchBlock();
    if (block.blocks && !block.writing) {
        // The first configurations of a job are written where the last one stopped.
        if (!block.d || block.capacity - block.used < FirstCapacity)
            block.renew(BlockChars);
        block.writing = true;
        m_block = block.d;
        m_block->ref();
        m_begin = block.data + block.used;
        m_end = block.data + block.capacity - 1; // room for the terminating zero
    } else {
        std::vector<Spare> &spare = spareBuffers();
        if (spare.empty()) {
            m_buffer = std::make_unique_for_overwrite<char16_t[]>(FirstCapacity);
            m_capacity = FirstCapacity;
        } else {
            m_buffer = std::move(spare.back().buffer);
            m_capacity = spare.back().capacity;
            spare.pop_back();
        }
        m_begin = m_buffer.get();
        m_end = m_begin + m_capacity;
    }
    m_at = m_begin;
    *m_at++ = u'{';
}

ConfigJson::~ConfigJson()
{
    leaveBlock();
    std::vector<Spare> &spare = spareBuffers();
    if (m_buffer && spare.size() < KeptBuffers && m_capacity <= KeptCapacity)
        spare.push_back({std::move(m_buffer), m_capacity});
}

// Stops writing into the batch's block; what was written there is left to the next writer.
void ConfigJson::leaveBlock()
{
    if (!m_block)
        return;
    Block &block = batchBlock();
    if (block.d == m_block)
        block.writing = false;
    Block::release(m_block);
    m_block = nullptr;
}

void ConfigJson::grow(qsizetype n)
{
    const qsizetype used = m_at - m_begin;
    if (m_block) {
        Block &block = batchBlock();
        if (block.d == m_block && used + n + 1 <= LargestShared) {
            // On in a fresh block, the text so far moved along.
            QTypedArrayData<char16_t> *const old = m_block;
            block.renew(BlockChars);
            std::memcpy(block.data, m_begin, size_t(used) * sizeof(char16_t));
            m_block = block.d;
            m_block->ref();
            Block::release(old);
            m_begin = block.data;
            m_at = m_begin + used;
            m_end = block.data + block.capacity - 1;
            return;
        }
        // Too long for a block: a buffer of its own.
        const qsizetype capacity = std::max(used + n, 2 * FirstCapacity);
        auto own = std::make_unique_for_overwrite<char16_t[]>(capacity);
        std::memcpy(own.get(), m_begin, size_t(used) * sizeof(char16_t));
        leaveBlock();
        m_buffer = std::move(own);
        m_capacity = capacity;
    } else {
        const qsizetype capacity = std::max(used + n, 2 * m_capacity);
        auto grown = std::make_unique_for_overwrite<char16_t[]>(capacity);
        std::memcpy(grown.get(), m_buffer.get(), size_t(used) * sizeof(char16_t));
        m_buffer = std::move(grown);
        m_capacity = capacity;
    }
    m_begin = m_buffer.get();
    m_at = m_begin + used;
    m_end = m_begin + m_capacity;
}

void ConfigJson::appendKey(const char *key, qsizetype size)
{
    char16_t *p = room(size + 4);
    if (!m_first)
        *p++ = u',';
    m_first = false;
    *p++ = u'"';
    for (qsizetype i = 0; i < size; ++i)
        *p++ = char16_t(uchar(key[i]));
    *p++ = u'"';
    *p++ = u':';
    m_at = p;
}

void ConfigJson::appendString(const QString &value)
{
    Block &block = batchBlock();
    Escaped *keep = nullptr;
    if (block.active && value.size() >= LongText && value.data_ptr().isMutable()) {
        const auto slot = (reinterpret_cast<std::uintptr_t>(value.constData()) * 0x9E3779B97F4A7C15u) >> 56;
        Escaped &known = block.escaped[slot];
        if (known.text.constData() == value.constData() && known.text.size() == value.size()) {
            char16_t *p = room(known.escaped.size());
            std::memcpy(p, known.escaped.constData(), size_t(known.escaped.size()) * sizeof(char16_t));
            m_at = p + known.escaped.size();
            return;
        }
        if (block.seen[slot] == value.constData())
            keep = &known;
        else
            block.seen[slot] = value.constData();
    }
    static const char16_t hex[] = u"0123456789abcdef";
    const char16_t *s = reinterpret_cast<const char16_t *>(value.constData());
    const char16_t *const end = s + value.size();
    char16_t *p = room(6 * value.size() + 2); // every character a \u escape at most
    char16_t *const from = p;
    *p++ = u'"';
    while (s != end) {
        const long plain = JsonScan::copyPlain(s, end, p);
        s += plain;
        p += plain;
        if (s == end)
            break;
        const char16_t c = *s++;
        *p++ = u'\\';
        if (const char letter = JsonScan::shortEscape(c)) {
            *p++ = char16_t(letter);
        } else {
            *p++ = u'u';
            *p++ = u'0';
            *p++ = u'0';
            *p++ = hex[c >> 4];
            *p++ = hex[c & 0xF];
        }
    }
    *p++ = u'"';
    m_at = p;
    if (keep)
        *keep = {value, QString(reinterpret_cast<const QChar *>(from), p - from)};
}

void ConfigJson::appendNumber(qint64 value)
{
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendLatin1(digits, end - digits);
}

void ConfigJson::appendRaw(const QString &json)
{
    char16_t *p = room(json.size());
    std::memcpy(p, json.constData(), size_t(json.size()) * sizeof(char16_t));
    m_at = p + json.size();
}

QString ConfigJson::done()
{
    *room(1) = u'}';
    ++m_at;
    const qsizetype size = m_at - m_begin;
    if (!m_block) {
        const QString *expected = batchBlock().expected;
        if (expected && expected->size() == size
            && std::memcmp(expected->constData(), m_begin, size_t(size) * sizeof(char16_t)) == 0)
            return *expected;
        return QString(reinterpret_cast<const QChar *>(m_begin), size);
    }
    *m_at = u'\0';
    Block &block = batchBlock();
    if (block.d == m_block) {
        block.used = m_at + 1 - block.data;
        block.writing = false;
    }
    // The writer's reference to the block passes to the string.
    QTypedArrayData<char16_t> *const d = m_block;
    m_block = nullptr;
    return QString(QString::DataPointer(d, m_begin, size));
}

ConfigJson::Batch::Batch(bool blocks)
{
    Block &block = batchBlock();
    m_outer = !block.active;
    if (m_outer) {
        block.active = true;
        block.blocks = blocks;
    }
}

void ConfigJson::Batch::expect(const QString *last)
{
    if (m_outer)
        batchBlock().expected = last;
}

ConfigJson::Batch::~Batch()
{
    if (!m_outer)
        return;
    Block &block = batchBlock();
    Block::release(block.d);
    block = Block{};
}
