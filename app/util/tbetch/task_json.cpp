// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_json.h"

#include "json_scan.h"
#include "json_wide.h"
#include "large_pages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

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

    // Inlined into the encoder's loop (see MV_INLINE below); growing is not.
    __attribute__((always_inline)) char *room(qsizetype n)
    {
        if (m_end - m_at < n) [[unlikely]]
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
    __attribute__((noinline)) void grow(qsizetype n)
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

// The characters of [src, end) as they stand in a JSON string. Blocks of sixteen characters
// (thirty-two if `wide`) are written whole while they are printable ASCII, their quotes and
// backslashes escaped in the same pass; a block with anything else goes character by character.
// It may write up to 16 bytes past the end (see stringRoom).
char *writeChars(char *p, const char16_t *src, const char16_t *const end, bool wide)
{
    const char16_t *const begin = src;
#if defined(__SSE2__)
    const auto load = [](const char16_t *s) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s)); };
    while (end - src >= 16) {
        if (wide && end - src >= 32) {
            src = JsonScan::putWide(src, end, p);
            if (end - src < 16)
                break;
            // At a block that is not all printable ASCII: sixteen of it go on here.
        }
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
    if (const int left = int(end - src); left > 0 && end - begin >= 16) {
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
#else
    (void)wide;
#endif
    while (src != end)
        src = writeUnit(src, end, p);
    return p;
}

// `text` as a quoted JSON string.
char *writeString(char *p, QStringView text, bool wide)
{
    *p++ = '"';
    p = writeChars(p, text.utf16(), text.utf16() + text.size(), wide);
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

// Inlined into the encoder, so that with AVX2 everything it calls runs inside the encoder's own
// AVX2 code (a function compiled without it cannot take in those that need it).
#define MV_INLINE __attribute__((always_inline)) inline

// AVX2 where the processor has it: strings 32 characters at a time, tasks compared and copied
// 32 bytes at a time.
const bool Wide = JsonScan::wideSupported();

// Room a key takes in the task's buffer: its text is copied whole, padding and all, and the
// cursor moves on by its length.
constexpr qsizetype KeyRoom = 32;
// The widest value other than a text: a 64-bit number.
constexpr qsizetype NumberRoom = 24;
// Copies move 32 bytes at a time and may read and write that far past what they copy.
constexpr qsizetype CopyRoom = 32;

constexpr auto Fields = Task::fields();
constexpr std::size_t FieldCount = std::tuple_size_v<decltype(Fields)>;

constexpr std::array<const char *, FieldCount> Keys =
    std::apply([](const auto &...f) { return std::array<const char *, FieldCount>{f.json...}; }, Fields);

constexpr std::size_t MemberCount = [] {
    std::size_t n = 0;
    for (const char *key : Keys)
        n += key != nullptr;
    return n;
}();
static_assert(MemberCount <= 32, "a task's members are told apart by the bits of a 32-bit word");

// The fields written, in the order the record declares them: the order the task format gives.
constexpr std::array<std::size_t, MemberCount> Order = [] {
    std::array<std::size_t, MemberCount> order{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (Keys[i] != nullptr)
            order[n++] = i;
    return order;
}();

// `,"key":` (`{"key":` for the first member), padded to KeyRoom.
struct KeyText
{
    char text[KeyRoom] = {};
    qsizetype size = 0;
};

constexpr std::array<KeyText, MemberCount> KeyTexts = [] {
    std::array<KeyText, MemberCount> out{};
    for (std::size_t k = 0; k < MemberCount; ++k) {
        KeyText &t = out[k];
        const auto put = [&t](char c) { t.text[t.size++] = c; };
        put(k == 0 ? '{' : ',');
        put('"');
        for (const char *c = Keys[Order[k]]; *c != 0; ++c)
            put(*c);
        put('"');
        put(':');
    }
    return out;
}();

template<std::size_t K>
constexpr auto MemberOf = std::get<Order[K]>(Fields).member;

template<std::size_t K>
using ValueOf = std::remove_cvref_t<decltype(std::declval<Task>().*MemberOf<K>)>;

template<std::size_t K>
constexpr bool IsText = std::is_same_v<ValueOf<K>, QString>;

template<std::size_t K>
constexpr bool IsFlag = std::is_same_v<ValueOf<K>, bool>;

// The configuration, which the expansion may have kept written already (KeptConfigJson).
template<std::size_t K>
constexpr bool IsConfig = [] {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(MemberOf<K>)>, QString Task::*>)
        return MemberOf<K> == &Task::config;
    else
        return false;
}();

// A member holds what it held in the task before when its bytes are the same: the same number,
// or the very same string (one string shared by the job's tasks, such as their command, device
// remark or kept configuration; unchanged while the list is being written, its bytes are those
// written then). The task is compared 8 bytes at a time, and tables turn the words that differ
// into the members they belong to. A flag shares its word with padding and is compared by value.
// The configuration's kept JSON, last in the task, is no member and is not compared.
constexpr int TaskWords = int((sizeof(Task) - sizeof(KeptConfigJson)) / 8);
static_assert(sizeof(Task) % 8 == 0 && sizeof(KeptConfigJson) % 8 == 0 && alignof(Task) >= 8 && TaskWords >= 4 &&
                  TaskWords <= 64,
              "a task is compared as 8-byte words");
constexpr int WordBytes = (TaskWords + 7) / 8;

using MemberTables = std::array<std::array<quint32, 256>, WordBytes>;

template<std::size_t... K>
MemberTables memberTables(std::index_sequence<K...>)
{
    const Task probe;
    std::array<quint32, 64> ofWord{};
    const auto mark = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
        if constexpr (!IsFlag<I>) {
            const auto at =
                reinterpret_cast<const char *>(&(probe.*MemberOf<I>)) - reinterpret_cast<const char *>(&probe);
            for (auto word = at / 8; word <= (at + qsizetype(sizeof(ValueOf<I>)) - 1) / 8; ++word) {
                if (word >= TaskWords)
                    qFatal("a task's member lies past the words compared: KeptConfigJson must come last");
                ofWord[std::size_t(word)] |= quint32(1) << I;
            }
        }
    };
    (mark(std::integral_constant<std::size_t, K>{}), ...);
    MemberTables tables{};
    for (int byte = 0; byte < WordBytes; ++byte)
        for (unsigned words = 0; words < 256; ++words)
            for (int bit = 0; bit < 8; ++bit)
                if (words & (1u << bit) && 8 * byte + bit < TaskWords)
                    tables[std::size_t(byte)][words] |= ofWord[std::size_t(8 * byte + bit)];
    return tables;
}

// The words found differing last, and the members they make (no word differing: no member). The
// tasks of a job differ in the same words from one to the next, and the tables are then left alone.
struct LastDiffering
{
    unsigned long long words = 0;
    quint32 members = 0;
};

// Bit K: member K differs from the task before.
template<bool W, std::size_t... K>
MV_INLINE quint32 differing(const Task &task, const Task &before, std::index_sequence<K...> members, LastDiffering &last)
{
    static const MemberTables tables = memberTables(members);
    unsigned long long words = 0;
#if defined(__x86_64__)
    if constexpr (W)
        words = JsonScan::differingWordsWide<TaskWords>(&task, &before);
    else
#endif
        words = JsonScan::differingWords(&task, &before, TaskWords);
    if (words != last.words) {
        quint32 members = 0;
        for (int byte = 0; byte < WordBytes; ++byte)
            members |= tables[std::size_t(byte)][(words >> (8 * byte)) & 0xFF];
        last = {words, members};
    }
    const quint32 out = last.members;
    const auto flag = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) -> quint32 {
        if constexpr (IsFlag<I>)
            return quint32(task.*MemberOf<I> != before.*MemberOf<I>) << I;
        else
            return 0;
    };
    return out | (flag(std::integral_constant<std::size_t, K>{}) | ...);
}

