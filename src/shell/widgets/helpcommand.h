#pragma once

class QWidget;

namespace tarvel {

// The S1 command: the compiled help in the desktop's viewer, else the same help as
// HTML in the browser, else a message naming the help file.
void openHelp(QWidget *owner);

} // namespace tarvel
