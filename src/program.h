#pragma once
// The program's parts: every subsystem's command rows, in one table for the main window
// (the program's entry point hands it over; tests and benchmarks build the main window
// from the same table), and every window opened on its own, for the checks that walk
// all windows.

#include "base/widgets/commandtable.h"
#include "charts/widgets/commands.h"
#include "converters/widgets/commands.h"
#include "countries/widgets/commands.h"
#include "directories/widgets/commands.h"
#include "lookups/widgets/commands.h"
#include "shell/widgets/commands.h"
#include "vehicles/widgets/commands.h"

#include <vector>

namespace tarvel {

inline std::vector<shell::CommandRow> programCommands()
{
    std::vector<shell::CommandRow> rows;
    for (std::span<const shell::CommandRow> part :
         {lookups::commandRows(), directories::commandRows(), vehicles::commandRows(), countries::commandRows(),
          converters::commandRows(), charts::commandRows(), shell::commandRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

inline std::vector<shell::WindowRow> programWindows()
{
    std::vector<shell::WindowRow> rows;
    for (std::vector<shell::WindowRow> part :
         {lookups::windowRows(), directories::windowRows(), vehicles::windowRows(), countries::windowRows(),
          converters::windowRows(), charts::windowRows(), shell::windowRows()})
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return rows;
}

} // namespace tarvel
