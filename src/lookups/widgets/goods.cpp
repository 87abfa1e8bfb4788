#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

namespace tarvel {

void installGoodsLookups(MainWindow *)
{
}

} // namespace tarvel
