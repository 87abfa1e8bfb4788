#pragma once
// Country telephone codes: the lookup on the input field (menu item `tk`) and the list
// of the country-code window.

#include "base/answer.h"

#include <QString>
#include <QStringList>

#include <span>

namespace tarvel::directories {

// A key compared with the whole input, and the texts it writes into result lines 1..3
// (nullptr: the line is emptied).
struct ResultRow
{
    const char16_t *key;
    const char16_t *lines[3];
};

// The 203 code keys in ascending order, then the 227 name keys; searched in this order.
std::span<const ResultRow> countryCodeRows();

// The input compared as a whole, letter case and blanks included, with the code keys and
// then the name keys. Digits are compared as characters: "+7", "07" and " 7" are no keys.
// Every answer replaces all three lines.
shell::Answer lookupCountryCode(const QString &input);
// The entries of the country list window, one per country, name and code in parentheses.
QStringList countryList();

// The command: an empty input field opens the list over emptied lines.
shell::Answer countryCodesCommand(const QString &input, const shell::Opener &list);

} // namespace tarvel::directories
