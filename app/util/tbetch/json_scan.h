// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Finding the characters a JSON string must escape, eight at a time where the processor allows:
// the configuration texts of a batch job run to hundreds of characters, written 100,000 times.

#include <bit>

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

// Copies the leading plain ASCII characters of [s, end) to `out` as bytes; answers how many. It
// may write up to eight bytes past them, where the rest of [s, end) goes.
inline long copyPlainAscii(const char16_t *s, const char16_t *end, char *out)
{
    const char16_t *const from = s;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i control = _mm_set1_epi16(0x1F);
    const __m128i ascii = _mm_set1_epi16(0x7F);
    while (end - s >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        const __m128i zero = _mm_setzero_si128();
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(_mm_subs_epu16(v, control), zero),
                                      _mm_cmpeq_epi16(_mm_cmpeq_epi16(_mm_subs_epu16(v, ascii), zero), zero)),
                         _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash)));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(v, v));
        if (const int mask = _mm_movemask_epi8(special))
            return long(s - from) + std::countr_zero(unsigned(mask)) / 2;
        out += 8;
        s += 8;
    }
#endif
    while (s != end && *s < 0x80 && plain(*s))
        *out++ = char(*s++);
    return long(s - from);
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
