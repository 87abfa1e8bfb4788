#pragma once
// Codes of paint and varnish designations, and the lookup of Command5.

#include "base/answer.h"

#include <QStringView>

#include <span>

namespace tarvel::lookups {

struct PaintMark
{
    const char16_t *key;      // Cyrillic capitals or digits, one code of a designation
    const char16_t *lines[3]; // result lines 1..3; an empty text empties its line
};

std::span<const PaintMark> paintMarks();

// Exact-text match of the whole field: a whole designation such as ПФ-115 is not a key,
// nor are small letters or Latin look-alikes.
shell::Answer paintLookup(const QString &text);

} // namespace tarvel::lookups
