#pragma once
// Pictures that are small and well formed but cost a decoder far more than their size
// suggests: a progressive JPEG of one flat grey whose AC scan is repeated many times
// (each scan is a few bytes, yet walks every block of the picture again), and a GIF of
// many one-pixel frames. Built byte by byte, so tests, benchmarks and the fuzz seeds need
// no image library to make them.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace tarvel::testing {

namespace slowpictures_detail {

// Entropy-coded bits, most significant first, with a zero byte stuffed after every 0xFF;
// the last byte is padded with one bits.
class BitWriter
{
public:
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            acc = quint8((acc << 1) | ((bits >> i) & 1));
            if (++filled == 8)
                flush();
        }
    }
    QByteArray finish()
    {
        if (filled)
            put((1u << (8 - filled)) - 1, 8 - filled);
        return out;
    }

private:
    void flush()
    {
        out.append(char(acc));
        if (acc == 0xFF)
            out.append('\0');
        acc = 0;
        filled = 0;
    }
    QByteArray out;
    quint8 acc = 0;
    int filled = 0;
};

inline void put16(QByteArray &out, int v)
{
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

inline void segment(QByteArray &out, quint8 marker, const QByteArray &payload)
{
    out.append(char(0xFF));
    out.append(char(marker));
    put16(out, int(payload.size()) + 2);
    out.append(payload);
}

inline QByteArray scanHeader(int ss, int se)
{
    QByteArray h;
    h.append(char(1));    // one component
    h.append(char(1));    // component 1
    h.append(char(0x00)); // DC table 0, AC table 0
    h.append(char(ss));
    h.append(char(se));
    h.append(char(0x00)); // no successive approximation
    return h;
}

} // namespace slowpictures_detail

// A grey progressive JPEG of width x height with one DC scan and 1 + extraScans AC scans
// of coefficients 1..63, all saying "nothing here" with end-of-band runs. Decoders warn
// about the repeated scans and decode them all.
inline QByteArray manyScanJpeg(int width, int height, int extraScans)
{
    using namespace slowpictures_detail;
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    QByteArray out("\xFF\xD8", 2);

    QByteArray dqt(1, '\0'); // 8-bit table 0
    dqt.append(QByteArray(64, '\1'));
    segment(out, 0xDB, dqt);

    QByteArray sof;
    sof.append(char(8));
    put16(sof, height);
    put16(sof, width);
    sof.append(char(1));    // one component
    sof.append(char(1));    // its id
    sof.append(char(0x11)); // no subsampling
    sof.append(char(0));    // quantisation table 0
    segment(out, 0xC2, sof);

    // DC table: one code "0" for "no difference". AC table: the end-of-band runs EOB0 ..
    // EOB14 with the four-bit codes 0 .. 14.
    QByteArray dht;
    dht.append(char(0x00));
    dht.append(char(1));
    dht.append(QByteArray(15, '\0'));
    dht.append(char(0x00));
    dht.append(char(0x10));
    dht.append(QByteArray(3, '\0'));
    dht.append(char(15));
    dht.append(QByteArray(12, '\0'));
    for (int r = 0; r <= 14; ++r)
        dht.append(char(r << 4));
    segment(out, 0xC4, dht);

    segment(out, 0xDA, scanHeader(0, 0));
    {
        BitWriter bits;
        for (qint64 b = 0; b < blocks; ++b)
            bits.put(0, 1);
        out.append(bits.finish());
    }
    QByteArray acScan;
    segment(acScan, 0xDA, scanHeader(1, 63));
    {
        BitWriter bits;
        for (qint64 left = blocks; left > 0;) {
            int r = 0;
            while (r < 14 && (qint64(2) << r) <= left)
                ++r;
            const qint64 run = qMin(left, (qint64(2) << r) - 1);
            bits.put(quint32(r), 4);
            bits.put(quint32(run - (qint64(1) << r)), r);
            left -= run;
        }
        acScan.append(bits.finish());
    }
    for (int i = 0; i <= extraScans; ++i)
        out.append(acScan);
    out.append("\xFF\xD9", 2);
    return out;
}

// A 1 x 1 GIF of the given number of frames, each a complete image of one black pixel.
inline QByteArray manyFrameGif(int frames)
{
    QByteArray out("GIF89a");
    out.append(QByteArray::fromHex("01000100800000"
                                   "000000ffffff")); // screen, two colours
    const QByteArray frame = QByteArray::fromHex("2c000000000100010000"
                                                 "02024401"
                                                 "00");
    for (int i = 0; i < frames; ++i)
        out.append(frame);
    out.append(';');
    return out;
}

