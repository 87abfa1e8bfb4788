#pragma once
// Barcodes on goods: the country (or special use) named by the prefix, and the check
// of the last digit of a 13- or 8-digit code.

#include "base/answer.h"

#include <QList>
#include <QStringView>

namespace tarvel::lookups {

struct BarcodePrefix
{
    QString key;  // digits, exactly as wide as the keys of its part
    QString text; // what result line 1 shows
};

// Every key of the part whose keys have the given width (2 or 3), one row per key.
QList<BarcodePrefix> barcodePrefixes(int width);

// The answer text for the start of a typed barcode, or an empty string when neither the
// first two nor the first three characters are a key.
QString countryByBarcodePrefix(QStringView text);

// Click of К1. A GS1 element string (a marking code as a scanner types it) is answered
// for the GTIN inside it, with its serial, expiry date and batch in lines 2 and 3.
shell::Answer barcodeCountryLookup(const QString &input);

// The check digit a code of 13 or 8 characters should end with: weight 3 on the data
// digit next to it and every second one before, modulus 10. -1 when the length is
// another or a data character is not an ASCII digit (the last character is not read).
int expectedCheckDigit(QStringView code);

// The country line for a GTIN-14: the prefix after its packing-level digit, or the
// common "not found".
QString countryOfGtin(QStringView gtin14);

// Click of Комманда2; an element string as for К1.
shell::Answer barcodeCheckLookup(const QString &input);

// The verdicts of the check-digit lookup.
QString codeRightText();
QString codeWrongText();

} // namespace tarvel::lookups
