#pragma once
// The Linux side's own pieces, for its tests.
//
// The program's folder comes from the bytes of the executable's real path. A name that
// is not UTF-8 (a folder copied from an old disk keeps its Windows code page) or a path
// longer than the system takes in one piece cannot be written as a path the usual way;
// such a folder is still reached, through a descriptor the process keeps open on it and
// its /proc/<pid>/fd/<n> name. Where the folder cannot be had at all, the program says so
// once and reads nothing, rather than read from "/" or the current folder.
//
// Whether an application opens a file is asked of the freedesktop tools without ever
// holding the program up: the tool runs on its own while the program goes on, is stopped
// after a short time, and only a short answer is read from it.

#include "platform/system.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tarvel::platform {

// The identity of the executable file, to check that a path read from the system still
// leads to it.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
};

// The folder holding the executable whose real path (absolute, as the system's bytes)
// is exePath. With an identity, the executable must be found there under its name.
ProgramFolder folderOfExecutable(const QByteArray &exePath, std::optional<FileIdentity> executable = std::nullopt);

// A path's bytes for the user: UTF-8 as it reads, other bytes as \xHH, and the middle
// of a very long path left out.
QString readablePath(const QByteArray &bytes);

// An answer of xdg-mime is one desktop file name; anything longer is not an answer.
inline constexpr qsizetype maxToolAnswerBytes = 4096;
inline constexpr int defaultToolTimeoutMs = 2000;

// Runs "xdg-mime query default <type of path>" and calls answer once, on this thread,
// after this function has returned: Present when it names an application, Absent when
// it names none, Unknown when it cannot be started, fails, has not finished within
// timeoutMs or writes more than maxToolAnswerBytes. A tool that is cut short is stopped
// with everything it started.
void askDefaultApplication(const QString &path, std::function<void(Viewer)> answer,
                           int timeoutMs = defaultToolTimeoutMs);

} // namespace tarvel::platform
