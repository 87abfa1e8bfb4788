#include "data/picturestructure.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarvel::data {

namespace {

int bigEndian16(QByteArrayView b, qsizetype at)
{
    return (uchar(b[at]) << 8) | uchar(b[at + 1]);
}

int littleEndian16(QByteArrayView b, qsizetype at)
{
    return uchar(b[at]) | (uchar(b[at + 1]) << 8);
}

bool startsFrame(uchar marker)
{
    // SOF0..SOF15 but DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

qint64 blocksAcross(qint64 pixels, int factor, int maxFactor)
{
    const qint64 samples = (pixels * factor + maxFactor - 1) / maxFactor;
    return (samples + 7) / 8;
}

// The walk a decoder makes, without decoding: segment by segment, and over the
// entropy-coded data of each scan to the marker after it. Stops as soon as a bound is
// passed, so a file of a million scans costs no more than one of a few hundred.
PictureStructure jpegStructure(QByteArrayView b)
{
    struct Component
    {
        int id;
        int h;
        int v;
    };
    PictureStructure s;
    s.kind = PictureStructure::Kind::Jpeg;
    std::vector<Component> components;
    int hMax = 1;
    int vMax = 1;
    const qsizetype n = b.size();
    qsizetype p = 2;
    for (;;) {
        // Stray bytes before a marker are skipped, as decoders do, and so are fill bytes.
        while (p < n && uchar(b[p]) != 0xFF)
            ++p;
        while (p < n && uchar(b[p]) == 0xFF)
            ++p;
        if (p >= n)
            return s;
        const uchar marker = uchar(b[p++]);
        if (marker == 0xD9) {
            s.complete = !components.empty() && s.scans > 0;
            return s;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (marker == 0xD8 || marker == 0x00 || p + 2 > n)
            return s;
        const int length = bigEndian16(b, p);
        if (length < 2 || p + length > n)
            return s;
        const QByteArrayView seg = b.sliced(p + 2, length - 2);
        p += length;

        if (marker == 0xFE || (marker >= 0xE0 && marker <= 0xEF)) {
            if (++s.sideSegments > maxJpegSideSegments)
                return s;
        } else if (marker == 0xCC) {
            s.arithmetic = true; // conditioning of the arithmetic coder
        } else if (startsFrame(marker)) {
            // SOF9 on: the arithmetic-coded processes.
            if (marker >= 0xC9)
                s.arithmetic = true;
            if (!components.empty() || seg.size() < 6)
                return s;
            s.height = bigEndian16(seg, 1);
            s.width = bigEndian16(seg, 3);
            const int count = uchar(seg[5]);
            if (count == 0 || seg.size() < 6 + 3 * count || s.width == 0 || s.height == 0)
                return s;
            for (int i = 0; i < count; ++i) {
                const int sampling = uchar(seg[6 + 3 * i + 1]);
                const Component c{uchar(seg[6 + 3 * i]), sampling >> 4, sampling & 15};
                if (c.h == 0 || c.v == 0)
                    return s;
                hMax = std::max(hMax, c.h);
                vMax = std::max(vMax, c.v);
                components.push_back(c);
            }
        } else if (marker == 0xDA) {
            if (components.empty() || seg.isEmpty())
                return s;
            const int inScan = uchar(seg[0]);
            if (inScan == 0 || seg.size() < 1 + 2 * inScan + 3)
                return s;
            for (int j = 0; j < inScan; ++j) {
                const int id = uchar(seg[1 + 2 * j]);
                const auto c =
                    std::find_if(components.begin(), components.end(), [id](const Component &k) { return k.id == id; });
                if (c == components.end())
                    return s;
                s.scannedBlocks += blocksAcross(s.width, c->h, hMax) * blocksAcross(s.height, c->v, vMax);
            }
            if (++s.scans > maxJpegScans || s.scannedBlocks > maxJpegScannedBlocks)
                return s;
            // The scan's data runs to the first 0xFF that is neither a stuffed zero nor a
            // restart marker.
            for (;;) {
                const void *ff = std::memchr(b.data() + p, 0xFF, size_t(n - p));
                if (!ff)
                    return s;
                p = static_cast<const char *>(ff) - b.data();
                if (p + 1 >= n)
                    return s;
                const uchar next = uchar(b[p + 1]);
                if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                    p += 2;
                else if (next == 0xFF)
                    p += 1;
                else
                    break;
            }
        }
    }
}

// How many pixels the LZW codes of one GIF image stand for, counted without writing a
// single one, as far as its end code (a decoder reads no further) or as soon as the count
// passes limit; -1 for codes no decoder could read. blocks holds the image's whole
// sub-blocks, each after its length byte.
qint64 lzwPixels(QByteArrayView blocks, int minCodeSize, qint64 limit)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return -1;
    constexpr int tableSize = 4096;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // The length of the string each table entry stands for.
    std::vector<quint16> length(tableSize, 1);
    int next = clear + 2;
    int codeSize = minCodeSize + 1;
    int previous = -1;
    qint64 pixels = 0;
    quint32 bits = 0;
    int bitCount = 0;
    qsizetype nextLength = 0;
    for (qsizetype at = 0; at < blocks.size(); ++at) {
        // Length bytes are stepped over; a length of zero ends the image.
        if (at == nextLength) {
            nextLength = at + 1 + uchar(blocks[at]);
            continue;
        }
        bits |= quint32(uchar(blocks[at])) << bitCount;
        bitCount += 8;
        while (bitCount >= codeSize) {
            const int code = int(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                next = clear + 2;
                codeSize = minCodeSize + 1;
                previous = -1;
                continue;
            }
            if (code == end)
                return pixels;
            if (previous < 0) {
                // After a clear code: a single pixel, as decoders take whatever comes.
                pixels += 1;
                previous = code;
                continue;
            }
            // A code not yet in the table is read as the one about to be added: the
            // previous string and its first pixel again.
            const int added = length[previous] + 1;
            pixels += code < next ? length[code] : added;
            if (next < tableSize) {
                length[next] = quint16(std::min(added, tableSize));
                if (++next == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            previous = code;
            if (pixels > limit)
                return pixels;
        }
    }
    return pixels;
}

PictureStructure gifStructure(QByteArrayView b)
{
    PictureStructure s;
    s.kind = PictureStructure::Kind::Gif;
    const qsizetype n = b.size();
    if (n < 13)
        return s;
    s.width = littleEndian16(b, 6);
    s.height = littleEndian16(b, 8);
    qsizetype p = 13;
    const auto skipColourTable = [&](uchar flags) {
        if (flags & 0x80)
            p += qsizetype(3) << ((flags & 7) + 1);
    };
    const auto skipSubBlocks = [&] {
        for (;;) {
            if (p >= n)
                return false;
            const int size = uchar(b[p++]);
            if (size == 0)
                return true;
            p += size;
        }
    };
    skipColourTable(uchar(b[10]));
    for (;;) {
        if (p >= n)
            return s;
        switch (uchar(b[p++])) {
        case 0x3B: s.complete = s.frames > 0; return s;
        case 0x21: // extension: its label, then its data
            if (++p > n || !skipSubBlocks())
                return s;
            break;
        case 0x2C: { // image: descriptor, colour table, code size, data
            if (p + 9 > n)
                return s;
            const qint64 pixels = qint64(littleEndian16(b, p + 4)) * littleEndian16(b, p + 6);
            const uchar flags = uchar(b[p + 8]);
            p += 9;
            skipColourTable(flags);
            if (p >= n)
                return s;
            const int minCodeSize = uchar(b[p++]);
            const qsizetype dataStart = p;
            if (!skipSubBlocks())
                return s;
            // Encoders are known to run a code past the frame's end, and decoders drop the
            // excess: one longest table entry (4096 pixels) over is let through, a flood is not.
            const qint64 limit = std::min(pixels + 4096, maxGifPixels - s.gifPixels);
            const qint64 written = lzwPixels(b.sliced(dataStart, p - dataStart), minCodeSize, limit);
            if (written < 0 || written > limit) {
                s.overlongFrame = true;
                return s;
            }
            s.gifPixels += written;
            if (++s.frames > maxGifFrames)
                return s;
            break;
        }
        default: return s;
        }
    }
}

qint64 bigEndian32(QByteArrayView b, qsizetype at)
{
    return (qint64(uchar(b[at])) << 24) | (uchar(b[at + 1]) << 16) | (uchar(b[at + 2]) << 8) | uchar(b[at + 3]);
}

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";

// The chunks of a PNG in order, the picture's own ones copied to out.
PictureStructure pngStructure(QByteArrayView b, QByteArray *out)
{
    PictureStructure s;
    s.kind = PictureStructure::Kind::Png;
    const qsizetype n = b.size();
    qsizetype p = 8;
    if (out)
        out->append(b.first(8));
    for (bool first = true;; first = false) {
        if (p + 12 > n)
            return s;
        const qint64 length = bigEndian32(b, p);
        if (length > n - p - 12)
            return s;
        const QByteArrayView type = b.sliced(p + 4, 4);
        const QByteArrayView chunk = b.sliced(p, 12 + length);
        p += 12 + length;
        if (first) {
            if (type != "IHDR" || length != 13)
                return s;
            const qint64 width = bigEndian32(chunk, 8);
            const qint64 height = bigEndian32(chunk, 12);
            if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
                return s;
            s.width = int(width);
            s.height = int(height);
        } else if (type == "IHDR") {
            return s;
        }
        const bool kept = type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND";
        if (kept && out)
            out->append(chunk);
        if (type == "IEND") {
            s.complete = true;
            return s;
        }
    }
}

} // namespace

QByteArray pngPictureChunks(QByteArrayView bytes, PictureStructure *structure)
{
    QByteArray kept;
    PictureStructure s;
    if (bytes.startsWith(pngSignature)) {
        kept.reserve(bytes.size());
        s = pngStructure(bytes, &kept);
    }
    if (structure)
        *structure = s;
    return s.complete ? kept : QByteArray();
}

PictureStructure pictureStructure(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return jpegStructure(bytes);
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return gifStructure(bytes);
    if (bytes.startsWith(pngSignature))
        return pngStructure(bytes, nullptr);
    return {};
}

bool withinDecodingBounds(const PictureStructure &s)
{
    switch (s.kind) {
    case PictureStructure::Kind::Jpeg:
        return s.complete && !s.arithmetic && s.scans <= maxJpegScans && s.scannedBlocks <= maxJpegScannedBlocks
               && s.sideSegments <= maxJpegSideSegments;
    case PictureStructure::Kind::Gif: return s.complete && !s.overlongFrame && s.frames <= maxGifFrames;
    case PictureStructure::Kind::Png: return s.complete;
    case PictureStructure::Kind::Other: break;
    }
    return false;
}

} // namespace tarvel::data
