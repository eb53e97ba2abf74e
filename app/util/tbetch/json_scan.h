// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Finding the characters a JSON string must escape, eight or sixteen at a time where the processor
// allows: the configuration texts of a batch job run to hundreds of characters, written 100,000
// times, and each is a JSON text full of quotes when it is sent as a string.

#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace JsonScan {

// Written as it is in a JSON string: no control character, quote or backslash.
inline bool plain(char16_t c)
{
    return c >= 0x20 && c != u'"' && c != u'\\';
}

// Copies the leading plain characters of [s, end) to `out`; answers how many. It may write up to
// eight characters past them, where the rest of [s, end) goes.
inline long copyPlain(const char16_t *s, const char16_t *end, char16_t *out)
{
    const char16_t *const from = s;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i control = _mm_set1_epi16(0x1F);
    while (end - s >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        // v - 0x1F saturates to 0 exactly for the control characters.
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(v, control), _mm_setzero_si128()),
                                             _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        if (const int mask = _mm_movemask_epi8(special))
            return long(s - from) + std::countr_zero(unsigned(mask)) / 2;
        out += 8;
        s += 8;
    }
#endif
    while (s != end && plain(*s))
        *out++ = *s++;
    return long(s - from);
}

#if defined(__SSE2__)
// Sixteen characters taken as one block of bytes: when all of them are printable ASCII, the block
// is written whole, its quotes and backslashes escaped on the way.
struct AsciiBlock
{
    __m128i bytes;
    unsigned printable; // bit i: character i is in 0x20..0x7F
    unsigned escapes;   // bit i: character i is a quote or a backslash
};

// The 16 characters lo (0 to 7) and hi (8 to 15).
inline AsciiBlock asciiBlock(__m128i lo, __m128i hi)
{
    // Packed to bytes with signed saturation, 0x80 to 0x7FFF come out as 0x80 to 0xFF and the
    // rest as 0: read as signed bytes, everything outside 0x20..0x7F is below 0x20.
    const __m128i bytes = _mm_packus_epi16(lo, hi);
    const __m128i other = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
    const __m128i escapes =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    return {bytes, ~unsigned(_mm_movemask_epi8(other)) & 0xFFFFu, unsigned(_mm_movemask_epi8(escapes))};
}

// Writes bytes `from` to `to` of the block, each of its escapes after a backslash; answers the end.
// It may write up to 16 bytes past the end.
inline char *putEscaped(char *p, const AsciiBlock &block, int from, int to)
{
    // Sixteen bytes from each escape on, shifted into place in registers (read back from memory at
    // an offset, they would wait for the block's store): the bytes up to the next escape are kept.
    __extension__ using Bytes = unsigned __int128;
    Bytes bytes;
    std::memcpy(&bytes, &block.bytes, sizeof bytes);
    unsigned escapes = block.escapes & (0xFFFFu << from) & (0xFFFFu >> (16 - to));
    int at = from;
    while (escapes) {
        const int next = std::countr_zero(escapes);
        escapes &= escapes - 1;
        const Bytes rest = bytes >> (8 * at);
        std::memcpy(p, &rest, sizeof rest);
        p += next - at;
        *p++ = '\\';
        at = next;
    }
    const Bytes rest = bytes >> (8 * at);
    std::memcpy(p, &rest, sizeof rest);
    return p + (to - at);
}
#endif

// The same with SSE2 (two words at a time), or a word at a time elsewhere.
inline unsigned long long differingWords(const void *a, const void *b, int words)
{
    const auto *x = static_cast<const unsigned char *>(a);
    const auto *y = static_cast<const unsigned char *>(b);
    unsigned long long out = 0;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 2 <= words; i += 2) {
        const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(x + 8 * i)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(y + 8 * i)));
        const __m128i zero = _mm_cmpeq_epi32(v, _mm_setzero_si128());
        // A word is the same where both of its halves are.
        const __m128i same = _mm_and_si128(zero, _mm_shuffle_epi32(zero, 0xB1));
        out |= (~static_cast<unsigned long long>(_mm_movemask_pd(_mm_castsi128_pd(same))) & 3u) << i;
    }
#endif
    for (; i < words; ++i) {
        unsigned long long u = 0;
        unsigned long long v = 0;
        std::memcpy(&u, x + 8 * i, 8);
        std::memcpy(&v, y + 8 * i, 8);
        out |= static_cast<unsigned long long>(u != v) << i;
    }
    return out;
}

// `value` in decimal; answers the end. At most 20 bytes.
inline char *putNumber(char *p, long long value)
{
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    static constexpr unsigned long long Powers[] = {1ull,
                                                    10ull,
                                                    100ull,
                                                    1000ull,
                                                    10000ull,
                                                    100000ull,
                                                    1000000ull,
                                                    10000000ull,
                                                    100000000ull,
                                                    1000000000ull,
                                                    10000000000ull,
                                                    100000000000ull,
                                                    1000000000000ull,
                                                    10000000000000ull,
                                                    100000000000000ull,
                                                    1000000000000000ull,
                                                    10000000000000000ull,
                                                    100000000000000000ull,
                                                    1000000000000000000ull,
                                                    10000000000000000000ull};
    unsigned long long u = static_cast<unsigned long long>(value);
    if (value < 0) {
        *p++ = '-';
        u = 0 - u;
    }
    if (u < 10) {
        *p = static_cast<char>('0' + u);
        return p + 1;
    }
    // Digits from the bit width (log10(2) ~ 1233 / 4096), one fewer below the power of ten.
    int digits = ((64 - std::countl_zero(u)) * 1233 >> 12) + 1;
    digits -= u < Powers[digits - 1];
    char *const end = p + digits;
    char *q = end;
    // Four digits a step, as two pairs apart: the divisions do not wait for each other.
    while (u >= 10000) {
        const unsigned long long four = u % 10000;
        u /= 10000;
        q -= 4;
        std::memcpy(q, Pairs + 2 * (four / 100), 2);
        std::memcpy(q + 2, Pairs + 2 * (four % 100), 2);
    }
    if (u >= 100) {
        q -= 2;
        std::memcpy(q, Pairs + 2 * (u % 100), 2);
        u /= 100;
    }
    if (u >= 10)
        std::memcpy(q - 2, Pairs + 2 * u, 2);
    else
        q[-1] = static_cast<char>('0' + u);
    return end;
}

// The letter of a character's short escape in JSON ('"', '\\', b, f, n, r, t), or 0 when the
// character is written as \u00XX instead.
inline char shortEscape(char16_t c)
{
    switch (c) {
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    default:
        return 0;
    }
}

} // namespace JsonScan
