#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

namespace tarvel {

void installTechnicalLookups(MainWindow *)
{
}

} // namespace tarvel
