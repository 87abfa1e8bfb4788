#pragma once
// Electronic component makers by part-number prefix, and the lookup of Command6.

#include "shell/answer.h"

#include <QStringList>
#include <QStringView>

#include <span>

namespace tarvel::lookups {

// One maker and every prefix it uses, the prefixes written "A, AM, AMPAL".
struct MakerPrefixes
{
    const char16_t *maker;
    const char16_t *prefixes;
};

// A prefix with more makers than lines: two names share a line.
struct CrowdedPrefix
{
    const char16_t *prefix;
    const char16_t *lines[3];
};

std::span<const MakerPrefixes> makerTable();
std::span<const CrowdedPrefix> crowdedPrefixes();

// The makers of a prefix, case-blind alphabetical; empty for an unknown prefix.
QStringList makersOf(const QString &prefix);
// Every distinct prefix, in no particular order.
QStringList manufacturerPrefixes();
// One entry "LM - National Semiconductor" per prefix and maker, in table order.
QStringList manufacturerListEntries();

// Exact-text match of the whole field with the prefixes; an empty field empties the
// three lines and opens the list.
shell::Answer manufacturerLookup(const QString &text, const shell::Opener &list);

} // namespace tarvel::lookups
