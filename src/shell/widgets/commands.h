#pragma once
// The commands of the help menu: the help (S1) and the About window (S2).

#include "base/widgets/commandtable.h"

namespace tarvel::shell {

std::span<const CommandRow> commandRows();
std::vector<WindowRow> windowRows();

} // namespace tarvel::shell
