#include "charts/widgets/commands.h"

#include "charts/symbols.h"
#include "charts/widgets/laundrywindow.h"
#include "charts/widgets/windchillwindow.h"
#include "lists/widgets/listwindow.h"

namespace tarvel::charts {

namespace {

using namespace lists;
using shell::Menu;
using shell::MenuItemAt;

const ListDescription kLaundryList = {
    .name = u"Form12",
    .caption = u"Расшифровка символов на одежде (стирка, сушка и др.)",
    .width = 7335,
    .height = 5085,
    .list = {120, 240, 7095, 2130},
    .listName = u"Список символов на одежде",
    .source = {.stored = laundryEntries, .sorted = false},
    .preview = {.rows = laundryPreview,
                .picture = {2640, 2640, 960, 960},
                .whitePictures = true,
                .emptyName = u"Знак: выберите символ в списке"},
};

const ListDescription kPackagingList = {
    .name = u"Form15",
    .caption = u"Расшифровка знаков на упаковке",
    .width = 5550,
    .height = 4215,
    .list = {120, 240, 5295, 1935},
    .listName = u"Список знаков на упаковке",
    .source = {.stored = packagingEntries},
    .preview = {.rows = packagingPreview,
                .picture = {2040, 2520, 1410, 1410},
                .whitePictures = true,
                .emptyName = u"Знак: выберите знак в списке"},
};

const shell::CommandRow kCommands[] = {
    {
        .name = u"vh",
        .caption = u"&Ветро-холодовой индекс",
        .place = MenuItemAt{Menu::Extras, 1},
        .handler = [](const QString &) { return shell::openWindow(shell::opener<WindChillWindow>()); },
    },
    {
        .name = u"rs",
        .caption = u"Расшифровка &символов на одежде (стирка, сушка и др.)",
        .place = MenuItemAt{Menu::Extras, 6},
        .handler = [](const QString &) { return shell::openWindow(shell::opener<LaundryWindow>(kLaundryList)); },
    },
    {
        .name = u"UPZN",
        .caption = u"Расшифровка &знаков на упаковке",
        .place = MenuItemAt{Menu::Extras, 7},
        .handler = [](const QString &) { return shell::openWindow(shell::opener<ListWindow>(kPackagingList)); },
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
        {QStringLiteral("Form12"), shell::opener<LaundryWindow>(kLaundryList)},
        windowRow(kPackagingList),
        {QStringLiteral("Form14"), shell::opener<WindChillWindow>()},
    };
}

} // namespace tarvel::charts
