#pragma once
// What a GIF, JPEG or PNG file will cost to decode, read from its structure alone: a walk
// over its markers, blocks or chunks, linear in its size, before any decoder sees it. A
// decoder's work need not follow the size of the file: a JPEG of a few hundred kilobytes
// can ask for 20,000 passes over a picture of eight million pixels, a GIF's codes can
// each stand for thousands of pixels of a picture of a few hundred, and a decoder that
// keeps every comment of a JPEG in a list it walks to the end for each new one spends
// the square of their number.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace tarvel::data {

struct PictureStructure
{
    enum class Kind { Other, Jpeg, Gif, Png };
    Kind kind = Kind::Other;
    bool complete = false; // every segment, block or chunk is whole, up to the end marker
    int width = 0;
    int height = 0;
    int scans = 0;            // JPEG: scans (passes of the decoder)
    qint64 scannedBlocks = 0; // JPEG: 8 x 8 blocks the scans walk, all scans together
    int sideSegments = 0;     // JPEG: comment and application segments
    bool arithmetic = false;  // JPEG: arithmetic coding instead of Huffman coding
    int frames = 0;           // GIF: images
    // GIF: some frame's codes stand for more pixels than the frame has, or are no codes
    // a decoder could read.
    bool overlongFrame = false;
    qint64 gifPixels = 0; // GIF: pixels the codes of all frames stand for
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
// The pixels the codes of all frames of a GIF together may stand for: as many as the
// largest picture allowed has (picture.h), each frame within its own size besides.
inline constexpr qint64 maxGifPixels = 8'000'000;
// A photograph carries a handful (a JFIF or Exif header, a colour profile in a few
// pieces, a comment); the decoder's cost grows with the square of their number.
inline constexpr int maxJpegSideSegments = 256;

// Whether the file is whole and within the bounds above. Arithmetic-coded JPEGs are
// refused whatever their size: no picture of the program uses that coding, and a
// decoder spends some forty times as long on each of their blocks.
bool withinDecodingBounds(const PictureStructure &s);

// A PNG file cut down to what its picture needs: the header, the palette and
// transparency, the image data and the end, each chunk as it stands (its check sum
// included). Text, colour profiles and every other chunk are left out, so that a
// decoder never inflates compressed text it would throw away. An empty array when the
// file is no whole PNG (the structure says why).
QByteArray pngPictureChunks(QByteArrayView bytes, PictureStructure *structure = nullptr);

} // namespace tarvel::data
