#pragma once
// Connecting a main-window button to a lookup on the input field.

#include "shell/lookupanswer.h"

#include <functional>

namespace tarvel {

class MainWindow;

using Lookup = LookupAnswer (*)(const QString &input);

// On every click the lookup reads the input field afresh and the window carries out its
// answer; openList runs last when the answer asks for the lookup's list window.
void wireLookup(MainWindow *w, const QString &buttonName, Lookup lookup, std::function<void()> openList = {});

} // namespace tarvel
