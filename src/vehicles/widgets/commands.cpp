#include "vehicles/widgets/commands.h"

namespace tarvel::vehicles {

std::span<const shell::CommandRow> commandRows()
{
    return {};
}

std::vector<shell::WindowRow> windowRows()
{
    return {};
}

} // namespace tarvel::vehicles
