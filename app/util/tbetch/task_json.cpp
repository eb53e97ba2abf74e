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
    const char *begin() const { return m_out.constData(); }
    qsizetype size() const { return m_at - m_out.constData(); }
    // Room for `total` bytes in all.
    void reserve(qsizetype total)
    {
        if (total > m_out.size())
            grow(total - size());
    }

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
        const qsizetype used = size();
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

// The character at `src` in UTF-8, or its JSON escape; answers the next. An unpaired surrogate
// cannot be written in UTF-8 and goes out as its \u escape.
const char16_t *writeUnit(const char16_t *src, const char16_t *end, char *&p)
{
    const char16_t u = *src++;
    if (u < 0x80) {
        if (JsonScan::plain(u)) {
            *p++ = char(u);
        } else if (const char letter = JsonScan::shortEscape(u)) {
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
    return src;
}

// Blocks of sixteen characters are written whole while they are printable ASCII, their quotes
// and backslashes escaped in the same pass; a block with anything else goes character by
// character. It may write up to 16 bytes past the end (see stringRoom).
char *writeString(char *p, QStringView text)
{
    *p++ = '"';
    const char16_t *src = text.utf16();
    const char16_t *const end = src + text.size();
#if defined(__SSE2__)
    const auto load = [](const char16_t *s) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s)); };
    while (end - src >= 16) {
        const JsonScan::AsciiBlock block = JsonScan::asciiBlock(load(src), load(src + 8));
        if (block.printable != 0xFFFF) {
            for (const char16_t *const stop = src + 16; src < stop;)
                src = writeUnit(src, end, p);
            continue;
        }
        if (block.escapes == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(p), block.bytes);
            p += 16;
        } else {
            p = JsonScan::putEscaped(p, block, 0, 16);
        }
        src += 16;
    }
    if (const int left = int(end - src); left > 0 && text.size() >= 16) {
        // The last sixteen characters, of which the first `done` are written already.
        const int done = 16 - left;
        const JsonScan::AsciiBlock block = JsonScan::asciiBlock(load(end - 16), load(end - 8));
        if (block.printable == 0xFFFF) {
            if (block.escapes == 0) {
                // Those `done` went out as the same bytes, one each: written again, unchanged.
                _mm_storeu_si128(reinterpret_cast<__m128i *>(p - done), block.bytes);
                p += left;
            } else {
                p = JsonScan::putEscaped(p, block, done, 16);
            }
            src = end;
        }
    } else if (left > 0) {
        alignas(16) char16_t padded[16] = {};
        std::memcpy(padded, src, size_t(left) * sizeof(char16_t));
        const unsigned wanted = (1u << left) - 1;
        JsonScan::AsciiBlock block = JsonScan::asciiBlock(load(padded), load(padded + 8));
        if ((block.printable & wanted) == wanted) {
            block.escapes &= wanted;
            if (block.escapes == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(p), block.bytes);
                p += left;
            } else {
                p = JsonScan::putEscaped(p, block, 0, left);
            }
            src = end;
        }
    }
#endif
    while (src != end)
        src = writeUnit(src, end, p);
    *p++ = '"';
    return p;
}

// The longest a string can get: every unit a six-byte escape, the quotes, and the block written
// past the end.
qsizetype stringRoom(QStringView text)
{
    return 6 * text.size() + 2 + 16;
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

// The members' key texts, and the text members apart: the room a task needs depends on them only.
struct Layout
{
    std::vector<Member> keys;
    std::vector<QString Task::*> texts;
    qsizetype fixedRoom = 2; // keys and numbers at their widest, the braces
};

const Layout &layout()
{
    static const Layout sorted = [] {
        Layout l;
        l.keys = members();
        for (const Member &m : l.keys) {
            l.fixedRoom += KeyRoom;
            if (m.text)
                l.texts.push_back(m.text);
            else
                l.fixedRoom += NumberRoom;
        }
        return l;
    }();
    return sorted;
}

// The most one task can take: every key, every number at its widest, every text all escapes.
qsizetype taskRoom(const Layout &l, const Task &task)
{
    qsizetype room = l.fixedRoom;
    for (QString Task::*text : l.texts)
        room += stringRoom(task.*text);
    return room;
}

// A member holds what it held in the task before: the same number or flag, or the very same
// string (one string shared by the job's tasks, such as their command, device remark or kept
// configuration). Unchanged while the list is being written, its bytes are those written then.
bool sameAs(const Member &m, const Task &task, const Task &before)
{
    if (m.text) {
        const QString &a = task.*m.text;
        const QString &b = before.*m.text;
        return a.constData() == b.constData() && a.size() == b.size();
    }
    if (m.number)
        return task.*m.number == before.*m.number;
    return task.*m.flag == before.*m.flag;
}

char *writeMember(char *p, const Member &m, const Task &task)
{
    std::memcpy(p, m.key, KeyRoom);
    p += m.keySize;
    if (m.text)
        return writeString(p, task.*m.text);
    if (m.number)
        return std::to_chars(p, p + NumberRoom, task.*m.number).ptr;
    if (task.*m.flag) {
        std::memcpy(p, "true", 4);
        return p + 4;
    }
    std::memcpy(p, "false", 5);
    return p + 5;
}

// Where each member of a task starts in the buffer, and where its last one ends.
using Offsets = std::vector<qsizetype>;

// Writes `task` at p; `base` is the buffer's start. Members it holds as the task before it did
// (`before`, written at `beforeAt`) are copied from there, a run of them at once: the tasks of a
// job mostly differ in their configuration and start time only.
char *writeTask(char *p, const char *base, const Layout &l, const Task &task, const Task *before,
                const Offsets &beforeAt, Offsets &at)
{
    const size_t count = l.keys.size();
    size_t run = count; // the first of the members being copied, or none
    const auto copyRun = [&](size_t end) {
        const qsizetype from = beforeAt[run];
        const qsizetype size = beforeAt[end] - from;
        const qsizetype shift = (p - base) - from;
        for (size_t k = run; k < end; ++k)
            at[k] = beforeAt[k] + shift;
        std::memcpy(p, base + from, size_t(size));
        p += size;
        run = count;
    };
    for (size_t k = 0; k < count; ++k) {
        const Member &m = l.keys[k];
        if (before && sameAs(m, task, *before)) {
            if (run == count)
                run = k;
            continue;
        }
        if (run != count)
            copyRun(k);
        at[k] = p - base;
        p = writeMember(p, m, task);
    }
    if (run != count)
        copyRun(count);
    at[count] = p - base;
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
    if (from >= to)
        return QByteArrayLiteral("[]");
    const Layout &l = layout();
    Writer out(taskRoom(l, tasks[from]) + 2);
    out.put('[');
    Offsets before(l.keys.size() + 1);
    Offsets at(l.keys.size() + 1);
    for (qsizetype i = from; i < to; ++i) {
        const Task &task = tasks[i];
        if (i > from)
            out.put(',');
        char *p = out.room(taskRoom(l, task));
        out.at(writeTask(p, out.begin(), l, task, i > from ? &tasks[i - 1] : nullptr, before, at));
        std::swap(before, at);
        if (i == from) {
            // The tasks of a list are much alike: room for all of them the size of the first and
            // a little more, in one go (growing by doubling would copy, and fault in fresh
            // memory, more than once).
            const qsizetype each = out.size() + out.size() / 8;
            out.reserve((to - from) * each + taskRoom(l, task) + 2);
        }
    }
    out.put(']');
    return out.done();
}

} // namespace TaskJson
