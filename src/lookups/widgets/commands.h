#pragma once
// The lookups' buttons (К1, Комманда2, Комманда3, Command1, Command6, Command7, Command5),
// the menu item that reads a code from a picture, and the manufacturer list window.

#include "base/widgets/commandtable.h"

namespace tarvel::lookups {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::lookups
