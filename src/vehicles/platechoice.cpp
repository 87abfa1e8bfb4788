// The plate group chosen last, and what the code list shows for it.
#include "vehicles/platecodes.h"

namespace tarvel::vehicles {

namespace {

int chosenGroup = 1;

const PlateGroup &chosen()
{
    return *plateGroup(chosenGroup);
}

} // namespace

int currentPlateGroup()
{
    return chosenGroup;
}

void setCurrentPlateGroup(int number)
{
    if (plateGroup(number))
        chosenGroup = number;
}

QString chosenPlateCaption()
{
    return QString::fromUtf16(chosen().listCaption);
}

QString chosenPlatePicture()
{
    return QString::fromUtf16(chosen().picture);
}

QStringList chosenPlatesByCode()
{
    return plateEntries(chosenGroup, 0);
}

QStringList chosenPlatesByValue()
{
    return plateEntries(chosenGroup, 1);
}

} // namespace tarvel::vehicles
