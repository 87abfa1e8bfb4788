#include "directories/oblasts.h"

#include "data/shippedfiles.h"

namespace tarvel::directories {

namespace {

// Top to bottom as the chooser shows them. Самарская, Саратовская and Свердловская stand
// in that order on screen, but Саратовская is oblast 6 and Свердловская oblast 5, each
// with its own file; the buttons keep their historical names, so Command4 sits below
// Command6.
const Oblast kOblasts[] = {
    {1, u"Command1", data::names::oblastCodes[0], u"Ленинградская область"},
    {2, u"Command2", data::names::oblastCodes[1], u"Московская область"},
    {3, u"Command3", data::names::oblastCodes[2], u"Нижегородская область"},
    {4, u"Command5", data::names::oblastCodes[3], u"Самарская область"},
    {6, u"Command6", data::names::oblastCodes[5], u"Саратовская область"},
    {5, u"Command4", data::names::oblastCodes[4], u"Свердловская область"},
    {7, u"Command7", data::names::oblastCodes[6], u"Ростовская область"},
};

} // namespace

std::span<const Oblast> oblasts()
{
    return kOblasts;
}

const Oblast &oblastByNumber(int number)
{
    for (const Oblast &o : oblasts()) {
        if (o.number == number)
            return o;
    }
    return oblasts().front();
}

} // namespace tarvel::directories
