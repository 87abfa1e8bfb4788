#pragma once
// Not part of the program's interface: for tests and benchmarks, which point the data
// folder at a folder of their own.

#include "data/datafolder.h"

namespace tarvel::data {

// Reads data files from path from now on; an empty path restores the executable's folder.
void setFolder(const QString &path);

} // namespace tarvel::data
