// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// JSON strings 32 characters at a time with AVX2. The program runs on machines other than the one
// that built it: these functions are compiled for AVX2 on their own and may run only where
// wideSupported(). A caller marked MV_WIDE as well gets them inlined.

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace JsonScan {

// The processor has AVX2 (asked once).
bool wideSupported();

} // namespace JsonScan

#if defined(__x86_64__)
#include <immintrin.h>

#define MV_WIDE __attribute__((target("avx2,popcnt")))

namespace JsonScan::detail {

// Eight bytes with a backslash before each of the marked ones: for each of the 256 ways to mark
// them, where each of the (up to) sixteen bytes written comes from, 0x80 for a backslash.
struct Spread
{
    alignas(16) std::array<std::array<unsigned char, 16>, 256> from{};
};

constexpr Spread makeSpread()
{
    Spread s;
    for (unsigned marks = 0; marks < 256; ++marks) {
        auto &row = s.from[marks];
        for (auto &b : row)
            b = 0x80;
        unsigned at = 0;
        for (unsigned i = 0; i < 8; ++i) {
            if (marks & (1u << i))
                row[at++] = 0x80;
            row[at++] = static_cast<unsigned char>(i);
        }
    }
    return s;
}

inline constexpr Spread Spreads = makeSpread();

// Writes the low `count` (up to eight) bytes of `bytes` (all printable) with a backslash before
// each marked one; answers the end. Writes sixteen bytes in all.
MV_WIDE inline char *putSpread(char *p, __m128i bytes, unsigned marks, int count = 8)
{
    const __m128i spread =
        _mm_shuffle_epi8(bytes, _mm_load_si128(reinterpret_cast<const __m128i *>(Spreads.from[marks].data())));
    // A zero byte is a slot for a backslash: the block holds no zero.
    const __m128i slots = _mm_cmpeq_epi8(spread, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p), _mm_or_si128(spread, _mm_and_si128(slots, _mm_set1_epi8('\\'))));
    return p + count + _mm_popcnt_u32(marks);
}

// Writes the sixteen bytes of `bytes` (all printable), a backslash before each marked one; answers
// the end. Writes up to 32 bytes in all.
MV_WIDE inline char *putHalf(char *p, __m128i bytes, unsigned marks)
{
    if (marks == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p), bytes);
        return p + 16;
    }
    p = putSpread(p, bytes, marks & 0xFF);
    return putSpread(p, _mm_srli_si128(bytes, 8), marks >> 8);
}

} // namespace JsonScan::detail

namespace JsonScan {

// Writes [src, end), at least 32 characters, while its blocks of 32 are printable ASCII, their
// quotes and backslashes escaped; answers where it stopped: at the end, or at a block holding
// anything else. The last block is the last 32 characters, some of them written already. It may
// write up to 16 bytes past `p`'s new place.
MV_WIDE inline const char16_t *putWide(const char16_t *src, const char16_t *end, char *&out)
{
    char *p = out;
    const __m256i space = _mm256_set1_epi8(0x20);
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    while (end - src >= 32) {
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + 16));
        // Packed with saturation, 0x100 to 0x7FFF come out as 0xFF and 0x8000 up as 0: read as
        // signed bytes, everything outside 0x20..0x7F is below 0x20. The pack works per half, so
        // the middle quarters change places.
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        const __m256i escapes = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, quote), _mm256_cmpeq_epi8(bytes, backslash));
        const __m256i other = _mm256_cmpgt_epi8(space, bytes);
        if (_mm256_testz_si256(_mm256_or_si256(escapes, other), _mm256_or_si256(escapes, other))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), bytes);
            p += 32;
        } else if (!_mm256_testz_si256(other, other)) {
            break;
        } else {
            const unsigned marks = unsigned(_mm256_movemask_epi8(escapes));
            p = detail::putHalf(p, _mm256_castsi256_si128(bytes), marks & 0xFFFF);
            p = detail::putHalf(p, _mm256_extracti128_si256(bytes, 1), marks >> 16);
        }
        src += 32;
    }
    if (const int left = int(end - src); left > 0 && left < 32) {
        // The last 32 characters, of which the first `done` are written already: the whole block
        // again where those held nothing to escape, else each block of eight from there, the
        // first one shifted down past them.
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(end - 32));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(end - 16));
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi8(space, bytes)) == 0) {
            const unsigned marks = unsigned(_mm256_movemask_epi8(
                _mm256_or_si256(_mm256_cmpeq_epi8(bytes, quote), _mm256_cmpeq_epi8(bytes, backslash))));
            const int done = 32 - left;
            if ((marks & ((1u << done) - 1)) == 0) {
                // Those `done` went out as the same bytes, one each: written again with the rest.
                p -= done;
                if (marks == 0) {
                    _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), bytes);
                    p += 32;
                } else {
                    p = detail::putHalf(p, _mm256_castsi256_si128(bytes), marks & 0xFFFF);
                    p = detail::putHalf(p, _mm256_extracti128_si256(bytes, 1), marks >> 16);
                }
            } else {
                alignas(32) unsigned char block[32];
                _mm256_store_si256(reinterpret_cast<__m256i *>(block), bytes);
                for (int group = done / 8, skip = done % 8; group < 4; ++group, skip = 0) {
                    unsigned long long eight = 0;
                    std::memcpy(&eight, block + 8 * group, 8);
                    p = detail::putSpread(p, _mm_cvtsi64_si128(static_cast<long long>(eight >> (8 * skip))),
                                          ((marks >> (8 * group)) & 0xFF) >> skip, 8 - skip);
                }
            }
            src = end;
        }
    }
    out = p;
    return src;
}

// Copies `size` bytes from `from` to `to`, 32 at a time: it may read and write up to 31 bytes past
// them, and `from` must lie before `to` where they overlap.
MV_WIDE inline void copyWide(char *to, const char *from, long size)
{
    for (long i = 0; i < size; i += 32)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(to + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + i)));
}

// Bit i: the 8-byte words i of a and b differ, for the first Words words of each (4 to 64 of
// them), four at a time.
template<int Words>
MV_WIDE inline unsigned long long differingWordsWide(const void *a, const void *b)
{
    static_assert(Words >= 4 && Words <= 64, "4 to 64 words");
    const auto *x = static_cast<const unsigned char *>(a);
    const auto *y = static_cast<const unsigned char *>(b);
    // Four words from word `at` on; the last four overlap those before where Words is no multiple.
    const auto four = [ x, y ]<int At>(std::integral_constant<int, At>) __attribute__((target("avx2")))
    {
        constexpr int from = At + 4 <= Words ? At : Words - 4;
        const __m256i same = _mm256_cmpeq_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(x + 8 * from)),
                                                _mm256_loadu_si256(reinterpret_cast<const __m256i *>(y + 8 * from)));
        const auto bits = ~static_cast<unsigned long long>(_mm256_movemask_pd(_mm256_castsi256_pd(same))) & 0xFu;
        return bits << from;
    };
    return [&four]<int... G>(std::integer_sequence<int, G...>) __attribute__((target("avx2")))
    {
        return (four(std::integral_constant<int, 4 * G>{}) | ...);
    }
    (std::make_integer_sequence<int, (Words + 3) / 4>{});
}

} // namespace JsonScan

#endif
