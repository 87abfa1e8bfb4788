#pragma once
// The lookups on the input field that answer from built-in tables: country telephone
// codes and time differences with Moscow; and the oblast choice of the intra-regional
// telephone codes.

#include "directories/tables.h"
#include "shell/lookupanswer.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tarvel::directories {

// Texts for result lines 1..3.
using ResultLines = std::array<QString, 3>;

// The input compared as a whole, letter case and blanks included, with the code keys and
// then the name keys. Digits are compared as characters: "+7", "07" and " 7" are no keys.
ResultLines lookupCountryCode(const QString &input);
QStringList countryList();

// The input compared as a whole with the city names; the answer goes to line 1 alone.
ResultLines lookupTimeDifference(const QString &input);
QStringList timeList();

// The oblast the chooser picked last (program-wide, read by the intra-regional list
// window at its load and at every sort). 1 until a chooser button is pressed.
int currentOblast();
void setCurrentOblast(int number);
// The oblast with that number; oblast 1 for a number outside 1..7.
const Oblast &oblastByNumber(int number);

} // namespace tarvel::directories
