#pragma once
// The pictures the symbol windows open from the data folder.

#include <QStringList>

namespace tarvel::charts {

// Every picture of the laundry-care and packaging symbol tables, each once.
QStringList shippedFiles();

} // namespace tarvel::charts
