// The one place that differs between a build that reads pictures with ZXing-cpp, one
// that reads them with the older ZXing C++ port (where ZXing-cpp cannot be had), and one
// that does not read them (TARVEL_BARCODE_PICTURES, TARVEL_ZXING_PORT): everything else
// asks picturesReadable().

#include "lookups/picturecodes.h"

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

#if TARVEL_READ_WITH_ZXING_CPP
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#elif TARVEL_READ_WITH_ZXING_PORT
#include <zxing/BinaryBitmap.h>
#include <zxing/DecodeHints.h>
#include <zxing/Exception.h>
#include <zxing/Reader.h>
#include <zxing/ReaderException.h>
#include <zxing/Result.h>
#include <zxing/common/GreyscaleLuminanceSource.h>
#include <zxing/common/HybridBinarizer.h>
#include <zxing/common/reedsolomon/GenericGF.h>
#include <zxing/datamatrix/DataMatrixReader.h>
#include <zxing/oned/Code128Reader.h>
#include <zxing/oned/MultiFormatUPCEANReader.h>
#include <zxing/qrcode/QRCodeReader.h>

#include <exception>
#include <limits>
#include <mutex>
#endif

namespace tarvel::lookups {

#if TARVEL_READ_WITH_ZXING_CPP || TARVEL_READ_WITH_ZXING_PORT
namespace {

// A symbol found in an area of the picture: the box around where it was found, in the
// area's pixels, and whether it is a linear code.
struct Found
{
    Symbol symbol;
    QRectF box;
    bool linear = true;
};

// How far a symbol may reach beyond the box it was found in, as parts of the box's length:
// across a linear code's bars, along them, and around a matrix code.
struct Margins
{
    double across;
    double along;
    double matrix;
};

} // namespace
#endif

#if TARVEL_READ_WITH_ZXING_CPP

namespace {

Symbology symbologyOf(const ZXing::Result &r)
{
    switch (r.format()) {
    case ZXing::BarcodeFormat::EAN13: return Symbology::Ean13;
    case ZXing::BarcodeFormat::EAN8: return Symbology::Ean8;
    case ZXing::BarcodeFormat::UPCA: return Symbology::UpcA;
    case ZXing::BarcodeFormat::UPCE: return Symbology::UpcE;
    default: return r.contentType() == ZXing::ContentType::GS1 ? Symbology::Gs1 : Symbology::Other;
    }
}

int extentOf(const ZXing::Position &p)
{
    const auto length = [](ZXing::PointI a, ZXing::PointI b) {
        return std::hypot(double(a.x - b.x), double(a.y - b.y));
    };
    const double longest = std::max({length(p.topLeft(), p.topRight()), length(p.bottomLeft(), p.bottomRight()),
                                     length(p.topLeft(), p.bottomLeft()), length(p.topRight(), p.bottomRight())});
    return int(std::lround(longest));
}

// Reads one symbol at a time (see readArea).
class AreaReader
{
public:
    explicit AreaReader(const GreyPicture &picture)
        : view_(picture.pixels, picture.width, picture.height, ZXing::ImageFormat::Lum, picture.stride)
    {
        using ZXing::BarcodeFormat;
        hints_
            .setFormats(BarcodeFormat::EAN13 | BarcodeFormat::EAN8 | BarcodeFormat::UPCA | BarcodeFormat::UPCE
                        | BarcodeFormat::Code128 | BarcodeFormat::DataMatrix | BarcodeFormat::QRCode)
            .setTryHarder(true)
            // Debian's ZXing 1.4 is built with its assertions on, and telling two results
            // of the same linear code apart trips one (Result::operator==, "lineCount() ==
            // 1") and ends the program: when it turns or scales the picture itself, and
            // when one picture shows the same code twice. So one symbol a call, on the
            // picture as it stands; the caller turns and halves it, and readArea looks
            // around each symbol found for the others.
            .setTryRotate(false)
            .setTryDownscale(false)
            .setMaxNumberOfSymbols(1);
    }

    // The position spans the rows a linear code was read on: most of its bars.
    static constexpr Margins margins{0.25, 0.05, 0.05};

    std::optional<Found> read(QRect area) const
    {
        for (const ZXing::Result &r :
             ZXing::ReadBarcodes(view_.cropped(area.x(), area.y(), area.width(), area.height()), hints_)) {
            if (!r.isValid())
                continue;
            const ZXing::Position &p = r.position();
            const auto xs = {p.topLeft().x, p.topRight().x, p.bottomLeft().x, p.bottomRight().x};
            const auto ys = {p.topLeft().y, p.topRight().y, p.bottomLeft().y, p.bottomRight().y};
            return Found{{symbologyOf(r), QString::fromStdString(r.text()), extentOf(p)},
                         QRectF(QPointF(std::min(xs), std::min(ys)), QPointF(std::max(xs), std::max(ys))),
                         r.format() != ZXing::BarcodeFormat::DataMatrix && r.format() != ZXing::BarcodeFormat::QRCode};
        }
        return std::nullopt;
    }

private:
    ZXing::ImageView view_;
    ZXing::DecodeHints hints_;
};

} // namespace

#elif TARVEL_READ_WITH_ZXING_PORT

namespace {

// The formats the program reads, one reader after the other, as the port's own reader of
// every format would try them, without the readers of formats the program has no use for.
class ProductReader
{
public:
    explicit ProductReader(const zxing::DecodeHints &hints) : hints_(hints), productCodes_(hints) {}

