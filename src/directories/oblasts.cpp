#include "directories/oblasts.h"

namespace tarvel::directories {

namespace {

// Top to bottom as the chooser shows them. Самарская, Саратовская and Свердловская stand
// in that order on screen, but Саратовская is oblast 6 and Свердловская oblast 5, each
// with its own file; the buttons keep their historical names, so Command4 sits below
// Command6.
const Oblast kOblasts[] = {
    {1, u"Command1", u"\\t1.tdb", u"Ленинградская область"}, {2, u"Command2", u"\\t2.tdb", u"Московская область"},
    {3, u"Command3", u"\\t3.tdb", u"Нижегородская область"}, {4, u"Command5", u"\\t4.tdb", u"Самарская область"},
    {6, u"Command6", u"\\t6.tdb", u"Саратовская область"},   {5, u"Command4", u"\\t5.tdb", u"Свердловская область"},
    {7, u"Command7", u"\\t7.tdb", u"Ростовская область"},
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
