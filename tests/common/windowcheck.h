#pragma once
// Checks that hold for every window of the program, and a walk that opens them all.

#include <QStringList>

#include <functional>

class QWidget;

namespace tarvel::shell {
class MainWindow;
}

namespace tarvel::testing {

// Every label, push button, tick box and option button of the window whose text, laid
// out as the control shows it, does not fit inside the control, or which sticks out of
// its window. Each problem names the window, the control and the text.
QStringList textFitProblems(QWidget *window);

// Every button of the window that can take the focus but shows no clear frame when it
// has it: a line of at least 3:1 contrast to the unfocused look along all four sides.
// The window must be the active one.
QStringList focusFrameProblems(QWidget *window);

// Every greyed-out label, button or tick box of the window whose caption, as drawn,
// has less than 3:1 contrast against the background it stands on.
QStringList greyedOutProblems(QWidget *window);

// Saves a picture of the window as <TARVEL_SHOT_DIR>/<name>.png when that variable is
// set (name gets "-s<scale>" appended), so the windows can be looked at after a run.
void saveShot(QWidget *window, const QString &name);

// Opens every window reachable from the main window's buttons and menu items, and from
// the push buttons of those windows in turn, each once, and runs visit while it is the
// active window (the main window itself first). A command is tried with an empty input
// field and, if that opens nothing, with a clothing size typed in. A window of
// programWindows() that no command or button leads to is then opened on its own, with
// the values its row gives it. Each step goes on as soon as the window it opens is up
// and active; nothing waits for a time to pass. Messages are caught,
// addresses handed to the desktop are not opened. Returns the paths walked, as
// "command > button > ... = window".
QStringList visitEveryWindow(shell::MainWindow &w, const std::function<void(QWidget *)> &visit);

} // namespace tarvel::testing
