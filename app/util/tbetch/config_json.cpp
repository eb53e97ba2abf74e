// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "config_json.h"

#include "json_scan.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// Writers nest (a value may be an object written by another writer), so each takes a buffer of its
// own from here and gives it back, capacity and all, when it is done.
std::vector<QString> &spareBuffers()
{
    thread_local std::vector<QString> spare;
    return spare;
}

constexpr qsizetype FirstCapacity = 1024;
constexpr qsizetype KeptCapacity = 64 * 1024;
constexpr size_t KeptBuffers = 8;

// Room for `n` more characters at the end of `out`, to be written through the pointer; `finish`
// then cuts the text where the writing ended.
char16_t *extend(QString &out, qsizetype n)
{
    const qsizetype at = out.size();
    if (out.capacity() < at + n)
        out.reserve(std::max(at + n, 2 * out.capacity()));
    out.resize(at + n);
    return reinterpret_cast<char16_t *>(out.data()) + at;
}

void finish(QString &out, const char16_t *end)
{
    out.truncate(end - reinterpret_cast<const char16_t *>(out.constData()));
}

} // namespace

ConfigJson::ConfigJson()
{
    std::vector<QString> &spare = spareBuffers();
    if (spare.empty()) {
        m_out.reserve(FirstCapacity);
    } else {
        m_out = std::move(spare.back());
        spare.pop_back();
        m_out.truncate(0);
    }
    m_out += QLatin1Char('{');
}

ConfigJson::~ConfigJson()
{
    std::vector<QString> &spare = spareBuffers();
    if (spare.size() < KeptBuffers && m_out.capacity() <= KeptCapacity)
        spare.push_back(std::move(m_out));
}

void ConfigJson::appendKey(const char *key)
{
    const size_t size = std::strlen(key);
    char16_t *p = extend(m_out, qsizetype(size) + 4);
    if (!m_first)
        *p++ = u',';
    m_first = false;
    *p++ = u'"';
    for (size_t i = 0; i < size; ++i)
        *p++ = char16_t(uchar(key[i]));
    *p++ = u'"';
    *p++ = u':';
    finish(m_out, p);
}

void ConfigJson::appendString(QString &out, const QString &value)
{
    static const char16_t hex[] = u"0123456789abcdef";
    const char16_t *s = reinterpret_cast<const char16_t *>(value.constData());
    const char16_t *const end = s + value.size();
    char16_t *p = extend(out, 6 * value.size() + 2); // every character a \u escape at most
    *p++ = u'"';
    while (s != end) {
        const char16_t *run = s;
        s = JsonScan::skipPlain(s, end);
        std::memcpy(p, run, size_t(s - run) * sizeof(char16_t));
        p += s - run;
        if (s == end)
            break;
        const char16_t c = *s++;
        *p++ = u'\\';
        switch (c) {
        case u'"': *p++ = u'"'; break;
        case u'\\': *p++ = u'\\'; break;
        case u'\b': *p++ = u'b'; break;
        case u'\f': *p++ = u'f'; break;
        case u'\n': *p++ = u'n'; break;
        case u'\r': *p++ = u'r'; break;
        case u'\t': *p++ = u't'; break;
        default:
            *p++ = u'u';
            *p++ = u'0';
            *p++ = u'0';
            *p++ = hex[c >> 4];
            *p++ = hex[c & 0xF];
        }
    }
    *p++ = u'"';
    finish(out, p);
}

ConfigJson &ConfigJson::text(const char *key, const QString &value)
{
    appendKey(key);
    appendString(m_out, value);
    return *this;
}

ConfigJson &ConfigJson::number(const char *key, qint64 value)
{
    appendKey(key);
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    char16_t *p = extend(m_out, end - digits);
    for (const char *d = digits; d != end; ++d)
        *p++ = char16_t(*d);
    return *this;
}

ConfigJson &ConfigJson::flag(const char *key, bool value)
{
    appendKey(key);
    m_out += value ? QLatin1String("true") : QLatin1String("false");
    return *this;
}

ConfigJson &ConfigJson::null(const char *key)
{
    appendKey(key);
    m_out += QLatin1String("null");
    return *this;
}

ConfigJson &ConfigJson::raw(const char *key, const QString &json)
{
    appendKey(key);
    m_out += json;
    return *this;
}

QString ConfigJson::done()
{
    m_out += QLatin1Char('}');
    return QString(m_out.constData(), m_out.size());
}
