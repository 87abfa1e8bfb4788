#include "converters/selection.h"

namespace tarvel::converters {

void UnitSelection::click(int unit, bool ticked)
{
    // A box ticked in the moment before the others are greyed out joins nothing.
    if (from != 0 && to != 0 && ticked)
        return;
    // The steps deliberately run one after another on the values left by the previous
    // one: a box unticked while it is neither unit (the stray box above) first becomes
    // the second unit and is then cleared from it, so the former second unit is
    // dropped while its box stays ticked.
    if (from == 0)
        from = unit;
    if (from != 0 && from != unit)
        to = unit;
    if (from == unit && !ticked)
        from = 0;
    if (to == unit && !ticked)
        to = 0;
}

} // namespace tarvel::converters
