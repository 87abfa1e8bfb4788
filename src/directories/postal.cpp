#include "directories/postal.h"

#include "data/cp1251.h"
#include "shell/numbers.h"

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvel::directories {

namespace {

bool isSeparator(char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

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

// The same answer the long way: every item in turn, as scanRawItems hands them over.
PostalMatch lastItemByWalking(QByteArrayView content, QByteArrayView typed)
{
    PostalMatch out;
    ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
        if (endsInPostalCode(item, typed))
            out.item = item;
    }
    out.unterminatedQuote = items.unterminatedQuote();
    return out;
}

bool hasOpenQuote(QByteArrayView content)
{
    ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
    }
    return items.unterminatedQuote();
}

} // namespace

QString postalFileName()
{
    return QStringLiteral("\\index.tdb");
}

bool postalOpensList(QStringView input)
{
    return leadingNumber(input) == 0;
}

PostalMatch lastItemEndingIn(QByteArrayView content, QByteArrayView typed)
{
    // A quote changes where items begin and end; an empty text matches empty items,
    // which have no bytes to search for. Both are rare, and walking the items is exact.
    if (typed.isEmpty() || content.isEmpty() || std::memchr(content.data(), '"', size_t(content.size())))
        return lastItemByWalking(content, typed);

    PostalMatch out;
    const qsizetype n = typed.size();
    // Without quotes an item is a run of bytes between separators: it never holds one,
    // and its last six bytes cannot be a longer text.
    if (n > 6)
        return out;
    for (char c : typed) {
        if (isSeparator(c))
            return out;
    }

    const char *const c = content.data();
    const qsizetype size = content.size();
    // An occurrence at p matches when it ends the item (a separator or the end follows)
    // and the item's last min(6, length) bytes are exactly the occurrence. The reader
    // skips the blanks an item begins with, so the item begins at the first non-blank
    // after the previous separator. Six bytes: the item must not begin after p. Fewer:
    // it must begin exactly at p.
    const bool blankFirst = typed[0] == ' ';
    qsizetype lastAt = -1;
    forEachOccurrence(content, typed, [&](qsizetype p) {
        const qsizetype e = p + n;
        if (e < size && !isSeparator(c[e]))
            return;
        if (n == 6 && !blankFirst) {
            lastAt = p;
            return;
        }
        qsizetype i = p - 1;
        while (i >= 0 && c[i] == ' ')
            --i;
        const bool onlyBlanksBefore = i < 0 || isSeparator(c[i]);
        if (n == 6 ? !onlyBlanksBefore : onlyBlanksBefore && !blankFirst)
            lastAt = p;
    });
    if (lastAt < 0)
        return out;

    const qsizetype e = lastAt + n;
    qsizetype s = lastAt;
    while (s > 0 && !isSeparator(c[s - 1]))
        --s;
    while (s < e && c[s] == ' ')
        ++s;
    out.item = QByteArrayView(c + s, e - s);
    return out;
}

PostalSearch searchPostalCode(const QString &typed)
{
    PostalSearch out;
    const DataFileContent file(postalFileName());
    out.scan = file.result();
    if (!out.scan.readable())
        return out;

    bool encodable = true;
    const QByteArray needle = toCp1251(typed, &encodable);
    // A character the code page lacks can be in no item; encoded as '?' it would match
    // a '?' in the file instead. The file is still read to its end, for its problems.
    const PostalMatch found = encodable ? lastItemEndingIn(file.bytes(), needle) : PostalMatch{{}, hasOpenQuote(file.bytes())};
    if (found.unterminatedQuote)
        out.scan.note(ScanResult::UnterminatedQuote);
    if (found.item)
        out.match = fromCp1251(cutItem(*found.item, out.scan));
    return out;
}

ResultLines postalResultLines(const std::optional<QString> &match)
{
    constexpr qsizetype lineWidth = 47;
    if (!match)
        return {notFoundText(), QString(), QString()};
    if (match->size() <= lineWidth)
        return {*match, QString(), QString()};
    return {match->left(lineWidth) + u'-', u'-' + match->mid(lineWidth), QString()};
}

} // namespace tarvel::directories
