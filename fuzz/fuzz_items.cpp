// The item reader: every item lies inside the content, the walk ends, no item is longer
// than the limit once cut, and re-encoding a UTF-8 file leaves its item syntax alone.
#include "data/cp1251.h"
#include "data/tdbreader.h"
#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char *>(data), qsizetype(size));
    tarvel::data::ItemSplitter items(content);
    tarvel::data::ScanResult result;
    qsizetype count = 0;
    qsizetype lastConsumed = 0;
    for (QByteArrayView item; items.next(item);) {
        ++count;
        FUZZ_CHECK(item.data() >= content.data() && item.data() + item.size() <= content.data() + content.size());
        FUZZ_CHECK(items.consumed() > lastConsumed || item.isEmpty() || items.unterminatedQuote());
        FUZZ_CHECK(items.consumed() >= lastConsumed && items.consumed() <= content.size());
        lastConsumed = items.consumed();
        FUZZ_CHECK(tarvel::data::cutItem(item, result).size() <= tarvel::data::maxItemLength);
        FUZZ_CHECK(count <= content.size() + 1);
    }
    FUZZ_CHECK(items.consumed() == content.size());

    // Re-encoding a UTF-8 file keeps every separator, quote and blank where it was:
    // a multi-byte character becomes one byte of 0x80 and above, never an ASCII one.
    const QByteArray normalized = tarvel::data::normalizedContent(content.toByteArray());
    FUZZ_CHECK(normalized.size() <= content.size());
    QByteArrayView original = content;
    if (original.startsWith("\xEF\xBB\xBF"))
        original = original.sliced(3);
    QByteArray asciiBefore, asciiAfter;
    for (char c : original)
        if (uchar(c) < 0x80)
            asciiBefore += c;
    for (char c : normalized)
        if (uchar(c) < 0x80)
            asciiAfter += c;
    FUZZ_CHECK(asciiBefore == asciiAfter);
    if (!tarvel::data::looksLikeUtf8(content) && original.size() == content.size())
        FUZZ_CHECK(normalized == content);
    return 0;
}
