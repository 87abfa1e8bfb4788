#pragma once
// Not part of the program's interface: for tests, which hear what screen readers are told.

#include "base/widgets/announce.h"

namespace tarvel::base {

// The last text spoken on behalf of the window (empty before the first), once the
// event loop has passed.
QString lastAnnouncement(const QWidget *window);

} // namespace tarvel::base
