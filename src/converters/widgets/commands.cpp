#include "converters/widgets/commands.h"

#include "converters/clothing.h"
#include "converters/widgets/chooserwindow.h"
#include "converters/widgets/clothingsizewindow.h"

namespace tarvel::converters {

namespace {

using shell::ButtonAt;
using shell::Menu;
using shell::MenuItemAt;

const shell::CommandRow kCommands[] = {
    {
        .name = u"Command3",
        .caption = u"Международные размеры одежды",
        .place = ButtonAt{240, 3480},
        .tip = u"В поле для ввода необходимо ввести российский (советский) размер",
        .handler =
            [](const QString &input) {
                return clothingSizesCommand(input, [](int size) { return shell::opener<ClothingSizeWindow>(size); });
            },
    },
    {
        .name = u"kv",
        .caption = u"&Конвертер величин",
        .place = MenuItemAt{Menu::Extras, 3},
        .handler = [](const QString &) { return shell::openWindow(shell::opener<ChooserWindow>()); },
    },
};

} // namespace

std::span<const shell::CommandRow> commandRows()
{
    return kCommands;
}

std::vector<shell::WindowRow> windowRows()
{
    return {
        {QStringLiteral("Form3"), shell::opener<ChooserWindow>()},
        // On its own, for the smallest size there is.
        {QStringLiteral("Form2"), shell::opener<ClothingSizeWindow>(smallestSize)},
    };
}

} // namespace tarvel::converters
