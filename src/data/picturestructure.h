#pragma once
// What a GIF or JPEG file will cost to decode, read from its structure alone: a walk over
// its markers or blocks, linear in its size, before any decoder sees it. A decoder's
// work grows with the scans of a progressive JPEG, not with the size of the file: a
// JPEG of a few hundred kilobytes can ask for 20,000 passes over a picture of eight
// million pixels.

#include <QByteArrayView>
#include <QtGlobal>

namespace tarvel::data {

struct PictureStructure
{
    enum class Kind { Other, Jpeg, Gif };
    Kind kind = Kind::Other;
    bool complete = false; // every segment or block is whole, up to the end marker
    int width = 0;
    int height = 0;
    int scans = 0;            // JPEG: scans (passes of the decoder)
    qint64 scannedBlocks = 0; // JPEG: 8 x 8 blocks the scans walk, all scans together
    int frames = 0;           // GIF: images
};

PictureStructure pictureStructure(QByteArrayView bytes);

// More than any picture of this program needs, and little enough to keep the decoding
// of any file well below a second: the program's pictures are single-frame GIFs and
// JPEGs of one to a dozen scans over a few thousand blocks; one decoder pass over the
// 130,000 blocks of a 2,880 x 2,880 picture costs about 2 ms, so the bound on blocks
// allows some 60 such passes.
inline constexpr int maxJpegScans = 300;
inline constexpr qint64 maxJpegScannedBlocks = 8'000'000;
inline constexpr int maxGifFrames = 256;

// Whether the file is whole and within the bounds above.
bool withinDecodingBounds(const PictureStructure &s);

} // namespace tarvel::data
