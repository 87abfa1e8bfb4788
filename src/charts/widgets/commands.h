#pragma once
// The commands and windows of the symbol charts and the wind-chill chart.

#include "base/widgets/commandtable.h"

namespace tarvel::charts {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::charts
