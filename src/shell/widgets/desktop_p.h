#pragma once
// Not part of the program's interface: for tests, which record what would be opened.

#include "shell/widgets/desktop.h"

#include <QUrl>

#include <functional>

namespace tarvel::shell {

// Replaces the desktop for as long as it lives: the replacement opens, or fails to open,
// every file and address, and is asked nothing.
class DesktopOverride
{
public:
    explicit DesktopOverride(std::function<bool(const QUrl &)> opener);
    ~DesktopOverride();

private:
    std::function<bool(const QUrl &)> previous;
};

} // namespace tarvel::shell