// The most one task can take: every key, every number at its widest, every text all escapes.
template<std::size_t... K>
qsizetype taskRoom(const Task &task, std::index_sequence<K...>)
{
    const auto room = [&task]<std::size_t I>(std::integral_constant<std::size_t, I>) -> qsizetype {
        if constexpr (IsText<I>)
            return KeyRoom + stringRoom(task.*MemberOf<I>);
        else
            return KeyRoom + NumberRoom;
    };
    return 2 + CopyRoom + (room(std::integral_constant<std::size_t, K>{}) + ...);
}

// Copies `size` bytes, 32 at a time: from earlier in the same buffer (the source ends before `to`
// starts) or from a kept configuration, with CopyRoom bytes to spare past both.
template<bool W>
MV_INLINE void copyBack(char *to, const char *from, qsizetype size)
{
#if defined(__x86_64__)
    if constexpr (W)
        return JsonScan::copyWide(to, from, long(size));
#endif
    for (qsizetype i = 0; i < size; i += 32)
        std::memcpy(to + i, from + i, 32);
}

// W: with AVX2 (see encodeWide).
template<bool W, std::size_t K>
MV_INLINE char *writeMember(char *p, const Task &task)
{
    std::memcpy(p, KeyTexts[K].text, KeyRoom);
    p += KeyTexts[K].size;
    const auto &value = task.*MemberOf<K>;
    using Value = ValueOf<K>;
    if constexpr (IsConfig<K>) {
        // Written by the expansion already: a copy.
        if (const QByteArray *kept = task.configJson.standsFor(value)) {
            // Made with room to spare past it (quoted), it is copied 32 bytes a step like the members
            // above.
            // (data_ptr only reads here; Qt offers no const form of it.)
            if (const_cast<QByteArray *>(kept)->data_ptr().freeSpaceAtEnd() >= CopyRoom)
                copyBack<W>(p, kept->constData(), kept->size());
            else
                std::memcpy(p, kept->constData(), size_t(kept->size()));
            return p + kept->size();
        }
    }
    if constexpr (std::is_same_v<Value, QString>) {
#if defined(__x86_64__)
        if constexpr (W) {
            if (value.size() >= 32) {
                // Most configurations are printable ASCII throughout and go out in one call.
                const auto *src = reinterpret_cast<const char16_t *>(value.utf16());
                const char16_t *const end = src + value.size();
                *p++ = '"';
                src = JsonScan::putWide(src, end, p);
                if (src != end)
                    p = writeChars(p, src, end, true);
                *p++ = '"';
                return p;
            }
        }
#endif
        return writeString(p, value, W);
    } else if constexpr (std::is_same_v<Value, qint64>) {
        return JsonScan::putNumber(p, value);
    } else {
        static_assert(std::is_same_v<Value, bool>, "a task field of another type");
        if (value) {
            std::memcpy(p, "true", 4);
            return p + 4;
        }
        std::memcpy(p, "false", 5);
        return p + 5;
    }
}

