#pragma once
// The code directories' commands (buttons Command10, Command9; menu items vkg, tk, rv)
// and windows.

#include "base/widgets/commandtable.h"

#include <memory>

class QWidget;

namespace tarvel::shell {
class Form;
}

namespace tarvel::directories {

struct Oblast;

std::span<const shell::CommandRow> commandRows();
std::vector<shell::WindowRow> windowRows();

// The intra-regional list `Form17` of the oblast, over the owner.
std::unique_ptr<shell::Form> oblastList(QWidget *owner, const Oblast &oblast);

} // namespace tarvel::directories
