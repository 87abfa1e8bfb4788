#pragma once
// The tables built into the code directories: country telephone codes, time differences
// with Moscow and the oblasts of the intra-regional codes.

#include <span>

namespace tarvel::directories {

// A key compared with the whole input, and the texts it writes into result lines 1..3
// (nullptr: the line is emptied).
struct ResultRow
{
    const char16_t *key;
    const char16_t *lines[3];
};

struct TimeRow
{
    const char16_t *key;
    const char16_t *answer;
};

struct Oblast
{
    int number;              // the program-wide oblast number, 1..7
    const char *button;      // the chooser's button
    int buttonTop;           // its top edge in the chooser, in twips
    const char16_t *file;    // the oblast's data file
    const char16_t *caption; // caption of the list window and text of the button
};

// The 203 code keys in ascending order, then the 227 name keys; searched in this order.
std::span<const ResultRow> countryCodeRows();
// The entries of the country list window, one per country, name and code in parentheses.
std::span<const char16_t *const> countryListEntries();

// 130 rows; a city listed twice answers from its first row.
std::span<const TimeRow> timeRows();
// The entries of the time-difference list window, one per row of timeRows().
std::span<const char16_t *const> timeListEntries();

// In the chooser's order top to bottom (which is not the order of the numbers).
std::span<const Oblast> oblasts();

} // namespace tarvel::directories
