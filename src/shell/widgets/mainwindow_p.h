#pragma once
// Not part of the program's interface: for tests and benchmarks, which walk every
// command of the main window.

#include "shell/widgets/mainwindow.h"

#include <QStringList>

namespace tarvel::shell {

// The object names of the buttons and menu items connected to a command, in the order
// they are built: buttons, then menu items (a name given by two rows is listed twice).
QStringList connectedItems(const MainWindow &window);

} // namespace tarvel::shell
