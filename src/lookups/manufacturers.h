#pragma once
// Electronic component makers by part-number prefix, and the lookup of Command6.

#include "base/answer.h"

#include <QStringList>
#include <QStringView>

namespace tarvel::lookups {

// The makers of a prefix, case-blind alphabetical; empty for an unknown prefix.
QStringList makersOf(const QString &prefix);
// One entry "LM - National Semiconductor" per prefix and maker, in table order.
QStringList manufacturerListEntries();

// Exact-text match of the whole field with the prefixes; an empty field empties the
// three lines and opens the list.
shell::Answer manufacturerLookup(const QString &text, const shell::Opener &list);

} // namespace tarvel::lookups
