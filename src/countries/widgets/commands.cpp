#include "countries/widgets/commands.h"

#include "countries/countries.h"
#include "countries/widgets/holidaylistwindow.h"
#include "lists/widgets/listwindow.h"

namespace tarvel::countries {

namespace {

using namespace lists;
using base::Menu;
using base::MenuItemAt;

std::unique_ptr<base::Form> shortList(QWidget *owner, const QString &savedInput);
std::unique_ptr<base::Form> extendedList(QWidget *owner, const QString &savedInput);
std::unique_ptr<base::Form> organisations(QWidget *owner, const QString &savedInput);

// Both country lists replay what the input field held when the menu item was chosen,
// also when one takes the other's place.
const SwitchButton kShortListSwitches[] = {
    {u"Command2", u"Расширенный  список", {2760, 2280, 2415, 495}, extendedList},
    {u"Command3", u"Символика международных организаций", {120, 5040, 5055, 480}, organisations},
};

const SwitchButton kExtendedListSwitches[] = {
    {u"Command2", u"Сокращенный список", {2760, 5040, 2415, 495}, shortList},
};

// The picture boxes size themselves to their pictures; their places give the size of
// the placeholder (170 x 113 pixels) they show at opening.
const ListDescription kShortList = {
    .name = u"Form9",
    .caption = u"Сокращенный список стран",
    .width = 5295,
    .height = 5775,
    .list = {120, 240, 5055, 1740},
    .listName = u"Сокращенный список стран",
    .source = {.stored = shortListByName, .storedTwin = shortListByCode},
    .sortButton = {.place = {120, 2280, 2415, 495}, .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
    .switches = kShortListSwitches,
    .preview = {.rows = flagPreviewRows,
                .picture = {1320, 3000, 2550, 1695},
                .placeholder = kCountryPlaceholder,
                .pictureKind = u"Флаг"},
    .mainWindow = {.emptyInputOnClose = true, .emptyLine1OnClose = true},
};

const ListDescription kExtendedList = {
    .name = u"Form10",
    .caption = u"Расширенный  список стран",
    .width = 5295,
    .height = 5775,
    .list = {120, 240, 5055, 4470},
    .listName = u"Расширенный список стран",
    .source = {.stored = extendedListByName, .storedTwin = extendedListByCode},
    .sortButton = {.place = {120, 5040, 2415, 495}, .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
    .switches = kExtendedListSwitches,
    .mainWindow = {.emptyInputOnClose = true, .emptyLine1OnClose = true},
};

const ListDescription kOrganisationList = {
    .name = u"Form11",
    .caption = u"Символика международных организаций",
    .width = 6045,
    .height = 5745,
    .list = {120, 240, 5775, 3300},
    .listName = u"Список международных организаций",
    .source = {.stored = organisationList, .sorted = false},
    .preview = {.rows = organisationPreviewRows,
                .picture = {1680, 3720, 2550, 1695},
                .placeholder = kOrganisationPlaceholder,
                .pictureKind = u"Эмблема"},
};

const ListDescription kHolidayList = {
    .name = u"Form18",
    .caption = u"Праздники и памятные дни Р.Ф.",
    .width = 8535,
    .height = 3660,
    .list = {120, 240, 8295, 2325},
    .listName = u"Список праздников и памятных дней",
    .source = {.stored = holidayListByDate, .storedTwin = holidayListByName, .sorted = false},
    .sortButton = {.place = {120, 2880, 8295, 495}, .captions = {u"Сортировать по названию", u"Сортировать по дате"}},
};

std::unique_ptr<base::Form> shortList(QWidget *owner, const QString &savedInput)
{
    return std::make_unique<ListWindow>(owner, kShortList, savedInput);
}

std::unique_ptr<base::Form> extendedList(QWidget *owner, const QString &savedInput)
{
    return std::make_unique<ListWindow>(owner, kExtendedList, savedInput);
}

// The organisations take over nothing.
std::unique_ptr<base::Form> organisations(QWidget *owner, const QString &)
{
    return std::make_unique<ListWindow>(owner, kOrganisationList);
}

const base::CommandRow kCommands[] = {
    {
        .name = u"hol",
        .caption = u"&Праздники и памятные дни Р.Ф.",
        .place = MenuItemAt{Menu::Extras, 4},
        .handler = [](const QString &) { return base::openWindow(base::opener<HolidayListWindow>(kHolidayList)); },
    },
    {
        .name = u"fk",
        .caption = u"&Флаги и коды стран, символика международных организаций",
        .place = MenuItemAt{Menu::Extras, 9},
        .handler = [](const QString &input) { return base::openWindow(base::opener<ListWindow>(kShortList, input)); },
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
        windowRow(kShortList),
        windowRow(kExtendedList),
        windowRow(kOrganisationList),
        {QStringLiteral("Form18"), base::opener<HolidayListWindow>(kHolidayList)},
    };
}

} // namespace tarvel::countries
