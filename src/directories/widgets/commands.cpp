#include "directories/widgets/commands.h"

#include "directories/countrycodes.h"
#include "directories/oblasts.h"
#include "directories/postal.h"
#include "directories/shippedfiles.h"
#include "directories/timedifferences.h"
#include "directories/widgets/localitylistwindow.h"
#include "directories/widgets/oblastchooser.h"
#include "lists/widgets/listwindow.h"

namespace tarvel::directories {

namespace {

using namespace lists;
using base::ButtonAt;
using base::Menu;
using base::MenuItemAt;

const ListDescription kPostalList = {
    .name = u"index",
    .caption = u"Почтовые индексы Российской Федерации",
    .width = 8190,
    .height = 5310,
    .list = {120, 240, 7935, 4080},
    .listName = u"Список индексов",
    .source = {.dataFile = names::postalCodes, .swap = SwapRule::FixedWidth},
    .sortButton = {.place = {120, 4560, 7935, 495},
                   .captions = {u"Сортировать по индексу", u"Сортировать по названию"},
                   .busyCaption = true},
    .mainWindow = {.emptyLine1OnLoad = true, .emptyInputOnClose = true, .emptyLine1OnClose = true},
};

const ListDescription kLocalityList = {
    .name = u"spisoktel",
    .caption = u"Телефонные коды населенных пунктов",
    .width = 5325,
    .height = 5355,
    .list = {120, 240, 5055, 4080},
    .listName = u"Список телефонных кодов населенных пунктов",
    .source = {.dataFile = names::localityCodes, .swap = SwapRule::LastHyphen},
    .sortButton = {.place = {120, 4560, 5055, 495},
                   .captions = {u"Сортировать по коду", u"Сортировать по названию"},
                   .busyCaption = true},
    .mainWindow = {.emptyLine1OnLoad = true, .emptyInputOnClose = true},
};

// Caption and data file are the chosen oblast's.
const ListDescription kOblastList = {
    .name = u"Form17",
    .width = 5295,
    .height = 5325,
    .list = {120, 240, 5055, 4080},
    .listName = u"Список внутриобластных телефонных кодов",
    .source = {.swap = SwapRule::LastHyphen},
    .sortButton = {.place = {120, 4560, 5055, 495}, .captions = {u"Сортировать по коду", u"Сортировать по названию"}},
    .mainWindow = {.emptyLine1OnLoad = true, .emptyInputOnClose = true},
};

const ListDescription kCountryList = {
    .name = u"spisok",
    .caption = u"Телефонные коды стран",
    .width = 5340,
    .height = 4605,
    .list = {120, 240, 5055, 4080},
    .listName = u"Список телефонных кодов стран",
    .source = {.stored = countryList},
};

const ListDescription kTimeList = {
    .name = u"spisokchp",
    .caption = u"Расхождение во времени",
    .width = 5325,
    .height = 4590,
    .list = {120, 240, 5055, 4080},
    .listName = u"Список разниц во времени с Москвой",
    .source = {.stored = timeList},
};

// The list takes over what the input field held; line 1 announces the loading.
base::Answer localityCodesCommand(const QString &input)
{
    base::Answer a;
    a.lines = {std::nullopt, QString(), QString()};
    a.announce = QStringLiteral("Идет загрузка базы");
    a.window = base::opener<LocalityListWindow>(kLocalityList, input);
    return a;
}

const base::CommandRow kCommands[] = {
    {
        .name = u"Command10",
        .caption = u"Почтовые индексы Российской Федерации",
        .place = ButtonAt{3720, 4080},
        .handler =
            [](const QString &input) {
                return postalCodesCommand(input, base::opener<ListWindow>(kPostalList, input));
            },
    },
    {
        .name = u"Command9",
        .caption = u"Телефонные коды населенных пунктов",
        .place = ButtonAt{3720, 5280},
        .handler = localityCodesCommand,
    },
    {
        .name = u"vkg",
        .caption = u"Внутри&областные телефонные коды",
        .place = MenuItemAt{Menu::Extras, 2},
        .handler = [](const QString &) { return base::openWindow(base::opener<OblastChooser>()); },
    },
    {
        .name = u"rv",
        .caption = u"&Расхождение во времени Москвы с другими городами СНГ",
        .place = MenuItemAt{Menu::Extras, 5},
        .handler =
            [](const QString &input) { return timeDifferenceCommand(input, base::opener<ListWindow>(kTimeList)); },
    },
    {
        .name = u"tk",
        .caption = u"&Телефонные коды стран",
        .place = MenuItemAt{Menu::Extras, 8},
        .handler =
            [](const QString &input) { return countryCodesCommand(input, base::opener<ListWindow>(kCountryList)); },
    },
};

} // namespace

std::span<const base::CommandRow> commandRows()
{
    return kCommands;
}

std::unique_ptr<base::Form> oblastList(QWidget *owner, const Oblast &oblast)
{
    ListDescription d = kOblastList;
    d.caption = oblast.caption;
    d.source.dataFile = oblast.file;
    return std::make_unique<ListWindow>(owner, d);
}

std::vector<base::WindowRow> windowRows()
{
    return {
        windowRow(kPostalList),
        {QStringLiteral("spisoktel"), base::opener<LocalityListWindow>(kLocalityList, QString())},
        {QStringLiteral("Form16"), base::opener<OblastChooser>()},
        // On its own, the list of the chooser's first oblast.
        {QStringLiteral("Form17"),
         [](QWidget *owner, const base::AnswerSink &answers) {
             base::openModal(oblastList(owner, oblasts().front()), answers);
         }},
        windowRow(kCountryList),
        windowRow(kTimeList),
    };
}

} // namespace tarvel::directories
