// The one place that differs between a build with ZXing and one without it
// (TARVEL_BARCODE_PICTURES): everything else asks picturesReadable().

#include "lookups/picturecodes.h"

#if TARVEL_BARCODE_PICTURES
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <cmath>
#endif

namespace tarvel::lookups {

#if TARVEL_BARCODE_PICTURES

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

} // namespace

bool picturesReadable()
{
    return true;
}

QList<Symbol> readSymbols(const GreyPicture &picture)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0)
        return {};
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

#else

bool picturesReadable()
{
    return false;
}

QList<Symbol> readSymbols(const GreyPicture &)
{
    return {};
}

#endif

} // namespace tarvel::lookups
