// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Finding the characters a JSON string must escape, eight or sixteen at a time where the processor
// allows: the configuration texts of a batch job run to hundreds of characters, written 100,000
// times, and each is a JSON text full of quotes when it is sent as a string.

#include <bit>
#include <cstring>

#if defined(__SSE2__)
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
