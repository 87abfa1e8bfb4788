#include "lookups/glassmarks.h"
#include "lookups/manufacturers.h"
#include "lookups/paintmarks.h"
#include "lookups/widgets/spisokel.h"
#include "lookups/widgets/wiring.h"
#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

#include <memory>

namespace tarvel {

void installTechnicalLookups(MainWindow *w)
{
    wireLookup(w, QStringLiteral("Command6"), technical::manufacturerLookup,
               [w] { openModal(std::make_unique<ManufacturerListWindow>(w)); });
    wireLookup(w, QStringLiteral("Command7"), technical::glassLookup);
    wireLookup(w, QStringLiteral("Command5"), technical::paintLookup);
}

} // namespace tarvel
