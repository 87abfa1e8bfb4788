#pragma once
// The code directories' commands (buttons Command10, Command9; menu items vkg, tk, rv)
// and windows.

#include "lists/listdescription.h"
#include "shell/widgets/commandtable.h"

namespace tarvel::directories {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

// The list windows: index, spisoktel, Form17, spisok, spisokchp.
std::span<const lists::ListDescription> listWindows();

} // namespace tarvel::directories
