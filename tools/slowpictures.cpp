// Writes the seeds of the picture fuzz target that are small but slow to decode: a
// progressive JPEG of many scans over a large picture, a JPEG of many comments, an
// arithmetic-coded JPEG, a GIF of many frames, a GIF whose codes stand for far more
// pixels than it has, and a PNG of many compressed texts, each just past the bounds of
// picturestructure.h and just within them, so that the fuzzer works on both sides of the
// bounds. Every seed stays under the fuzzer's 64 KB.
//
//   tarvel-slowpictures [OUTPUT_DIR]      default: fuzz/corpus/picture

#include "../tests/common/slowpictures.h"
#include "data/picturestructure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fuzz/corpus/picture");
    using namespace tarvel::testing;
    using namespace tarvel::data;
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
        {"many-scans.jpg", manyScanJpeg(2880, 2880, 2000)},
        {"most-scanned-blocks.jpg", manyScanJpeg(2880, 2880, 58)},
        {"most-scans.jpg", manyScanJpeg(256, 256, maxJpegScans - 2)},
        {"many-frames.gif", manyFrameGif(4000)},
        {"most-frames.gif", manyFrameGif(maxGifFrames)},
        {"many-comments.jpg", withSideSegments(manyScanJpeg(64, 48, 0), 10000)},
        {"most-comments.jpg", withSideSegments(manyScanJpeg(64, 48, 0), maxJpegSideSegments)},
        {"arithmetic.jpg", asArithmeticJpeg(manyScanJpeg(64, 48, 0))},
        {"lzw-flood.gif", lzwFloodGif(16, 16, 40000)},
        {"most-pixels.gif", gifWithCodes(16, 16, gifPixelCodes(256))},
        {"one-pixel-too-many.gif", gifWithCodes(16, 16, gifPixelCodes(257))},
        {"text-chunks.png", withCompressedText(plainPng(16, 16), 6, 8 << 20)},
        {"plain.png", plainPng(16, 16)},
    };
    QDir().mkpath(out);
    for (const auto &seed : seeds) {
        QFile f(QDir(out).filePath(QString::fromLatin1(seed.name)));
        if (seed.bytes.size() > 65536 || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(seed.bytes) != seed.bytes.size()) {
            std::fprintf(stderr, "could not write %s\n", seed.name);
            return 1;
        }
        const PictureStructure s = pictureStructure(seed.bytes);
        std::printf("%s: %lld bytes, %s\n", seed.name, static_cast<long long>(seed.bytes.size()),
                    withinDecodingBounds(s) ? "within the bounds" : "refused");
    }
    return 0;
}
