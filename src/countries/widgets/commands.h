#pragma once
// The commands and windows of the flags and country codes, the organisations and the holidays.

#include "base/widgets/commandtable.h"

namespace tarvel::countries {

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

} // namespace tarvel::countries
