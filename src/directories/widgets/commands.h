#pragma once
// The code directories' commands (buttons Command10, Command9; menu items vkg, tk, rv)
// and windows.

#include "base/widgets/commandtable.h"

#include <memory>

class QWidget;

namespace tarvel::base {
class Form;
}

namespace tarvel::directories {

struct Oblast;

std::span<const base::CommandRow> commandRows();
std::vector<base::WindowRow> windowRows();

// The intra-regional list `Form17` of the oblast, over the owner.
std::unique_ptr<base::Form> oblastList(QWidget *owner, const Oblast &oblast);

} // namespace tarvel::directories
