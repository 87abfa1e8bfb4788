// The leading-number reading of any typed text (the bytes read as UTF-16): it ends, and a
// finite number it reads is shown and read back as the same number to 15 digits.
#include "base/numbers.h"
#include "fuzzcheck.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const double value = tarvel::shell::leadingNumber(text);
    if (!std::isfinite(value))
        return 0;
    const double again = tarvel::shell::leadingNumber(tarvel::shell::numberText(value));
    FUZZ_CHECK(std::isfinite(again));
    FUZZ_CHECK(sameTo15Digits(again, value));
    return 0;
}
