#pragma once
// The time difference of cities with Moscow: the lookup on the input field (menu item
// `rv`) and the list of the time-difference window.

#include "base/answer.h"

#include <QString>
#include <QStringList>

#include <span>

namespace tarvel::directories {

struct TimeRow
{
    const char16_t *key;
    const char16_t *answer;
};

// 130 rows; a city listed twice answers from its first row.
std::span<const TimeRow> timeRows();

// The input compared as a whole with the city names; the answer goes to line 1 and
// lines 2 and 3 are emptied.
shell::Answer lookupTimeDifference(const QString &input);
// The entries of the time-difference list window, one per row of timeRows().
QStringList timeList();

// The command: an empty input field opens the list over emptied lines.
shell::Answer timeDifferenceCommand(const QString &input, const shell::Opener &list);

} // namespace tarvel::directories
