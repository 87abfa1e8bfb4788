#pragma once
// The laundry-care and packaging symbol tables and the refresh rule of their windows.

#include <QString>

#include <optional>
#include <span>

namespace tarvel::charts {

struct LaundrySymbol
{
    const char16_t *entry;          // list text, also the key the typed text must equal
    const char16_t *firstPicture;   // fixed name in the data folder
    const char16_t *secondPicture;  // empty when the meaning has one form
    const char16_t *explanation;    // empty, a single blank, or the text
};

struct PackagingSymbol
{
    const char16_t *entry;
    const char16_t *picture;
};

// In the order the list shows them.
std::span<const LaundrySymbol> laundrySymbols();
// In the list's alphabetical order.
std::span<const PackagingSymbol> packagingSymbols();

// The first entry whose text equals the typed text exactly (case and blanks count);
// null when none does.
const LaundrySymbol *findLaundrySymbol(const QString &text);
const PackagingSymbol *findPackagingSymbol(const QString &text);

// What a symbol window shows after one refresh. The pictures are fixed names; an
// empty second picture blanks the second box.
struct SymbolDisplay
{
    QString firstPicture;
    QString secondPicture;
    QString explanation;
};

// The refresh of the laundry window: a text that is no entry changes nothing (empty
// optional); an entry yields its pictures and explanation.
std::optional<SymbolDisplay> laundryRefresh(const QString &text);
std::optional<SymbolDisplay> packagingRefresh(const QString &text);

} // namespace tarvel::charts
