#pragma once
// Opening the program's help: the compiled help file beside the program, or, where the
// desktop has nothing that reads compiled help (most Linux desktops), the same help as
// HTML pages in the default browser.

#include "platform/system.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace tarvel::shell::help {

// Fixed names in the data folder.
QString compiledHelpName(); // "\spravka.chm"
QString htmlHelpName();     // "\spravka\index.html"

enum class Outcome { Compiled, Html, Failed };

// Whether the desktop has an application for a file, as the system tells.
using Viewer = platform::Viewer;

struct Desktop
{
    // Asks about the file without waiting; the answer comes once, later or at once.
    std::function<void(const QString &path, std::function<void(Viewer)> answer)> ask;
    // Hands a file over; false when nothing could be started for it.
    std::function<bool(const QUrl &)> open;
};

// Opens the compiled help where the desktop says it has a viewer for it, else the HTML
// help unless the desktop says it has nothing for web pages; a file that is not there
// is not asked about. When the desktop could not tell about the compiled help, it is
// not asked again: the HTML help is handed over at once. Nothing waits: finished is
// called once, when the help has been handed over or cannot be.
void open(const Desktop &desktop, const QString &compiledPath, const QString &htmlPath,
          const std::function<void(Outcome)> &finished);

// Why neither could be opened: the help is there but nothing on the desktop reads it, or
// there is no help to open.
enum class Failure { NoViewer, NoFile };

// The message when neither could be opened, naming the help file; where only a viewer is
// missing it says what to install.
QString failureText(const QString &compiledPath, Failure why = Failure::NoFile);

} // namespace tarvel::shell::help
