#include "vehicles/widgets/commands.h"

#include "vehicles/paintcolours.h"
#include "vehicles/platecodes.h"
#include "vehicles/shippedfiles.h"
#include "vehicles/widgets/paintlistwindow.h"
#include "vehicles/widgets/platelistwindow.h"
#include "vehicles/widgets/regionchooser.h"

namespace tarvel::vehicles {

namespace {

using namespace lists;
using shell::ButtonAt;

const ListDescription kPaintList = {
    .name = u"spisokavto",
    .caption = u"Коды ВАЗовских красок",
    .width = 5925,
    .height = 6045,
    .list = {120, 240, 5655, 3690},
    .source = {.dataFile = names::paintColours, .swap = SwapRule::LastHyphen},
    .sortButton = {.place = {120, 5280, 5655, 495}, .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
    .preview = {.rows = paintPreviewRows},
    .mainWindow = {.emptyLine1OnLoad = true},
};

// Both buttons empty the three result lines before their window opens.
shell::Answer emptyLinesAndOpen(shell::Opener window)
{
    shell::Answer a = shell::allLines({});
    a.window = std::move(window);
    return a;
}

const shell::CommandRow kCommands[] = {
    {
        .name = u"Command2",
        .caption = u"Коды ВАЗовских красок",
        .place = ButtonAt{240, 2880},
        .handler = [](const QString &) { return emptyLinesAndOpen(shell::opener<PaintListWindow>(kPaintList)); },
    },
    {
        .name = u"Комманда4",
        .caption = u"Определение принадлежности по номерному знаку",
        .place = ButtonAt{240, 5280},
        .handler = [](const QString &) { return emptyLinesAndOpen(shell::opener<RegionChooser>()); },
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
        {QStringLiteral("spisokavto"), shell::opener<PaintListWindow>(kPaintList)},
        {QStringLiteral("region"), shell::opener<RegionChooser>()},
        // On its own, the list of the first group.
        {QStringLiteral("Form19"), shell::opener<PlateListWindow>(plateGroups().front())},
    };
}

} // namespace tarvel::vehicles
