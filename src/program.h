#pragma once
// The program's parts: every subsystem's command rows and window rows, in one table for
// the main window. The program's entry point hands it over; tests and benchmarks build
// the main window from the same table.

#include "charts/widgets/commands.h"
#include "converters/widgets/commands.h"
#include "countries/widgets/commands.h"
#include "directories/widgets/commands.h"
#include "lookups/widgets/commands.h"
#include "shell/widgets/commands.h"
#include "shell/widgets/commandtable.h"
#include "vehicles/widgets/commands.h"

namespace tarvel {

inline shell::CommandTable programCommands()
{
    shell::CommandTable t;
    t.add(lookups::commandRows());
    t.add(lookups::windowRows());
    t.add(directories::commandRows());
    t.add(directories::windowRows());
    t.add(vehicles::commandRows());
    t.add(vehicles::windowRows());
    t.add(countries::commandRows());
    t.add(countries::windowRows());
    t.add(converters::commandRows());
    t.add(converters::windowRows());
    t.add(charts::commandRows());
    t.add(charts::windowRows());
    t.add(shell::commandRows());
    t.add(shell::windowRows());
    return t;
}

} // namespace tarvel
