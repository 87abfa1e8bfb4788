#pragma once
// The pictures the country windows open from the data folder.

#include <QStringList>

namespace tarvel::countries {

// Every flag, every emblem and the two placeholders, each once.
QStringList shippedFiles();

} // namespace tarvel::countries
