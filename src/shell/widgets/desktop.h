#pragma once
// Handing files and addresses to the desktop's default applications.

#include "shell/help.h"

#include <QUrl>

#include <functional>

namespace tarvel::shell {

// Asks the desktop to open url with its default application and returns at once;
// false when nothing could be started for it.
bool openWithDesktop(const QUrl &url);

// The desktop as the help sees it: on freedesktop systems an open request "succeeds" as
// soon as xdg-open starts, even when no application reads the file, so the desktop's
// tools are asked first (defaultapplication.h); elsewhere every file has a viewer.
help::Desktop helpDesktop();

} // namespace tarvel::shell
