#pragma once
// Not part of the program's interface: for tests, which follow a window to the one that
// takes its place.

#include "base/widgets/form.h"

namespace tarvel::shell {

// True once another window has taken this one's place.
bool isReplaced(const Form &form);

} // namespace tarvel::shell
