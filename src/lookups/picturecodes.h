#pragma once
// Codes read from a picture: which symbols a picture holds (symbolreader.cpp, the one
// place that knows whether this build reads pictures at all), the product code each
// stands for in the form the barcode lookups read, and the answer for the one a person
// means.

#include "base/answer.h"
#include "lookups/elementstring.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvel::lookups {

enum class Symbology {
    Ean13,
    Ean8,
    UpcA,
    UpcE,
    Gs1,   // a GS1 DataMatrix, GS1-128 or GS1 QR code: an element string
    Other, // any other symbol (a plain QR code …); it may still carry an element string
};

struct Symbol
{
    Symbology symbology = Symbology::Other;
    QString text;   // as decoded, group separators included
    int extent = 0; // longest side in pixels: how large it shows in the picture
};

// A grey picture, one byte a pixel, rows stride bytes apart.
struct GreyPicture
{
    const uchar *pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Whether this build reads codes from pictures.
bool picturesReadable();

// Every symbol found in one pass over the picture as it stands: EAN-13, EAN-8, UPC-A,
// UPC-E, Code 128, DataMatrix, QR code. A linear code is found lying within a
// few tens of degrees of upright or upside down; matrix codes at any angle. Nothing in a
// build that does not read pictures.
QList<Symbol> readSymbols(const GreyPicture &picture);

// Every symbol in a photo read as a person takes one: as it stands, turned by a quarter
// and by eighths of a turn (a linear code is read across rows of pixels, so one lying at a
// slant is found only in a picture turned under it), then at half size (a large code out
// of focus reads better smaller, its blur then narrower than a bar). The first of these
// that shows anything gives the answer; two are read at a time where there are the cores.
QList<Symbol> readPhotoSymbols(const GreyPicture &picture);

// A UPC-E code (8 digits: number system, six digits, check digit) as the UPC-A it
// stands for; empty when it is not such a code.
QString expandUpcE(QStringView upcE);

struct ProductCode
{
    QString code; // what goes into the input field
    std::optional<ElementString> elements;
};

// The product code a symbol stands for: EAN-13 and EAN-8 as they are, UPC-A as its
// EAN-13 (a leading 0), UPC-E expanded likewise, the GTIN of an element string as its
// EAN-13 (a GTIN-14 of another packing level stays an element string, which the
// lookups read). None when the symbol carries no product number.
std::optional<ProductCode> productCode(const Symbol &symbol);

// The answer to a picture: the input field gets the product code of the largest symbol
// that carries one; line 1 the country of its prefix, line 2 whether its check digit is
// right, line 3 what else it carries and how many codes the picture holds. Without a
// product code, one message and nothing else.
base::Answer pictureCodesAnswer(const QList<Symbol> &symbols);

// The messages of reading pictures.
QString noCodeText();
QString noProductCodeText();
QString picturesUnreadableText();
QString notAPictureText(const QString &shownName);

} // namespace tarvel::lookups
