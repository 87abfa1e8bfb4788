#include "shell/widgets/features.h"
#include "shell/widgets/mainwindow.h"

namespace tarvel {

void installConverters(MainWindow *)
{
}

} // namespace tarvel