    QSharedPointer<zxing::Result> decode(const QSharedPointer<zxing::BinaryBitmap> &image)
    {
        try {
            return productCodes_.decode(image, hints_);
        } catch (const zxing::ReaderException &) {
        }
        try {
            return code128_.decode(image, hints_);
        } catch (const zxing::ReaderException &) {
        }
        try {
            return dataMatrix_.decode(image, hints_);
        } catch (const zxing::ReaderException &) {
        }
        return qr_.decode(image, hints_);
    }

private:
    zxing::DecodeHints hints_;
    zxing::oned::MultiFormatUPCEANReader productCodes_;
    zxing::oned::Code128Reader code128_;
    zxing::datamatrix::DataMatrixReader dataMatrix_;
    zxing::qrcode::QRCodeReader qr_;
};

// The port builds the tables of its Reed-Solomon fields on first use, unguarded; they are
// built here once, before two passes can read at the same time.
void buildSharedTables()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const auto &field : {zxing::GenericGF::QR_CODE_FIELD_256, zxing::GenericGF::DATA_MATRIX_FIELD_256})
            field->getZero();
    });
}

// Which of the program's kinds a result is, and its text as ZXing-cpp gives it: the port
// marks a GS1-128 code with the symbology identifier "]C1" and a GS1 DataMatrix with a
// leading group separator (its FNC1), and a GS1 QR code only in its first mode indicator
// (FNC1 in first position, 0101).
Symbol symbolOf(zxing::Result &r)
{
    Symbol s;
    const QSharedPointer<zxing::String> text = r.getText();
    s.text = text ? QString::fromStdString(text->getText()) : QString();
    switch (r.getBarcodeFormat()) {
    case zxing::BarcodeFormat::EAN_13: s.symbology = Symbology::Ean13; break;
    case zxing::BarcodeFormat::EAN_8: s.symbology = Symbology::Ean8; break;
    case zxing::BarcodeFormat::UPC_A: s.symbology = Symbology::UpcA; break;
    case zxing::BarcodeFormat::UPC_E: s.symbology = Symbology::UpcE; break;
    case zxing::BarcodeFormat::CODE_128:
        if (s.text.startsWith(QLatin1String("]C1"))) {
            s.symbology = Symbology::Gs1;
            s.text.remove(0, 3);
        }
        break;
    case zxing::BarcodeFormat::DATA_MATRIX:
        if (s.text.startsWith(QChar(0x1D))) {
            s.symbology = Symbology::Gs1;
            s.text.remove(0, 1);
        }
        break;
    case zxing::BarcodeFormat::QR_CODE: {
        const QSharedPointer<std::vector<zxing::byte>> raw = r.getRawBytes();
        if (raw && !raw->empty() && (raw->front() >> 4) == 0x5)
            s.symbology = Symbology::Gs1;
        break;
    }
    default: break;
    }
    // The port gives the points it found the code by (the ends of a row across a linear
    // code, the finder patterns of a matrix code): their greatest distance stands for
    // the code's size.
    double longest = 0;
    if (const auto &points = r.getResultPoints()) {
        for (const auto &a : *points)
            for (const auto &b : *points)
                if (a && b)
                    longest = std::max(longest, double(std::hypot(a->getX() - b->getX(), a->getY() - b->getY())));
    }
    s.extent = int(std::lround(longest));
    return s;
}

