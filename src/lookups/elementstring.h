#pragma once
// GS1 element strings: what a scanner types when it reads the DataMatrix of a marked
// product or a GS1-128 label ("01" + GTIN-14 + "21" + serial …, the variable-length
// fields ended by a group separator, ASCII 29, or by the end), and the same string as
// printed for people, with the application identifiers in brackets:
// "(01)04601234567893(21)…".

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tarvel::lookups {

// The group separator (FNC1 inside a symbol) that ends a variable-length field.
inline constexpr char16_t groupSeparator = 0x1D;

struct ElementString
{
    QString gtin;   // AI 01: 14 digits, check digit right
    QString serial; // AI 21, empty when absent
    QString expiry; // AI 17, YYMMDD as carried, empty when absent or not a date
    QString batch;  // AI 10, empty when absent
};

// The element string a text holds, when it begins with AI 01 and a GTIN-14 whose check
// digit is right (after an optional symbology identifier such as "]d2"); what follows the
// GTIN is read as far as it makes sense. Any other text: none.
std::optional<ElementString> readElementString(QStringView text);

// The check digit a GTIN of any length (8, 12, 13, 14 digits) should end with: weight 3
// on the digit next to it and on every second one before, modulus 10. -1 when a data
// character is not an ASCII digit or there are none.
int gtinCheckDigit(QStringView digits);

// The code the barcode lookups read for a GTIN-14: the EAN-13 inside it when it begins
// with 0, else the GTIN-14 itself.
QString gtinAsBarcode(QStringView gtin14);

// What else it carries that a person can read, each as "серийный номер: …", "годен до:
// 31.12.2026", "партия: …", in this order.
QStringList elementStringDetails(const ElementString &e);

// Parts joined into one line, its first letter capital.
QString sentence(const QStringList &parts);

// Result lines 2 and 3 for an element string: the product code and serial, then the
// expiry date and batch.
QStringList elementStringLines(const ElementString &e);

} // namespace tarvel::lookups
