#pragma once
// The laundry-care and packaging symbol tables and the previews of their windows.

#include "lists/previewrow.h"

#include <QString>
#include <QStringList>

#include <span>

namespace tarvel::charts {

// The list entries, in the table's order.
QStringList laundryEntries();
QStringList packagingEntries();

// The tables as the symbol windows' preview tables: key, picture, second picture (null
// empties the second box), explanation (null empties the box).
std::span<const lists::PreviewRow> laundryPreview();
std::span<const lists::PreviewRow> packagingPreview();

} // namespace tarvel::charts
