// Picture loading on any bytes, as a picture and as a companion: no crash, whatever is
// decoded stays within the allocation limit and the bounds on a decoder's work, and
// (scripts/fuzz.sh runs this target with a one-second timeout) every input is decoded or
// refused within a second.
#include "data/picturestructure.h"
#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "fuzzcheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage image = tarvel::data::decodePicture(bytes);
    if (!image.isNull()) {
        FUZZ_CHECK(image.sizeInBytes() <= qsizetype(tarvel::data::maxPictureMegabytes) * 1024 * 1024);
        FUZZ_CHECK(tarvel::data::withinDecodingBounds(tarvel::data::pictureStructure(bytes)));
    }
    const QImage companion = tarvel::data::decodeCompanion(bytes);
    if (!companion.isNull()) {
        FUZZ_CHECK(companion.sizeInBytes() <= qsizetype(tarvel::data::maxPictureMegabytes) * 1024 * 1024);
        FUZZ_CHECK(tarvel::data::pictureStructure(bytes).kind == tarvel::data::PictureStructure::Kind::Png);
        FUZZ_CHECK(tarvel::data::pictureStructure(bytes).complete);
    }
    return 0;
}
