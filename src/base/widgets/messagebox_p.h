#pragma once
// Not part of the program's interface: for tests and benchmarks, which catch the
// messages the program would show.

#include "base/widgets/messagebox.h"

#include <functional>

namespace tarvel::shell {

// Routes messages to a function instead of a box; an empty function restores the box.
using MessageSink = std::function<void(const QString &)>;
void setMessageSink(MessageSink sink);

} // namespace tarvel::shell
