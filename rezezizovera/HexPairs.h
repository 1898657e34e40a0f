#pragma once
// Sixteen bytes of text read as eight pairs of hex digits at once: the step of decoding a
// scrambled file's lines. The vector form is the one used where the processor has it;
// the portable one is its reference and the fallback.
#include <QtGlobal>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace HexPairs {

// Each byte's hex value (either case), -1 for any other byte.
inline constexpr std::array<qint8, 256> Value = [] {
    std::array<qint8, 256> d{};
    for (int c = 0; c < 256; ++c)
        d[size_t(c)] = qint8(c >= '0' && c <= '9' ? c - '0'
                             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                             : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                    : -1);
    return d;
}();

// The pairs of p[0 .. 16): pair k's value in byte k of *word (little-endian), and how
// many pairs from the first are two hex digits (8: all of them). Bytes of *word past
// those pairs are of no use.
inline int blockPortable(const uchar *p, quint64 *word)
{
    quint64 w = 0;
    for (int k = 0; k < 8; ++k) {
        const int hi = Value[p[2 * k]], lo = Value[p[2 * k + 1]];
        if (hi < 0 || lo < 0) {
            *word = w;
            return k;
        }
        w |= quint64((hi << 4) | lo) << (8 * k);
    }
    *word = w;
    return 8;
}

#ifdef __SSE2__
inline int blockVector(const uchar *p, quint64 *word)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    // Each range moved to start at -128 and told by one signed compare: '0'..'9', and
    // 'a'..'f' with 'A'..'F' folded on them (no other byte folds there).
    const __m128i isDigit = _mm_cmpgt_epi8(_mm_set1_epi8(-128 + 10), _mm_add_epi8(v, _mm_set1_epi8(char(0x80 - '0'))));
    const __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
    const __m128i isLetter =
        _mm_cmpgt_epi8(_mm_set1_epi8(-128 + 6), _mm_add_epi8(lower, _mm_set1_epi8(char(0x80 - 'a'))));
    // A digit's value is its low four bits; a letter's, those and 9.
    const __m128i digits =
        _mm_add_epi8(_mm_and_si128(v, _mm_set1_epi8(0x0F)), _mm_and_si128(isLetter, _mm_set1_epi8(9)));
    // Each 16-bit lane holds a pair: its first digit in the low byte, its second above.
    const __m128i pairs = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(digits, 4), _mm_srli_epi16(digits, 8)),
                                        _mm_set1_epi16(0x00FF));
    const __m128i packed = _mm_packus_epi16(pairs, pairs);
    std::memcpy(word, &packed, sizeof *word);
    const unsigned hex = unsigned(_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)));
    if (hex == 0xFFFF)
        return 8;
    return __builtin_ctz(~hex) / 2;
}
#endif

inline int block(const uchar *p, quint64 *word)
{
#ifdef __SSE2__
    return blockVector(p, word);
#else
    return blockPortable(p, word);
#endif
}

} // namespace HexPairs
