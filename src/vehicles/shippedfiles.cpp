#include "vehicles/shippedfiles.h"

#include "vehicles/platecodes.h"

namespace tarvel::vehicles {

QStringList shippedFiles()
{
    QStringList all{QString::fromUtf16(names::paintColours)};
    for (const PlateGroup &group : plateGroups())
        all << QString::fromUtf16(group.picture);
    return all;
}

} // namespace tarvel::vehicles
