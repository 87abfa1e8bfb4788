#pragma once
// The commands and windows of the licence-plate codes and the VAZ paint colours.

#include "base/widgets/commandtable.h"

namespace tarvel::vehicles {

std::span<const base::CommandRow> commandRows();
std::vector<base::WindowRow> windowRows();

} // namespace tarvel::vehicles
