#pragma once
// Handing files and addresses to the desktop's default applications.

#include "shell/help.h"

#include <QUrl>

#include <functional>

namespace tarvel::shell {

// Asks the desktop to open url with its default application and returns at once;
// false when nothing could be started for it.
bool openWithDesktop(const QUrl &url);

// The desktop as the help sees it: the system is asked whether it has a viewer for a
// file before the file is handed over (platform/system.h).
help::Desktop helpDesktop();

// Replaces the desktop for as long as it lives (tests record what would be opened): the
// replacement opens, or fails to open, every file and address, and is asked nothing.
class DesktopOverride
{
public:
    explicit DesktopOverride(std::function<bool(const QUrl &)> opener);
    ~DesktopOverride();

private:
    std::function<bool(const QUrl &)> previous;
};

} // namespace tarvel::shell
