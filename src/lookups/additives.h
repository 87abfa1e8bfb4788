#pragma once
// Food additives by their E number: how harmful, the name and the group.

#include "base/answer.h"

#include <span>

namespace tarvel::lookups {

struct Additive
{
    int number;
    const char16_t *hazard;   // result line 1
    const char16_t *name;     // result line 2; null when the additive has none
    const char16_t *ownGroup; // result line 3 when no group range covers the number
};

struct AdditiveGroup
{
    int from; // both ends included
    int to;
    const char16_t *text;
};

std::span<const Additive> additiveTable();
std::span<const AdditiveGroup> additiveGroups();

// The entry whose number equals value, or null (a value with a fraction matches nothing).
const Additive *findAdditive(double value);

// Click of Комманда3.
shell::Answer additiveLookup(const QString &input);

} // namespace tarvel::lookups
