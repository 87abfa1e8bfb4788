#include "lookups/widgets/spisokel.h"

#include "lists/widgets/listcontrol.h"
#include "lookups/manufacturers.h"

namespace tarvel {

ManufacturerListWindow::ManufacturerListWindow(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("spisokel"), QStringLiteral("Идентификация фирм-производителей"), 5325,
                          4590)
{
    addList(tw(120, 240, 5055, 4080));
}

void ManufacturerListWindow::load()
{
    list()->setEntries(technical::manufacturerListEntries());
}

} // namespace tarvel
