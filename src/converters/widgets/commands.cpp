#include "converters/widgets/commands.h"

#include "converters/clothing.h"
#include "converters/widgets/chooserwindow.h"
#include "converters/widgets/clothingsizewindow.h"

namespace tarvel::converters {

namespace {

using base::ButtonAt;
using base::Menu;
using base::MenuItemAt;

const base::CommandRow kCommands[] = {
    {
        .name = u"Command3",
        .caption = u"Международные размеры одежды",
        .place = ButtonAt{240, 3480},
        .tip = u"В поле для ввода необходимо ввести российский (советский) размер",
        .handler =
            [](const QString &input) {
                return clothingSizesCommand(input, [](int size) { return base::opener<ClothingSizeWindow>(size); });
            },
    },
    {
        .name = u"kv",
        .caption = u"&Конвертер величин",
        .place = MenuItemAt{Menu::Extras, 3},
        .handler = [](const QString &) { return base::openWindow(base::opener<ChooserWindow>()); },
    },
};

} // namespace

std::span<const base::CommandRow> commandRows()
{
    return kCommands;
}

std::vector<base::WindowRow> windowRows()
{
    return {
        {QStringLiteral("Form3"), base::opener<ChooserWindow>()},
        // On its own, for the smallest size there is.
        {QStringLiteral("Form2"), base::opener<ClothingSizeWindow>(smallestSize)},
    };
}

} // namespace tarvel::converters
