#include "charts/widgets/commands.h"

namespace tarvel::charts {

std::span<const shell::CommandRow> commandRows()
{
    return {};
}

std::vector<shell::WindowRow> windowRows()
{
    return {};
}

} // namespace tarvel::charts
