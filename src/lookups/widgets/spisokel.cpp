#include "lookups/widgets/spisokel.h"

#include "lookups/manufacturers.h"

namespace tarvel {

ManufacturerListWindow::ManufacturerListWindow(QWidget *owner)
    : StoredListWindow(owner, QStringLiteral("spisokel"), QStringLiteral("Идентификация фирм-производителей"), 5325,
                       4590, technical::manufacturerListEntries())
{
}

} // namespace tarvel
