#pragma once
// The commands and windows of the licence-plate codes and the VAZ paint colours.

#include "base/widgets/commandtable.h"

namespace tarvel::vehicles {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::vehicles
