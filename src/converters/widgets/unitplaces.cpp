#include "converters/widgets/unitplaces.h"

namespace tarvel::converters {

bool isGreyRow(int topTwips)
{
    return ((topTwips - firstRowTopTwips) / rowStepTwips) % 2 == 0;
}

} // namespace tarvel::converters
