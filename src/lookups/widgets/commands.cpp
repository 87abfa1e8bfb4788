#include "lookups/widgets/commands.h"

#include "lists/widgets/listwindow.h"
#include "lookups/additives.h"
#include "lookups/barcode.h"
#include "lookups/glassmarks.h"
#include "lookups/manufacturers.h"
#include "lookups/meatstamp.h"
#include "lookups/paintmarks.h"
#include "lookups/widgets/picturecommand.h"

namespace tarvel::lookups {

namespace {

using shell::ButtonAt;
using shell::Menu;
using shell::MenuItemAt;

// Every prefix and maker as one sorted list, no sort button.
const lists::ListDescription kLists[] = {
    {
        .name = u"spisokel",
        .caption = u"Идентификация фирм-производителей",
        .width = 5325,
        .height = 4590,
        .list = {120, 240, 5055, 4080},
        .listName = u"Список фирм-производителей",
        .source = {.stored = manufacturerListEntries},
    },
};

const shell::CommandRow kCommands[] = {
    {
        .name = u"Command6",
        .caption = u"Идентификация  производителей электронных компонентов",
        .place = ButtonAt{240, 2280},
        .handler =
            [](const QString &input) { return manufacturerLookup(input, shell::opener<lists::ListWindow>(kLists[0])); },
    },
    {
        .name = u"Комманда3",
        .caption = u"     Определение вредности товара           (E ***)",
        .place = ButtonAt{240, 4080},
        .tip = u"В поле для ввода необходимо ввести маркировку добавки типа Е*** (Е вводить не надо)",
        .handler = additiveLookup,
    },
    {
        .name = u"Комманда2",
        .caption = u"Определение подлинности товара",
        .place = ButtonAt{240, 4680},
        .tip = u"В поле для ввода необходимо полностью ввести штриховой код",
        .handler = barcodeCheckLookup,
    },
    {
        .name = u"Command1",
        .caption = u"Определение региона по номеру штампа (на мясе)",
        .place = ButtonAt{3720, 2280},
        .tip = u"В поле для ввода необходимо ввести порядковый номер региона РФ (подробнее см. справку)",
        .handler = stampLookup,
    },
    {
        .name = u"Command7",
        .caption = u"Определение страны производ. по маркировке автостекл ",
        .place = ButtonAt{3720, 2880},
        .tip = u"В поле для ввода необходимо ввести 1-2 цифры обозначающие страну прозводителя (подробнее см. справку)",
        .handler = glassLookup,
    },
    {
        .name = u"К1",
        .caption = u"Поиск страны по штриховому коду",
        .place = ButtonAt{3720, 3480},
        .tip = u"В поле для ввода достаточно ввести первых 3 цифры штрихового кода",
        .handler = barcodeCountryLookup,
    },
    {
        .name = u"Command5",
        .caption = u"Расшифровка маркировки лакокрасочных материалов",
        .place = ButtonAt{3720, 4680},
        .tip = u"В поле для ввода вводить буквенные и цифровые шифры по отдельности (подробнее см. справку)",
        .handler = paintLookup,
    },
    {
        .name = u"kodSnimok",
        .caption = u"Ко&д со снимка…",
        .place = MenuItemAt{Menu::Extras, 10},
        .tip = u"Найти штриховой код товара или код маркировки на снимке и определить страну и верность кода; "
               u"снимок можно также перетащить в окно или вставить в поле для ввода (Ctrl+V)",
        .handler = pictureCommand,
        .takes = holdsPicture,
        .fromData = pictureDataAnswer,
    },
};

} // namespace

std::span<const shell::CommandRow> commandRows()
{
    return kCommands;
}

std::vector<shell::WindowRow> windowRows()
{
    return lists::windowRows(kLists);
}

} // namespace tarvel::lookups
