#pragma once
// What the program needs from the operating system, for the parts that run without a
// screen. Each system answers it in a file of its own (linux.cpp, windows.cpp); nothing
// else in the program asks the system directly. The windows' part (opening with the
// desktop, screen readers) is in widgets/desktop.h.

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

namespace tarvel::platform {

struct ProgramFolder
{
    QString path;    // how files in the folder are reached; empty when they cannot be
    QString shown;   // the folder's name for the user; what cannot be shown as text is escaped
    QString problem; // a plain message saying what is wrong and where; empty when nothing is
};

// The folder of the running program. Where it cannot be had at all, problem says so and
// path is empty: nothing is then read from the root or the current folder.
ProgramFolder runningProgramFolder();

// Whether the desktop has an application for a file: Unknown when its tools could not
// tell (they failed, did not answer in time, or answered nonsense).
enum class Viewer { Present, Absent, Unknown };

// Asks about the type of the file at path without waiting: answer is called once, on
// this thread, after this function has returned.
void askViewer(const QString &path, std::function<void(Viewer)> answer);

enum class RegularOpen { Opened, NotRegular, Unreadable };

// Opens the file for reading when it is a regular file, without waiting on the way (the
// open of a named pipe would wait for a writer); size is its size when opened.
RegularOpen openRegularFile(const QString &path, QFile &file, qint64 &size);

// What tells one state of a file or folder from another without reading it.
struct FileFacts
{
    quint64 device = 0; // with inode, which file it is; both 0 where the system does not say
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // contents (a folder's: its entries)
    qint64 changedNs = 0;  // contents or attributes; cannot be set back by hand
};

std::optional<FileFacts> fileFacts(const QString &path);

// Why a file that exists cannot be read, in words for the user (no rights, a folder on the
// way that cannot be entered, the system's error); empty when it can be read or is absent.
QString readProblem(const QString &path);

} // namespace tarvel::platform