// Member k (a switch over the members).
template<bool W, std::size_t... K>
MV_INLINE char *writeMemberAt(std::size_t k, char *p, const Task &task, std::index_sequence<K...>)
{
    (void)((k == K ? (p = writeMember<W, K>(p, task), true) : false) || ...);
    return p;
}

constexpr auto Members = std::make_index_sequence<MemberCount>{};
constexpr quint32 AllMembers = MemberCount == 32 ? ~quint32(0) : (quint32(1) << MemberCount) - 1;

// Where the members of a task start in the buffer, and where its last one ends (entry
// MemberCount).
using Offsets = std::array<qsizetype, MemberCount + 1>;

// A task's members `written` fresh, as steps: each copies the run of members [from, to) from the
// series' first task (none where from == to) and then writes member `to` fresh (none at
// MemberCount, the last step). The steps are found once for a series, not from the bits at every
// task.
struct Plan
{
    quint32 written = 0;
    std::array<quint8, MemberCount + 1> from{};
    std::array<quint8, MemberCount + 1> to{};

    void make(quint32 members)
    {
        written = members;
        std::size_t k = 0;
        for (std::size_t steps = 0;; ++steps) {
            const quint32 rest = k < MemberCount ? members >> k : 0;
            const std::size_t next = rest ? k + std::size_t(std::countr_zero(rest)) : MemberCount;
            from[steps] = quint8(k);
            to[steps] = quint8(next);
            if (next == MemberCount)
                return;
            k = next + 1;
        }
    }
};

// Writes `task` at p; `base` is the buffer's start. The tasks of a job mostly differ from one to
// the next in the same members (their configuration and start time). The task that starts such a
// series is written whole, the offsets of its members kept in `referenceAt`; in the tasks after it
// the other members hold what they held there, and are copied from there, a run of them at once.
// `plan`: the members the task before differed in from the one before it, and then this task's.
// A task that differs from the one before in other members than that one did starts a new series.
// (The runs are read from the series' first task rather than from the task just written, whose
// stores may still be on their way to the cache.)
template<bool W>
MV_INLINE char *writeTask(char *p, const char *base, const Task &task, const Task *before, Offsets &referenceAt,
                          LastDiffering &last, Plan &plan)
{
    quint32 changed = before ? differing<W>(task, *before, Members, last) : AllMembers;
    if (changed != plan.written) [[unlikely]] {
        // After a task written whole any pattern may follow; after one that followed a pattern,
        // another pattern starts a new series.
        if (plan.written != AllMembers)
            changed = AllMembers;
        if (changed != plan.written)
            plan.make(changed);
    }
    if (changed == AllMembers) {
        for (std::size_t k = 0; k < MemberCount; ++k) {
            referenceAt[k] = p - base;
            p = writeMemberAt<W>(k, p, task, Members);
        }
        referenceAt[MemberCount] = p - base;
    } else {
        for (int step = 0;; ++step) {
            const std::size_t k = plan.from[std::size_t(step)];
            const std::size_t next = plan.to[std::size_t(step)];
            if (next > k) {
                const qsizetype from = referenceAt[k];
                const qsizetype size = referenceAt[next] - from;
                copyBack<W>(p, base + from, size);
                p += size;
            }
            if (next == MemberCount)
                break;
            p = writeMemberAt<W>(next, p, task, Members);
        }
    }
    *p++ = '}';
    return p;
}

