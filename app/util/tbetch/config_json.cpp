// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "config_json.h"

#include "json_scan.h"
#include "large_pages.h"

#include <algorithm>
#include <charconv>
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

// The block the configurations of a batch go into, and how far it is filled.
struct Block
{
    QString::DataPointer data; // holds the batch's own share of the block
    qsizetype used = 0;
    bool active = false;
};

Block &batchBlock()
{
    thread_local Block block;
    return block;
}

constexpr qsizetype BlockChars = 4 * 1024 * 1024;    // 8 MiB
constexpr qsizetype LargestShared = BlockChars / 16; // a longer text gets a string of its own

// `size` characters and their terminating zero, copied into the batch's block.
QString shared(const char16_t *text, qsizetype size)
{
    Block &block = batchBlock();
    if (!block.data.d_ptr() || block.data.constAllocatedCapacity() - block.used < size + 1) {
        block.data = QString::DataPointer(QTypedArrayData<char16_t>::allocate(BlockChars));
        block.used = 0;
        // Filled front to back at once.
        adviseLargePages(block.data.data(), BlockChars * qsizetype(sizeof(char16_t)));
    }
    char16_t *at = block.data.data() + block.used;
    std::memcpy(at, text, size_t(size) * sizeof(char16_t));
    at[size] = u'\0';
    block.used += size + 1;
    block.data.d_ptr()->ref();
    return QString(QString::DataPointer(block.data.d_ptr(), at, size));
}

constexpr qsizetype FirstCapacity = 1024;
constexpr qsizetype KeptCapacity = 64 * 1024;
constexpr size_t KeptBuffers = 8;

} // namespace

ConfigJson::ConfigJson()
{
    std::vector<Spare> &spare = spareBuffers();
    if (spare.empty()) {
        m_buffer = std::make_unique_for_overwrite<char16_t[]>(FirstCapacity);
        m_capacity = FirstCapacity;
    } else {
        m_buffer = std::move(spare.back().buffer);
        m_capacity = spare.back().capacity;
        spare.pop_back();
    }
    m_at = m_buffer.get();
    *m_at++ = u'{';
}

ConfigJson::~ConfigJson()
{
    std::vector<Spare> &spare = spareBuffers();
    if (spare.size() < KeptBuffers && m_capacity <= KeptCapacity)
        spare.push_back({std::move(m_buffer), m_capacity});
}

char16_t *ConfigJson::room(qsizetype n)
{
    const qsizetype used = m_at - m_buffer.get();
    if (m_capacity - used < n) {
        const qsizetype capacity = std::max(used + n, 2 * m_capacity);
        auto grown = std::make_unique_for_overwrite<char16_t[]>(capacity);
        std::memcpy(grown.get(), m_buffer.get(), size_t(used) * sizeof(char16_t));
        m_buffer = std::move(grown);
        m_capacity = capacity;
        m_at = m_buffer.get() + used;
    }
    return m_at;
}

void ConfigJson::appendLatin1(const char *text, qsizetype size)
{
    char16_t *p = room(size);
    for (qsizetype i = 0; i < size; ++i)
        p[i] = char16_t(uchar(text[i]));
    m_at = p + size;
}

void ConfigJson::appendKey(const char *key)
{
    const qsizetype size = qsizetype(std::strlen(key));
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
    static const char16_t hex[] = u"0123456789abcdef";
    const char16_t *s = reinterpret_cast<const char16_t *>(value.constData());
    const char16_t *const end = s + value.size();
    char16_t *p = room(6 * value.size() + 2); // every character a \u escape at most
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
}

ConfigJson &ConfigJson::text(const char *key, const QString &value)
{
    appendKey(key);
    appendString(value);
    return *this;
}

ConfigJson &ConfigJson::number(const char *key, qint64 value)
{
    appendKey(key);
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendLatin1(digits, end - digits);
    return *this;
}

ConfigJson &ConfigJson::flag(const char *key, bool value)
{
    appendKey(key);
    if (value)
        appendLatin1("true", 4);
    else
        appendLatin1("false", 5);
    return *this;
}

ConfigJson &ConfigJson::null(const char *key)
{
    appendKey(key);
    appendLatin1("null", 4);
    return *this;
}

ConfigJson &ConfigJson::raw(const char *key, const QString &json)
{
    appendKey(key);
    char16_t *p = room(json.size());
    std::memcpy(p, json.constData(), size_t(json.size()) * sizeof(char16_t));
    m_at = p + json.size();
    return *this;
}

QString ConfigJson::done()
{
    *room(1) = u'}';
    ++m_at;
    const qsizetype size = m_at - m_buffer.get();
    if (batchBlock().active && size <= LargestShared)
        return shared(m_buffer.get(), size);
    return QString(reinterpret_cast<const QChar *>(m_buffer.get()), size);
}

ConfigJson::Batch::Batch()
{
    Block &block = batchBlock();
    m_outer = !block.active;
    block.active = true;
}

ConfigJson::Batch::~Batch()
{
    if (!m_outer)
        return;
    Block &block = batchBlock();
    block = Block{};
}
