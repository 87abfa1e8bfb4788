#pragma once
// The region whose ordinal number a meat inspection stamp carries.

#include "base/answer.h"

#include <span>

namespace tarvel::lookups {

// Region texts of the stamp numbers 1..89, in number order.
std::span<const char16_t *const> stampRegions();

// The region of a stamp number, empty for anything but a whole number 1..89.
QString stampRegion(double number);

// Click of Command1.
shell::Answer stampLookup(const QString &input);

} // namespace tarvel::lookups
