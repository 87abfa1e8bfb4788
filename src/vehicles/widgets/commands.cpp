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
using base::ButtonAt;

const ListDescription kPaintList = {
    .name = u"spisokavto",
    .caption = u"Коды ВАЗовских красок",
    .width = 5925,
    .height = 6045,
    .list = {120, 240, 5655, 3690},
    .listName = u"Список кодов ВАЗовских красок",
    .source = {.dataFile = names::paintColours, .swap = SwapRule::LastHyphen},
    .sortButton = {.place = {120, 5280, 5655, 495}, .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
    .preview = {.rows = paintPreviewRows},
    .mainWindow = {.emptyLine1OnLoad = true},
};

// Both buttons empty the three result lines before their window opens.
base::Answer emptyLinesAndOpen(base::Opener window)
{
    base::Answer a = base::allLines({});
    a.window = std::move(window);
    return a;
}

const base::CommandRow kCommands[] = {
    {
        .name = u"Command2",
        .caption = u"Коды ВАЗовских красок",
        .place = ButtonAt{240, 2880},
        .handler = [](const QString &) { return emptyLinesAndOpen(base::opener<PaintListWindow>(kPaintList)); },
    },
    {
        .name = u"Комманда4",
        .caption = u"Определение принадлежности по номерному знаку",
        .place = ButtonAt{240, 5280},
        .handler = [](const QString &) { return emptyLinesAndOpen(base::opener<RegionChooser>()); },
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
        {QStringLiteral("spisokavto"), base::opener<PaintListWindow>(kPaintList)},
        {QStringLiteral("region"), base::opener<RegionChooser>()},
        // On its own, the list of the first group.
        {QStringLiteral("Form19"), base::opener<PlateListWindow>(plateGroups().front())},
    };
}

} // namespace tarvel::vehicles
