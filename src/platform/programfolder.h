#pragma once
// What the systems' sides share in finding the program's folder: the messages, and the
// reading of a module path as Windows gives it, kept apart from the system so that it is
// tried on every system.

#include "platform/system.h"

#include <QString>

namespace tarvel::platform {

QString folderNotFoundText();
QString folderUnusableText(const QString &shown);

// A path for the user, the middle of a very long one left out.
QString shortenedForShowing(const QString &path);

// The folder of the program whose module path Windows gave as modulePath: "C:\…\x.exe",
// or with the long-path prefix, "\\?\C:\…" or "\\?\UNC\server\share\…". The folder's path
// is in Qt's form ("C:/…", "//server/share/…"), which Qt opens at any length; shown is
// in the system's form. A path that is not absolute leads nowhere: never to the current
// folder.
ProgramFolder folderOfModule(const QString &modulePath);

} // namespace tarvel::platform
