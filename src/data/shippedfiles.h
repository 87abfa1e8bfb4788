#pragma once
// Every file the program opens from its data folder, by the fixed name it opens it with.
//
// The windows take their names from here, and the package test checks that each name in
// shippedFiles() is installed, so a file left out of the package fails the tests. A name
// is added together with its file in data/ (a name listed before its file is shipped
// fails the same test).

#include <QStringList>

namespace tarvel::data {

namespace names {
inline constexpr char16_t postalCodes[] = u"\\index.tdb";
inline constexpr char16_t localityCodes[] = u"\\telcod.tdb";
inline constexpr char16_t paintColours[] = u"\\vazcolor.tdb";
// Intra-regional codes, one file per oblast number 1 … 7.
inline constexpr const char16_t *oblastCodes[] = {u"\\t1.tdb", u"\\t2.tdb", u"\\t3.tdb", u"\\t4.tdb",
                                                  u"\\t5.tdb", u"\\t6.tdb", u"\\t7.tdb"};
} // namespace names

// Every name above and every picture and help file a window opens, each once, as the
// program writes it ("\index.tdb", "\FLAGI\Австрия.JPG").
QStringList shippedFiles();

} // namespace tarvel::data
