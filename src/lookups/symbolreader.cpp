// The one place that differs between a build that reads pictures with ZXing-cpp, one
// that reads them with the older ZXing C++ port (where ZXing-cpp cannot be had), and one
// that does not read them (TARVEL_BARCODE_PICTURES, TARVEL_ZXING_PORT): everything else
// asks picturesReadable().

#include "lookups/picturecodes.h"

#if TARVEL_READ_WITH_ZXING_CPP
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <cmath>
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

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#endif

namespace tarvel::lookups {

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

QList<Symbol> readWithLibrary(const GreyPicture &picture)
{
    using ZXing::BarcodeFormat;
    const ZXing::DecodeHints hints =
        ZXing::DecodeHints()
            .setFormats(BarcodeFormat::EAN13 | BarcodeFormat::EAN8 | BarcodeFormat::UPCA | BarcodeFormat::UPCE
                        | BarcodeFormat::Code128 | BarcodeFormat::DataMatrix | BarcodeFormat::QRCode)
            .setTryHarder(true)
            // Debian's ZXing 1.4 is built with its assertions on, and merging what the
            // turned or downscaled passes find with what the first pass showed trips one
            // (Result::operator==, "lineCount() == 1") and ends the program: one pass
            // here, and the caller turns and halves the picture itself.
            .setTryRotate(false)
            .setTryDownscale(false)
            .setMaxNumberOfSymbols(32);
    const ZXing::ImageView view(picture.pixels, picture.width, picture.height, ZXing::ImageFormat::Lum, picture.stride);
    QList<Symbol> symbols;
    for (const ZXing::Result &r : ZXing::ReadBarcodes(view, hints)) {
        if (!r.isValid())
            continue;
        symbols.append({symbologyOf(r), QString::fromStdString(r.text()), extentOf(r.position())});
    }
    return symbols;
}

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

// One code in the part of the picture given, then the same in the parts left of, above,
// right of and below it, a few levels deep, as ZXing finds several codes in one picture.
// (The port's own reader of several codes loses their positions and crashes.)
void readArea(ProductReader &reader, const QSharedPointer<std::vector<zxing::byte>> &grey, int width, int height,
              int left, int top, int areaWidth, int areaHeight, int depth, QList<Symbol> &symbols)
{
    constexpr int deepest = 4;
    constexpr int smallestArea = 100;
    if (depth > deepest)
        return;
    QSharedPointer<zxing::Result> found;
    try {
        QSharedPointer<zxing::LuminanceSource> source(
            new zxing::GreyscaleLuminanceSource(grey, width, height, left, top, areaWidth, areaHeight));
        found = reader.decode(QSharedPointer<zxing::BinaryBitmap>(
            new zxing::BinaryBitmap(QSharedPointer<zxing::Binarizer>(new zxing::HybridBinarizer(source)))));
    } catch (const zxing::ReaderException &) {
        return;
    }
    if (!found)
        return;
    const Symbol symbol = symbolOf(*found);
    if (std::none_of(symbols.cbegin(), symbols.cend(), [&](const Symbol &s) { return s.text == symbol.text; }))
        symbols.append(symbol);

    const auto &points = found->getResultPoints();
    if (!points || points->empty())
        return;
    float minX = float(areaWidth), minY = float(areaHeight), maxX = 0, maxY = 0;
    for (const auto &p : *points) {
        if (!p)
            continue;
        minX = std::min(minX, p->getX());
        minY = std::min(minY, p->getY());
        maxX = std::max(maxX, p->getX());
        maxY = std::max(maxY, p->getY());
    }
    // The parts around the code must not hold any of it, or a reader of a weakly checked
    // format (UPC-E) reads the rest of its bars as another code. A linear code is found by
    // the ends of one row across it: its bars reach up and down by less than its length,
    // and a slanted one's corners out to the sides by a quarter of it. The points of a
    // matrix code lie a few modules inside its corners.
    const bool linear = found->getBarcodeFormat() != zxing::BarcodeFormat::DATA_MATRIX
                        && found->getBarcodeFormat() != zxing::BarcodeFormat::QR_CODE;
    const float length = std::max(maxX - minX, maxY - minY);
    const float acrossMargin = linear ? length : 0.15f * length;
    const float alongMargin = linear ? 0.25f * length : 0.15f * length;
    const int x0 = std::clamp(int(minX - alongMargin), 0, areaWidth);
    const int y0 = std::clamp(int(minY - acrossMargin), 0, areaHeight);
    const int x1 = std::clamp(int(maxX + alongMargin), 0, areaWidth);
    const int y1 = std::clamp(int(maxY + acrossMargin), 0, areaHeight);
    if (x0 > smallestArea)
        readArea(reader, grey, width, height, left, top, x0, areaHeight, depth + 1, symbols);
    if (y0 > smallestArea)
        readArea(reader, grey, width, height, left, top, areaWidth, y0, depth + 1, symbols);
    if (x1 < areaWidth - smallestArea)
        readArea(reader, grey, width, height, left + x1, top, areaWidth - x1, areaHeight, depth + 1, symbols);
    if (y1 < areaHeight - smallestArea)
        readArea(reader, grey, width, height, left, top + y1, areaWidth, areaHeight - y1, depth + 1, symbols);
}

QList<Symbol> readWithLibrary(const GreyPicture &picture)
{
    buildSharedTables();
    QSharedPointer<std::vector<zxing::byte>> grey(new std::vector<zxing::byte>(size_t(picture.width) * picture.height));
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels + qsizetype(y) * picture.stride, picture.width,
                    grey->begin() + qsizetype(y) * picture.width);
    zxing::DecodeHints hints;
    for (const zxing::BarcodeFormat::Value f :
         {zxing::BarcodeFormat::EAN_13, zxing::BarcodeFormat::EAN_8, zxing::BarcodeFormat::UPC_A,
          zxing::BarcodeFormat::UPC_E, zxing::BarcodeFormat::CODE_128, zxing::BarcodeFormat::DATA_MATRIX,
          zxing::BarcodeFormat::QR_CODE, zxing::BarcodeFormat::ASSUME_GS1})
        hints.addFormat(f);
    hints.setTryHarder(true);
    QList<Symbol> symbols;
    try {
        ProductReader reader(hints);
        readArea(reader, grey, picture.width, picture.height, 0, 0, picture.width, picture.height, 0, symbols);
    } catch (const std::exception &) {
        // The port reads past the end of what it found on some damaged codes
        // (std::vector::at): what was read until then stands.
    }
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
