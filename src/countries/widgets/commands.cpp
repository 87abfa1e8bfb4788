#include "countries/widgets/commands.h"

namespace tarvel::countries {

std::span<const shell::CommandRow> commandRows()
{
    return {};
}

std::vector<shell::WindowRow> windowRows()
{
    return {};
}

} // namespace tarvel::countries
