#pragma once
// The files the code directories open from the data folder, by the fixed names they
// open them with.

#include <QStringList>

namespace tarvel::directories {

namespace names {
inline constexpr char16_t postalCodes[] = u"\\index.tdb";
inline constexpr char16_t localityCodes[] = u"\\telcod.tdb";
} // namespace names

// The names above and the file of every oblast.
QStringList shippedFiles();

} // namespace tarvel::directories
