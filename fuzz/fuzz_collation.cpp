// The collation: a total order that agrees with its keys, a sorted list whose neighbours
// are in order, and a prefix look-up that finds the first entry beginning with the
// prefix. Input: entries separated by line feeds (Windows-1251); the first is the prefix.
#include "data/cp1251.h"
#include "fuzzcheck.h"
#include "lists/collation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Lists of any length sort and search alike; the first 4 KB are what is checked, so
    // that every run does the work of a whole input.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(std::min<size_t>(size, 4096)));
    QStringList entries;
    for (QByteArrayView rest = bytes;;) {
        const qsizetype nl = rest.indexOf('\n');
        entries.append(tarvel::data::fromCp1251(nl < 0 ? rest : rest.first(nl)));
        if (nl < 0)
            break;
        rest = rest.sliced(nl + 1);
    }
    const QString prefix = entries.takeFirst();

    // The comparison and the keys are made apart: each checks the other. A key is made
    // once an entry, so that a long list costs no more than its length.
    QByteArray kb = entries.isEmpty() ? QByteArray() : tarvel::lists::collationKey(entries.first());
    for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
        const QString &a = entries[i];
        const QString &b = entries[i + 1];
        const int ab = tarvel::lists::collationCompare(a, b);
        FUZZ_CHECK(sign(ab) == -sign(tarvel::lists::collationCompare(b, a)));
        FUZZ_CHECK((ab == 0) == (a == b));
        const QByteArray ka = std::exchange(kb, tarvel::lists::collationKey(b));
        if (ka != kb)
            FUZZ_CHECK(sign(ab) == (ka < kb ? -1 : 1));
    }

    const tarvel::lists::SortedEntries sorted = tarvel::lists::sortedEntries(entries);
    FUZZ_CHECK(sorted.texts.size() == entries.size());
    FUZZ_CHECK(sorted.keys.size() == size_t(entries.size()));
    for (qsizetype i = 0; i + 1 < sorted.texts.size(); ++i)
        FUZZ_CHECK(tarvel::lists::collationCompare(sorted.texts[i], sorted.texts[i + 1]) <= 0);

    const qsizetype found = sorted.firstWithPrefix(prefix);
    // The prefix's key once: made afresh for every entry it turned the check quadratic in
    // the input, and the allocations alone held a run to a tenth of its inputs.
    const QByteArray prefixKey = tarvel::lists::collationKey(prefix);
    qsizetype expected = -1;
    for (qsizetype i = 0; i < sorted.texts.size(); ++i) {
        if (tarvel::lists::collationKey(sorted.texts[i]).startsWith(prefixKey)) {
            expected = i;
            break;
        }
    }
    FUZZ_CHECK(found == expected);
    return 0;
}