QRectF boxAround(const std::vector<QSharedPointer<zxing::ResultPoint>> &points)
{
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (const auto &p : points) {
        if (!p)
            continue;
        left = std::min(left, p->getX());
        top = std::min(top, p->getY());
        right = std::max(right, p->getX());
        bottom = std::max(bottom, p->getY());
    }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

// Reads one symbol at a time (see readArea).
class AreaReader
{
public:
    explicit AreaReader(const GreyPicture &picture)
        : grey_(new std::vector<zxing::byte>(size_t(picture.width) * picture.height))
        , width_(picture.width)
        , height_(picture.height)
        , reader_(productHints())
    {
        buildSharedTables();
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.pixels + qsizetype(y) * picture.stride, picture.width,
                        grey_->begin() + qsizetype(y) * picture.width);
    }

    // A linear code is found by the ends of one row across it: its bars reach up and down
    // by less than its length, and a slanted one's corners out to the sides by a quarter
    // of it. The points of a matrix code lie a few modules inside its corners.
    static constexpr Margins margins{1.0, 0.25, 0.15};

    std::optional<Found> read(QRect area)
    {
        QSharedPointer<zxing::Result> r;
        try {
            QSharedPointer<zxing::LuminanceSource> source(new zxing::GreyscaleLuminanceSource(
                grey_, width_, height_, area.x(), area.y(), area.width(), area.height()));
            r = reader_.decode(QSharedPointer<zxing::BinaryBitmap>(
                new zxing::BinaryBitmap(QSharedPointer<zxing::Binarizer>(new zxing::HybridBinarizer(source)))));
        } catch (const std::exception &) {
            // Nothing found (zxing::ReaderException), or what looked like a code read past
            // its end (std::vector::at in the port's decoders).
            return std::nullopt;
        }
        const auto &points = r ? r->getResultPoints() : nullptr;
        if (!points || points->empty())
            return std::nullopt;
        return Found{symbolOf(*r), boxAround(*points),
                     r->getBarcodeFormat() != zxing::BarcodeFormat::DATA_MATRIX
                         && r->getBarcodeFormat() != zxing::BarcodeFormat::QR_CODE};
    }

private:
    static zxing::DecodeHints productHints()
    {
        zxing::DecodeHints hints;
        for (const zxing::BarcodeFormat::Value f :
             {zxing::BarcodeFormat::EAN_13, zxing::BarcodeFormat::EAN_8, zxing::BarcodeFormat::UPC_A,
              zxing::BarcodeFormat::UPC_E, zxing::BarcodeFormat::CODE_128, zxing::BarcodeFormat::DATA_MATRIX,
              zxing::BarcodeFormat::QR_CODE, zxing::BarcodeFormat::ASSUME_GS1})
            hints.addFormat(f);
        hints.setTryHarder(true);
        return hints;
    }

    QSharedPointer<std::vector<zxing::byte>> grey_;
    int width_;
    int height_;
    ProductReader reader_;
};

} // namespace

#endif

#if TARVEL_READ_WITH_ZXING_CPP || TARVEL_READ_WITH_ZXING_PORT
namespace {

// One symbol in the area given, then the same in the parts left of, above, right of and
// below it, a few levels deep: every symbol of a picture, each read on its own (see the
// readers above for why), and the same code shown twice counted once. The parts around a
// symbol hold none of it, or a reader of a weakly checked format (UPC-E) reads the rest of
// its bars as another code.
void readArea(AreaReader &reader, QRect area, int depth, QList<Symbol> &symbols)
{
    constexpr int deepest = 4;
    constexpr int smallestArea = 100;
    if (depth > deepest)
        return;
    const std::optional<Found> found = reader.read(area);
    if (!found)
        return;
    if (std::none_of(symbols.cbegin(), symbols.cend(), [&](const Symbol &s) { return s.text == found->symbol.text; }))
        symbols.append(found->symbol);
    const double length = std::max(found->box.width(), found->box.height());
    const double across = length * (found->linear ? AreaReader::margins.across : AreaReader::margins.matrix);
    const double along = length * (found->linear ? AreaReader::margins.along : AreaReader::margins.matrix);
    const int left = std::clamp(int(found->box.left() - along), 0, area.width());
    const int top = std::clamp(int(found->box.top() - across), 0, area.height());
    const int right = std::clamp(int(found->box.right() + along), 0, area.width());
    const int bottom = std::clamp(int(found->box.bottom() + across), 0, area.height());
    if (left > smallestArea)
        readArea(reader, QRect(area.x(), area.y(), left, area.height()), depth + 1, symbols);
    if (top > smallestArea)
        readArea(reader, QRect(area.x(), area.y(), area.width(), top), depth + 1, symbols);
    if (right < area.width() - smallestArea)
        readArea(reader, QRect(area.x() + right, area.y(), area.width() - right, area.height()), depth + 1, symbols);
    if (bottom < area.height() - smallestArea)
        readArea(reader, QRect(area.x(), area.y() + bottom, area.width(), area.height() - bottom), depth + 1, symbols);
}

QList<Symbol> readWithLibrary(const GreyPicture &picture)
{
    AreaReader reader(picture);
    QList<Symbol> symbols;
    readArea(reader, QRect(0, 0, picture.width, picture.height), 0, symbols);
#if TARVEL_READ_WITH_ZXING_CPP
    // Nothing in the whole picture: its halves, overlapping, in which a small code is
    // larger to the reader. (ZXing-cpp asked for one symbol misses a small code that it
    // finds when asked for more; the port, several times slower a read, is spared this.)
    const int w = picture.width / 2, h = picture.height / 2;
    for (int y = 0; symbols.isEmpty() && y <= 2 && h > 100; ++y)
        for (int x = 0; symbols.isEmpty() && x <= 2 && w > 100; ++x)
            readArea(reader, QRect(x * w / 2, y * h / 2, w, h), 1, symbols);
#endif
    return symbols;
}

} // namespace
#endif

bool picturesReadable()
{
#if TARVEL_READ_WITH_ZXING_CPP || TARVEL_READ_WITH_ZXING_PORT
    return true;
#else
    return false;
#endif
}

QList<Symbol> readSymbols(const GreyPicture &picture)
{
#if TARVEL_READ_WITH_ZXING_CPP || TARVEL_READ_WITH_ZXING_PORT
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0)
        return {};
    return readWithLibrary(picture);
#else
    Q_UNUSED(picture);
    return {};
#endif
}

} // namespace tarvel::lookups
