#pragma once
// The files the vehicle windows open from the data folder, by the fixed names they open
// them with.

#include <QStringList>

namespace tarvel::vehicles {

namespace names {
inline constexpr char16_t paintColours[] = u"\\vazcolor.tdb";
} // namespace names

// The name above and the sample plate of every plate group.
QStringList shippedFiles();

} // namespace tarvel::vehicles
