// Reading codes from any grey pixels (the first byte sets the width, up to 256 pixels):
// no crash and no hang, and every symbol found has a size within the picture.
#include "fuzzcheck.h"
#include "lookups/picturecodes.h"

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int width = data[0] + 1;
    const int height = int((size - 1) / size_t(width));
    if (height == 0)
        return 0;
    const tarvel::lookups::GreyPicture picture{data + 1, width, height, width};
    for (const tarvel::lookups::Symbol &s : tarvel::lookups::readSymbols(picture)) {
        FUZZ_CHECK(s.extent >= 0);
        FUZZ_CHECK(s.extent <= int(std::ceil(std::hypot(double(width), double(height)))) + 1);
    }
    return 0;
}
