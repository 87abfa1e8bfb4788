#include "charts/widgets/commands.h"

#include "charts/symbols.h"
#include "charts/widgets/windchillwindow.h"
#include "lists/widgets/listwindow.h"

namespace tarvel::charts {

namespace {

using namespace lists;

const shell::CommandRow kCommands[] = {
    {u"rs", [](const QString &) { return shell::openWindow(QStringLiteral("Form12")); }},
    {u"UPZN", [](const QString &) { return shell::openWindow(QStringLiteral("Form15")); }},
    {u"vh", [](const QString &) { return shell::openWindow(QStringLiteral("Form14")); }},
};

const ListDescription kLists[] = {
    {
        .name = u"Form12",
        .caption = u"Расшифровка символов на одежде (стирка, сушка и др.)",
        .width = 7335,
        .height = 5085,
        .list = {120, 240, 7095, 2130},
        .source = {.stored = laundryEntries, .sorted = false},
        .preview = {.rows = laundryPreview,
                    .picture = {2640, 2640, 960, 960},
                    .secondPicture = {3600, 2640, 960, 960},
                    .whitePictures = true,
                    .text = {120, 3840, 7050, 975}},
    },
    {
        .name = u"Form15",
        .caption = u"Расшифровка знаков на упаковке",
        .width = 5550,
        .height = 4215,
        .list = {120, 240, 5295, 1935},
        .source = {.stored = packagingEntries},
        .preview = {.rows = packagingPreview, .picture = {2040, 2520, 1410, 1410}, .whitePictures = true},
    },
};

} // namespace

std::span<const shell::CommandRow> commandRows()
{
    return kCommands;
}

std::span<const ListDescription> listWindows()
{
    return kLists;
}

std::vector<shell::WindowRow> windowRows()
{
    std::vector<shell::WindowRow> rows = lists::windowRows(kLists);
    rows.push_back(shell::windowOf<WindChillWindow>(QStringLiteral("Form14")));
    return rows;
}

} // namespace tarvel::charts
