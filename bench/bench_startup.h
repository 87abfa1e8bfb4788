#pragma once

#include <QString>

// The child process of the start-up benchmark: builds the program's main window or the
// bare reference window, shows it and ends the process at its first paint.
int runFirstPaintChild(int argc, char **argv, const QString &which);
