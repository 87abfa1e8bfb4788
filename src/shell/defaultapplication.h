#pragma once
// Asking the freedesktop tools whether an application opens a file, without ever
// holding the program up: the tool runs on its own while the program goes on, is
// stopped after a short time, and only a short answer is read from it.

#include "shell/help.h"

#include <QString>

#include <functional>

namespace tarvel::shell {

// An answer of xdg-mime is one desktop file name; anything longer is not an answer.
inline constexpr qsizetype maxToolAnswerBytes = 4096;
inline constexpr int defaultToolTimeoutMs = 2000;

// Runs "xdg-mime query default <type of path>" and calls answer once, on this thread,
// after this function has returned: Present when it names an application, Absent when
// it names none, Unknown when it cannot be started, fails, has not finished within
// timeoutMs or writes more than maxToolAnswerBytes. A tool that is cut short is stopped
// with everything it started.
void askDefaultApplication(const QString &path, std::function<void(help::Viewer)> answer,
                           int timeoutMs = defaultToolTimeoutMs);

} // namespace tarvel::shell
