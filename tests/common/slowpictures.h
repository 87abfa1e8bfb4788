#pragma once
// Pictures that are small and well formed but cost a decoder far more than their size
// suggests: a progressive JPEG of one flat grey whose AC scan is repeated many times
// (each scan is a few bytes, yet walks every block of the picture again), and a GIF of
// many one-pixel frames. Built byte by byte, so tests, benchmarks and the fuzz seeds need
// no image library to make them.

#include <QByteArray>
#include <QtGlobal>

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

} // namespace tarvel::testing
