// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_json.h"

#include "json_scan.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <utility>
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

using Task = CompanyQueueTaskModel;

// Room a key takes in the task's buffer: its text is copied whole, padding and all, and the
// cursor moves on by its length.
constexpr qsizetype KeyRoom = 32;
// The widest value other than a text: a 64-bit number.
constexpr qsizetype NumberRoom = 24;

// One member of the task object: `,"key":` (`{"key":` for the first) and where its value is.
struct Member
{
    char key[KeyRoom] = {};
    qsizetype keySize = 0;
    QString Task::*text = nullptr;
    qint64 Task::*number = nullptr;
    bool Task::*flag = nullptr;
};

// The members in the order a JSON object keeps them: sorted by key.
const std::vector<Member> &members()
{
    static const std::vector<Member> sorted = [] {
        std::vector<std::pair<QByteArray, Member>> out;
        std::apply(
            [&](const auto &...f) {
                (
                    [&] {
                        if (!f.json)
                            return;
                        Member m;
                        using Value = std::remove_cvref_t<decltype(std::declval<Task>().*(f.member))>;
                        if constexpr (std::is_same_v<Value, QString>)
                            m.text = f.member;
                        else if constexpr (std::is_same_v<Value, qint64>)
                            m.number = f.member;
                        else if constexpr (std::is_same_v<Value, bool>)
                            m.flag = f.member;
                        else
                            static_assert(std::is_same_v<Value, QString>, "a task field of another type");
                        out.push_back({QByteArray(f.json), m});
                    }(),
                    ...);
            },
            Task::fields());
        std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<Member> members;
        for (size_t i = 0; i < out.size(); ++i) {
            const QByteArray key = (i == 0 ? QByteArrayLiteral("{\"") : QByteArrayLiteral(",\"")) + out[i].first
                                   + QByteArrayLiteral("\":");
            Q_ASSERT(key.size() <= KeyRoom);
            Member m = out[i].second;
            m.keySize = std::min<qsizetype>(key.size(), KeyRoom);
            std::memcpy(m.key, key.constData(), size_t(m.keySize));
            members.push_back(m);
        }
        return members;
    }();
    return sorted;
}

// The most one task can take: every key, every number at its widest, every text all escapes.
qsizetype taskRoom(const std::vector<Member> &keys, const Task &task)
{
    qsizetype room = 2;
    for (const Member &m : keys)
        room += KeyRoom + (m.text ? stringRoom(task.*m.text) : NumberRoom);
    return room;
}

char *writeTask(char *p, const std::vector<Member> &keys, const Task &task)
{
    for (const Member &m : keys) {
        std::memcpy(p, m.key, KeyRoom);
        p += m.keySize;
        if (m.text) {
            p = writeString(p, task.*m.text);
        } else if (m.number) {
            p = std::to_chars(p, p + NumberRoom, task.*m.number).ptr;
        } else if (task.*m.flag) {
            std::memcpy(p, "true", 4);
            p += 4;
        } else {
            std::memcpy(p, "false", 5);
            p += 5;
        }
    }
    *p++ = '}';
    return p;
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
        fixed += m.keySize + 4;
    qsizetype expected = 2;
    for (qsizetype i = from; i < to; ++i) {
        expected += fixed;
        for (const Member &m : keys)
            if (m.text)
                expected += (tasks[i].*m.text).size();
    }

    Writer out(expected);
    out.put('[');
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            out.put(',');
        const Task &task = tasks[i];
        out.at(writeTask(out.room(taskRoom(keys, task)), keys, task));
    }
    out.put(']');
    return out.done();
}

} // namespace TaskJson
