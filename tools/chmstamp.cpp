// Pins the two time stamps chmcmd writes into a compiled help file, so that compiling
// the same pages again gives the same bytes.
//
//   tarvel-chmstamp EPOCH FILE.chm
//
// chmcmd takes everything else from SOURCE_DATE_EPOCH when it is set, but these two it
// reads from the clock: the milliseconds since midnight of the moment it compiled, in
// the file header (big-endian) and in the #SYSTEM entry of code 10 (little-endian).
// Both are rewritten with the milliseconds since midnight (UTC) of EPOCH. Neither is
// covered by a checksum, and #SYSTEM lies in the uncompressed section, so nothing else
// changes. The file is rewritten only if both stamps are found.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// The file is read whole; every offset read from it is checked against its size first.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : b(bytes) {}

    bool has(quint64 at, quint64 n) const { return at <= quint64(b.size()) && n <= quint64(b.size()) - at; }

    std::optional<quint32> u16(quint64 at) const
    {
        if (!has(at, 2))
            return std::nullopt;
        return quint32(byte(at)) | quint32(byte(at + 1)) << 8;
    }

    std::optional<quint32> u32(quint64 at) const
    {
        if (!has(at, 4))
            return std::nullopt;
        return quint32(byte(at)) | quint32(byte(at + 1)) << 8 | quint32(byte(at + 2)) << 16
               | quint32(byte(at + 3)) << 24;
    }

    std::optional<quint64> u64(quint64 at) const
    {
        const auto lo = u32(at), hi = u32(at + 4);
        if (!lo || !hi)
            return std::nullopt;
        return quint64(*lo) | quint64(*hi) << 32;
    }

    // The directory's variable-length numbers: seven bits a byte, most significant
    // first, the top bit set on every byte but the last.
    std::optional<quint64> encint(quint64 &at, quint64 end) const
    {
        quint64 value = 0;
        for (int n = 0; n < 9; ++n) {
            if (at >= end || !has(at, 1))
                return std::nullopt;
            const quint8 c = byte(at++);
            value = value << 7 | (c & 0x7f);
            if (!(c & 0x80))
                return value;
        }
        return std::nullopt;
    }

    bool startsWith(quint64 at, const char (&tag)[5]) const { return has(at, 4) && b.mid(qsizetype(at), 4) == tag; }

    quint8 byte(quint64 at) const { return quint8(b[qsizetype(at)]); }

private:
    const QByteArray &b;
};

struct Stamps
{
    quint64 header = 0x10; // big-endian
    quint64 system = 0;    // little-endian
};

// Where the two stamps are, or an explanation why the file is not one chmcmd wrote.
std::optional<Stamps> findStamps(const QByteArray &bytes, const char *&why)
{
    const Reader r(bytes);
    why = "not a compiled help file (no ITSF header of version 3)";
    if (!r.startsWith(0, "ITSF") || r.u32(4) != 3u || !r.has(0, 0x60))
        return std::nullopt;
    const quint64 dir = *r.u64(0x48);
    const quint64 content = *r.u64(0x58);

    why = "the directory is damaged";
    if (!r.has(dir, 0x30) || content > quint64(bytes.size()))
        return std::nullopt;
    const auto itspLength = r.u32(dir + 8), chunkSize = r.u32(dir + 0x10), chunks = r.u32(dir + 0x2c);
    if (!r.startsWith(dir, "ITSP") || !itspLength || !chunkSize || !chunks || *chunkSize < 0x14)
        return std::nullopt;
    for (quint64 i = 0; i < *chunks; ++i) {
        const quint64 chunk = dir + *itspLength + i * *chunkSize;
        if (!r.has(chunk, *chunkSize))
            return std::nullopt;
        if (!r.startsWith(chunk, "PMGL"))
            continue;
        const quint32 freeSpace = *r.u32(chunk + 4);
        if (freeSpace > *chunkSize - 0x14)
            return std::nullopt;
        const quint64 end = chunk + *chunkSize - freeSpace;
        quint64 at = chunk + 0x14;
        while (at < end) {
            const auto nameLength = r.encint(at, end);
            if (!nameLength || *nameLength > end - at)
                return std::nullopt;
            const QByteArray name = bytes.mid(qsizetype(at), qsizetype(*nameLength));
            at += *nameLength;
            const auto section = r.encint(at, end), offset = r.encint(at, end), length = r.encint(at, end);
            if (!section || !offset || !length)
                return std::nullopt;
            if (name != "/#SYSTEM" || *section != 0)
                continue;
            // #SYSTEM: a version, then entries of a code, a length and that many bytes.
            why = "#SYSTEM is damaged or has no time stamp";
            const quint64 start = content + *offset;
            if (*offset > quint64(bytes.size()) || !r.has(start, *length) || *length < 4)
                return std::nullopt;
            for (quint64 e = start + 4; e + 4 <= start + *length;) {
                const quint32 code = *r.u16(e), size = *r.u16(e + 2);
                if (size > start + *length - e - 4)
                    return std::nullopt;
                if (code == 10 && size >= 4)
                    return Stamps{0x10, e + 4};
                e += 4 + size;
            }
            return std::nullopt;
        }
    }
    why = "the directory has no #SYSTEM file";
    return std::nullopt;
}

void put(QByteArray &bytes, quint64 at, quint32 value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        bytes[qsizetype(at) + i] = char(value >> shift & 0xff);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    bool isNumber = false;
    const qint64 epoch = args.value(0).toLongLong(&isNumber);
    if (args.size() != 2 || !isNumber || epoch < 0) {
        std::fprintf(stderr,
                     "usage: tarvel-chmstamp EPOCH FILE.chm   (EPOCH: seconds since 1970, e.g. SOURCE_DATE_EPOCH)\n");
        return 2;
    }
    const QString &path = args[1];
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(in.errorString()));
        return 1;
    }
    QByteArray bytes = in.readAll();
    in.close();

    const char *why = "";
    const auto stamps = findStamps(bytes, why);
    if (!stamps) {
        std::fprintf(stderr, "%s: %s; left unchanged\n", qPrintable(path), why);
        return 1;
    }
    const auto msOfDay = quint32(epoch % 86400 * 1000);
    put(bytes, stamps->header, msOfDay, true);
    put(bytes, stamps->system, msOfDay, false);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
