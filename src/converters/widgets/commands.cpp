#include "converters/widgets/commands.h"

#include "converters/clothing.h"
#include "converters/widgets/chooserwindow.h"
#include "converters/widgets/clothingsizewindow.h"

namespace tarvel::converters {

namespace {

const shell::CommandRow kCommands[] = {
    {u"kv", [](const QString &) { return shell::openWindow(QStringLiteral("Form3")); }},
    {u"Command3", clothingSizesCommand},
};

} // namespace

std::span<const shell::CommandRow> commandRows()
{
    return kCommands;
}

std::vector<shell::WindowRow> windowRows()
{
    return {
        shell::windowOf<ChooserWindow>(QStringLiteral("Form3")),
        // The size comes checked from the command.
        {QStringLiteral("Form2"),
         [](QWidget *owner, const std::optional<QString> &size) -> std::unique_ptr<shell::Form> {
             return std::make_unique<ClothingSizeWindow>(owner, size.value_or(QString()).toInt());
         }},
    };
}

} // namespace tarvel::converters
