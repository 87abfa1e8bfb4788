// The postal search's fast path against the definition: walk every item, keep the last
// whose last six bytes are the typed text. Input: one byte n (taken mod 8), n bytes of
// typed text, then the file's content.
#include "data/tdbreader.h"
#include "directories/postal.h"
#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t n = data[0] % 8;
    if (size < 1 + n)
        return 0;
    const QByteArrayView typed(reinterpret_cast<const char *>(data + 1), qsizetype(n));
    const QByteArrayView content(reinterpret_cast<const char *>(data + 1 + n), qsizetype(size - 1 - n));

    std::optional<QByteArrayView> expected;
    tarvel::data::ItemSplitter items(content);
    for (QByteArrayView item; items.next(item);) {
        if (tarvel::directories::endsInPostalCode(item, typed))
            expected = item;
    }
    const tarvel::directories::PostalMatch found = tarvel::directories::lastItemEndingIn(content, typed);
    FUZZ_CHECK(found.item.has_value() == expected.has_value());
    if (expected) {
        FUZZ_CHECK(found.item->data() == expected->data());
        FUZZ_CHECK(found.item->size() == expected->size());
    }
    FUZZ_CHECK(found.unterminatedQuote == items.unterminatedQuote());
    return 0;
}
