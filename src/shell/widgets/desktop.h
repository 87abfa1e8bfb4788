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

} // namespace tarvel::shell
