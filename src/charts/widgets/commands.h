#pragma once
// The commands and windows of the symbol charts and the wind-chill chart.

#include "lists/listdescription.h"
#include "shell/widgets/commandtable.h"

namespace tarvel::charts {

std::span<const shell::CommandRow> commandRows();
std::span<const lists::ListDescription> listWindows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::charts
