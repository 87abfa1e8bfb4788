#include "lookups/additives.h"
#include "lookups/barcode.h"
#include "lookups/meatstamp.h"
#include "lookups/widgets/wiring.h"
#include "shell/widgets/features.h"

namespace tarvel {

void installGoodsLookups(MainWindow *w)
{
    wireLookup(w, QStringLiteral("К1"), goods::barcodeCountryLookup);
    wireLookup(w, QStringLiteral("Комманда2"), goods::barcodeCheckLookup);
    wireLookup(w, QStringLiteral("Комманда3"), goods::additiveLookup);
    wireLookup(w, QStringLiteral("Command1"), goods::stampLookup);
}

} // namespace tarvel