// Tasks [from, to), from < to, as a JSON array.
template<bool W>
QByteArray encode(const QList<Task> &tasks, qsizetype from, qsizetype to)
{
    Writer out(taskRoom(tasks[from], Members) + 2);
    out.put('[');
    Offsets referenceAt = {};
    LastDiffering last;
    Plan plan;
    plan.make(AllMembers);
    for (qsizetype i = from; i < to; ++i) {
        const Task &task = tasks[i];
        // What the tasks ahead will read, asked for from memory now: the record eight ahead, and
        // the kept configuration of the one four ahead (whose record came in four tasks ago).
        if (i + 8 < to) {
            const char *ahead = reinterpret_cast<const char *>(&tasks[i + 8]);
            for (std::size_t line = 0; line < sizeof(Task); line += 64)
                __builtin_prefetch(ahead + line);
        }
        if (i + 4 < to) {
            // Most configurations take six lines or fewer: those are asked for without a loop.
            // Asking past the end reads nothing wrong: the next configuration, or nothing used.
            const QByteArray &kept = tasks[i + 4].configJson.json;
            const char *bytes = kept.constData();
            for (qsizetype line = 0; line < 6 * 64; line += 64)
                __builtin_prefetch(bytes + line);
            for (qsizetype line = 6 * 64; line < kept.size(); line += 64)
                __builtin_prefetch(bytes + line);
        }
        char *p = out.room(taskRoom(task, Members) + 1);
        if (i > from)
            *p++ = ',';
        out.at(writeTask<W>(p, out.begin(), task, i > from ? &tasks[i - 1] : nullptr, referenceAt, last, plan));
        if (i == from) {
            // The tasks of a list are much alike: room for all of them the size of the first and
            // a little more, in one go (growing by doubling would copy, and fault in fresh
            // memory, more than once).
            const qsizetype each = out.size() + out.size() / 8;
            out.reserve((to - from) * each + taskRoom(task, Members) + 2);
        }
    }
    out.put(']');
    return out.done();
}

#if defined(__x86_64__)
// The same with AVX2 throughout: everything it calls is compiled into it.
MV_WIDE __attribute__((flatten)) QByteArray encodeWide(const QList<Task> &tasks, qsizetype from, qsizetype to)
{
    return encode<true>(tasks, from, to);
}
#endif

// While a KeptBlocks lives on a thread, the configurations' JSON of its tasks is laid side by side
// in large blocks, each a counted share of its block, in place of one allocation each (a job of
// 100,000 tasks would otherwise ask for and fault in as many small pieces of fresh memory). A block
// is freed with the last share in it.
using KeptBlock = SharedPageBlock<char>;

KeptBlock &keptBlock()
{
    thread_local KeptBlock block;
    return block;
}

// 8 MiB, in whole large pages with the headers.
const qsizetype KeptBlockBytes = largePageRoom(8 * 1024 * 1024 - 512);

} // namespace

namespace TaskJson {

QByteArray quoted(QStringView text)
{
    const qsizetype most = stringRoom(text);
    KeptBlock &block = keptBlock();
    if (block.active && most + CopyRoom <= KeptBlockBytes / 16) {
        // Room for the most it can take and CopyRoom past it; its terminating zero follows it.
        if (!block.d || block.capacity - block.used < most + CopyRoom)
            block.renew(KeptBlockBytes);
        char *const start = block.data + block.used;
        char *const end = writeString(start, text, Wide);
        *end = '\0';
        block.used = end + 1 - block.data;
        block.d->ref();
        return QByteArray(QByteArray::DataPointer(block.d, start, end - start));
    }
    // Written into a buffer of the most it can take, then copied into one of its own size (with
    // CopyRoom to spare, so that the encoder may copy it in whole steps).
    thread_local QByteArray scratch;
    scratch.resize(most);
    const char *end = writeString(scratch.data(), text, Wide);
    QByteArray out;
    out.reserve(end - scratch.constData() + CopyRoom);
    out.append(scratch.constData(), end - scratch.constData());
    return out;
}

KeptBlocks::KeptBlocks()
{
    KeptBlock &block = keptBlock();
    m_outer = !block.active;
    block.active = true;
}

KeptBlocks::~KeptBlocks()
{
    if (!m_outer)
        return;
    KeptBlock &block = keptBlock();
    KeptBlock::release(block.d);
    block = {};
}

void appendString(QByteArray &out, QStringView text, bool wide)
{
    const qsizetype used = out.size();
    out.resize(used + stringRoom(text));
    char *end = writeString(out.data() + used, text, wide && Wide);
    out.truncate(end - out.constData());
}

QByteArray array(const QList<CompanyQueueTaskModel> &tasks, qsizetype from, qsizetype to, bool wide)
{
    if (from >= to)
        return QByteArrayLiteral("[]");
#if defined(__x86_64__)
    if (wide && Wide)
        return encodeWide(tasks, from, to);
#endif
    return encode<false>(tasks, from, to);
}

} // namespace TaskJson