// The JPEG with segments of the given marker (0xFE a comment, 0xE0..0xEF application
// data) and payload put in right after its start marker, count times.
inline QByteArray withSideSegments(const QByteArray &jpeg, int count, quint8 marker = 0xFE,
                                   const QByteArray &payload = QByteArray())
{
    QByteArray segments;
    segments.reserve(qsizetype(count) * (payload.size() + 4));
    QByteArray one;
    slowpictures_detail::segment(one, marker, payload);
    for (int i = 0; i < count; ++i)
        segments.append(one);
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// The JPEG marked as arithmetic-coded: its progressive frame header becomes that of the
// arithmetic-coded progressive process (SOF10). Its scans stay what they were, so only a
// walk over its structure can use it.
inline QByteArray asArithmeticJpeg(QByteArray jpeg)
{
    const qsizetype sof = jpeg.indexOf("\xFF\xC2");
    if (sof >= 0)
        jpeg[sof + 1] = char(0xCA);
    return jpeg;
}

// The LZW codes of a GIF image as a decoder reads them: least significant bit first, at
// the width the growing code table calls for, in sub-blocks of up to 255 bytes.
inline QByteArray gifCodeBlocks(int minCodeSize, const std::vector<int> &codes)
{
    const int clear = 1 << minCodeSize;
    QByteArray stream;
    quint32 bits = 0;
    int bitCount = 0;
    int next = clear + 2;
    int codeSize = minCodeSize + 1;
    bool first = true;
    for (int code : codes) {
        bits |= quint32(code) << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8) {
            stream.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
        if (code == clear) {
            next = clear + 2;
            codeSize = minCodeSize + 1;
            first = true;
            continue;
        }
        if (first) {
            first = false;
            continue;
        }
        if (next < 4096 && ++next == (1 << codeSize) && codeSize < 12)
            ++codeSize;
    }
    if (bitCount > 0)
        stream.append(char(bits & 0xFF));
    QByteArray blocks;
    for (qsizetype at = 0; at < stream.size(); at += 255) {
        const QByteArray part = stream.mid(at, 255);
        blocks.append(char(part.size()));
        blocks.append(part);
    }
    blocks.append('\0');
    return blocks;
}

// A two-colour GIF of width x height whose one image holds the given LZW codes (minimum
// code size 2: 4 clears the table, 5 ends the image).
inline QByteArray gifWithCodes(int width, int height, const std::vector<int> &codes)
{
    QByteArray out("GIF89a");
    const auto put16le = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    put16le(width);
    put16le(height);
    out.append(QByteArray::fromHex("800000"
                                   "000000ffffff"));
    out.append(char(0x2C));
    put16le(0);
    put16le(0);
    put16le(width);
    put16le(height);
    out.append('\0');
    out.append(char(2));
    out.append(gifCodeBlocks(2, codes));
    out.append(';');
    return out;
}

// Codes that give the given number of black pixels one by one.
inline std::vector<int> gifPixelCodes(qint64 pixels)
{
    std::vector<int> codes{4};
    for (qint64 i = 0; i < pixels; ++i)
        codes.push_back(0);
    codes.push_back(5);
    return codes;
}

// A GIF of width x height whose codes keep standing for the longest string the table
// can hold, some 4,000 pixels for every code and a half byte: streamBytes of codes
// stand for thousands of times the picture's pixels.
inline QByteArray lzwFloodGif(int width, int height, qint64 streamBytes)
{
    std::vector<int> codes{4, 0};
    // Each code is the one about to be added: the previous string and one pixel more.
    int next = 6;
    while (next < 4096)
        codes.push_back(next++);
    const qint64 more = streamBytes * 2 / 3;
    for (qint64 i = 0; i < more; ++i)
        codes.push_back(4095);
    codes.push_back(5);
    return gifWithCodes(width, height, codes);
}

namespace slowpictures_detail {

inline quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline void put32(QByteArray &out, quint32 v)
{
    put16(out, int(v >> 16));
    put16(out, int(v & 0xFFFF));
}

} // namespace slowpictures_detail

// A PNG chunk of the given type and data, with its length and check sum.
inline QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    using namespace slowpictures_detail;
    QByteArray chunk;
    put32(chunk, quint32(data.size()));
    chunk.append(type);
    chunk.append(data);
    put32(chunk, crc32(QByteArrayView(chunk).sliced(4)));
    return chunk;
}

// A grey PNG of width x height, made by hand: its header, one image data chunk, its end.
inline QByteArray plainPng(int width, int height, quint8 grey = 0x80)
{
    using namespace slowpictures_detail;
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put32(header, quint32(width));
    put32(header, quint32(height));
    header.append(QByteArray::fromHex("0800000000")); // 8 bits of grey, not interlaced
    out.append(pngChunk("IHDR", header));
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        rows.append('\0'); // no filter
        rows.append(QByteArray(width, char(grey)));
    }
    out.append(pngChunk("IDAT", qCompress(rows).mid(4)));
    out.append(pngChunk("IEND", QByteArray()));
    return out;
}

// The PNG with count compressed text chunks (zTXt) put in after its header, each of which
// inflates to inflatedBytes of blanks. Decoders inflate each before the picture.
inline QByteArray withCompressedText(const QByteArray &png, int count, int inflatedBytes)
{
    // qCompress puts the inflated size in front of the zlib stream.
    const QByteArray text = QByteArray("Comment") + '\0' + '\0' + qCompress(QByteArray(inflatedBytes, ' '), 9).mid(4);
    const QByteArray chunk = pngChunk("zTXt", text);
    QByteArray chunks;
    chunks.reserve(qsizetype(count) * chunk.size());
    for (int i = 0; i < count; ++i)
        chunks.append(chunk);
    constexpr qsizetype afterHeader = 8 + 12 + 13;
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

} // namespace tarvel::testing
