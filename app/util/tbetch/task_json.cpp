// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_json.h"

#include "json_scan.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A cursor into a buffer that grows by doubling; `room` hands out space that the caller fills and
// then commits with `at`.
class Writer
{
public:
    explicit Writer(qsizetype expected)
        : m_out(std::max<qsizetype>(expected, 64), Qt::Uninitialized)
        , m_at(m_out.data())
        , m_end(m_at + m_out.size())
    {
    }

    char *room(qsizetype n)
    {
        if (m_end - m_at < n)
            grow(n);
        return m_at;
    }
    void at(char *p) { m_at = p; }

    void put(const QByteArray &bytes)
    {
        char *p = room(bytes.size());
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        m_at = p + bytes.size();
    }
    void put(char c) { *room(1) = c, ++m_at; }

    QByteArray done()
    {
        m_out.truncate(m_at - m_out.constData());
        return std::move(m_out);
    }

private:
    void grow(qsizetype n)
    {
        const qsizetype used = m_at - m_out.constData();
        m_out.resize(std::max(used + n, m_out.size() * 2));
        m_at = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    QByteArray m_out;
    char *m_at;
    char *m_end;
};

constexpr char Hex[] = "0123456789abcdef";

char *escapeUnit(char *p, char16_t u)
{
    *p++ = '\\';
    *p++ = 'u';
    *p++ = Hex[(u >> 12) & 0xF];
    *p++ = Hex[(u >> 8) & 0xF];
    *p++ = Hex[(u >> 4) & 0xF];
    *p++ = Hex[u & 0xF];
    return p;
}

// UTF-8, with the JSON escapes; an unpaired surrogate cannot be written in UTF-8 and goes out as
// its \u escape.
char *writeString(char *p, QStringView text)
{
    *p++ = '"';
    const char16_t *src = text.utf16();
    const char16_t *const end = src + text.size();
    while (src != end) {
        const long ascii = JsonScan::copyPlainAscii(src, end, p);
        src += ascii;
        p += ascii;
        if (src == end)
            break;
        const char16_t u = *src++;
        if (u < 0x80) {
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                *p++ = char(u);
                continue;
            }
            if (const char letter = JsonScan::shortEscape(u)) {
                *p++ = '\\';
                *p++ = letter;
            } else {
                p = escapeUnit(p, u);
            }
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (!QChar::isSurrogate(u)) {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && src != end && QChar::isLowSurrogate(*src)) {
            const char32_t c = QChar::surrogateToUcs4(u, *src++);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            p = escapeUnit(p, u);
        }
    }
    *p++ = '"';
    return p;
}

// The longest a string can get: every unit a six-byte escape, and the quotes.
qsizetype stringRoom(QStringView text)
{
    return 6 * text.size() + 2;
}

void writeValue(Writer &out, const QString &text)
{
    out.at(writeString(out.room(stringRoom(text)), text));
}

void writeValue(Writer &out, bool flag)
{
    out.put(flag ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

void writeValue(Writer &out, qint64 number)
{
    char *p = out.room(24);
    out.at(std::to_chars(p, p + 24, number).ptr);
}

qsizetype textSize(const QString &text)
{
    return text.size();
}
qsizetype textSize(bool)
{
    return 0;
}
qsizetype textSize(qint64)
{
    return 0;
}

using Task = CompanyQueueTaskModel;

// One member of the task object: `,"key":` (no comma for the first) and how to write its value.
struct Member
{
    QByteArray key;
    std::function<void(Writer &, const Task &)> write;
    std::function<qsizetype(const Task &)> textSize;
};

// The members in the order a JSON object keeps them: sorted by key.
const std::vector<Member> &members()
{
    static const std::vector<Member> sorted = [] {
        std::vector<Member> out;
        std::apply(
            [&](const auto &...f) {
                (
                    [&] {
                        if (!f.json)
                            return;
                        const auto member = f.member;
                        out.push_back({QByteArray(f.json),
                                       [member](Writer &w, const Task &t) { writeValue(w, t.*member); },
                                       [member](const Task &t) { return textSize(t.*member); }});
                    }(),
                    ...);
            },
            Task::fields());
        std::sort(out.begin(), out.end(), [](const Member &a, const Member &b) { return a.key < b.key; });
        for (size_t i = 0; i < out.size(); ++i)
            out[i].key =
                (i == 0 ? QByteArrayLiteral("{\"") : QByteArrayLiteral(",\"")) + out[i].key + QByteArrayLiteral("\":");
        return out;
    }();
    return sorted;
}

} // namespace

namespace TaskJson {

void appendString(QByteArray &out, QStringView text)
{
    const qsizetype used = out.size();
    out.resize(used + stringRoom(text));
    char *end = writeString(out.data() + used, text);
    out.truncate(end - out.constData());
}

QByteArray array(const QList<CompanyQueueTaskModel> &tasks, qsizetype from, qsizetype to)
{
    const std::vector<Member> &keys = members();
    // Keys, numbers at their usual width and ASCII texts: enough for the common case in one go.
    qsizetype fixed = 1;
    for (const Member &m : keys)
        fixed += m.key.size() + 4;
    qsizetype expected = 2;
    for (qsizetype i = from; i < to; ++i) {
        expected += fixed;
        for (const Member &m : keys)
            expected += m.textSize(tasks[i]);
    }

    Writer out(expected);
    out.put('[');
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            out.put(',');
        const Task &task = tasks[i];
        for (const Member &m : keys) {
            out.put(m.key);
            m.write(out, task);
        }
        out.put('}');
    }
    out.put(']');
    return out.done();
}

} // namespace TaskJson
