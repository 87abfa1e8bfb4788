#pragma once
// The converters' commands (menu item kv, button Command3) and windows.

#include "base/widgets/commandtable.h"

namespace tarvel::converters {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::converters
