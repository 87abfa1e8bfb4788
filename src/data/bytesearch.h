#pragma once
// Finding every occurrence of a short byte string in a data file's raw content.

#include <QByteArrayView>

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvel::data {

// Calls onHit(position) for every occurrence of needle (1 to 6 bytes) in hay, in order.
// The search is the bulk of a postal search, so it compares 16 positions at a time:
// first and last byte of the needle, then the bytes between only where both agree.
template <class F>
void forEachOccurrence(QByteArrayView hay, QByteArrayView needle, F &&onHit)
{
    const char *const base = hay.data();
    const qsizetype size = hay.size();
    const qsizetype n = needle.size();
    if (n == 0 || n > size)
        return;
    qsizetype pos = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    for (; pos + 16 + n - 1 <= size; pos += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + pos));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(base + pos + n - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const qsizetype at = pos + qsizetype(__builtin_ctz(mask));
            if (n <= 2 || std::memcmp(base + at + 1, needle.data() + 1, size_t(n - 2)) == 0)
                onHit(at);
            mask &= mask - 1;
        }
    }
#endif
    const std::string_view rest(base, size_t(size));
    const std::string_view wanted(needle.data(), size_t(n));
    for (size_t at = rest.find(wanted, size_t(pos)); at != std::string_view::npos; at = rest.find(wanted, at + 1))
        onHit(qsizetype(at));
}

} // namespace tarvel::data
