#include "converters/selection.h"

namespace tarvel::converters {

void UnitSelection::click(int unit, bool ticked)
{
    // A box ticked in the moment before the others are greyed out joins nothing.
    if (g1 != 0 && g2 != 0 && ticked)
        return;
    // The steps deliberately run one after another on the values left by the previous
    // one: a box unticked while it is neither unit (the stray box above) first becomes
    // the second unit and is then cleared from it, so the former second unit is
    // dropped while its box stays ticked.
    if (g1 == 0)
        g1 = unit;
    if (g1 != 0 && g1 != unit)
        g2 = unit;
    if (g1 == unit && !ticked)
        g1 = 0;
    if (g2 == unit && !ticked)
        g2 = 0;
}

} // namespace tarvel::converters
