// The number text: any finite double, shown and typed in again, reads back finite and
// equal to the original within the 15 digits shown.
#include "base/numbers.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size != sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QString shown = tarvel::shell::numberText(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(shown == tarvel::shell::overflowText());
        return 0;
    }
    const double read = tarvel::shell::leadingNumber(shown);
    if (!std::isfinite(read) || !sameTo15Digits(read, value)) {
        std::fprintf(stderr, "%.17g shown as %s reads %.17g\n", value, qPrintable(shown), read);
        std::abort();
    }
    return 0;
}
