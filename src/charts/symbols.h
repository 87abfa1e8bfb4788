#pragma once
// The laundry-care and packaging symbol tables and the previews of their windows.

#include "lists/previewrow.h"

#include <QString>
#include <QStringList>

#include <span>

namespace tarvel::charts {

struct LaundrySymbol
{
    const char16_t *entry;         // list text, also the key the typed text must equal
    const char16_t *firstPicture;  // fixed name in the data folder
    const char16_t *secondPicture; // empty when the meaning has one form
    const char16_t *explanation;   // empty, a single blank, or the text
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

// The list entries, in the table's order.
QStringList laundryEntries();
QStringList packagingEntries();

// The tables as the symbol windows' preview tables: key, picture, second picture (null
// empties the second box), explanation (null empties the box).
std::span<const lists::PreviewRow> laundryPreview();
std::span<const lists::PreviewRow> packagingPreview();

} // namespace tarvel::charts
