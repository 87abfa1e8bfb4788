#pragma once
// Countries of car glass approval marks, and the lookup of Command7.

#include "base/answer.h"

#include <QStringView>

#include <span>

namespace tarvel::lookups {

struct GlassMark
{
    const char16_t *key;     // the number as typed: one or two digits, no leading zero
    const char16_t *country; // result line 1, as shown
};

std::span<const GlassMark> glassMarks();

// Exact-text match of the whole field: "01", " 1" and "E1" are not "1".
shell::Answer glassLookup(const QString &text);

} // namespace tarvel::lookups
