#pragma once
// The saved inputs: what the input field held when a command opened a list window
// that takes over the user's typing. Each is written when its window is opened from
// the main window and read by the window (and its twin) whenever it loads.

#include <QString>

namespace tarvel::lists {

enum class SavedInput { None, Postal, Locality, Flags };

QString savedInput(SavedInput slot);
void saveInput(SavedInput slot, const QString &text);

} // namespace tarvel::lists
