#pragma once
// Not part of the program's interface: for tests and benchmarks, which count the work a
// window's pictures cost.

#include "lists/widgets/picturereporter.h"

namespace tarvel::lists {

// Files read and decoded so far.
int filesRead(const PictureReporter &reporter);
// The folder searches behind the reporter's names.
const data::PathLookup &pathLookup(const PictureReporter &reporter);

} // namespace tarvel::lists
