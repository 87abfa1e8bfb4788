#pragma once
// Finding the folder of the running executable from the bytes of its real path. A name
// that is not UTF-8 (a folder copied from an old disk keeps its Windows code page) or a
// path longer than the system takes in one piece cannot be written as a path the usual
// way; on Linux such a folder is still reached, through a descriptor the process keeps
// open on it and its /proc/<pid>/fd/<n> name. Where the folder cannot be had at all,
// the program says so once and reads nothing, rather than read from "/" or the current
// folder.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarvel::data {

struct ProgramFolder
{
    QString path;    // how files in the folder are reached; empty when they cannot be
    QString shown;   // the folder's name for the user; bytes that are not UTF-8 as \xHH
    QString problem; // a plain message saying what is wrong and where; empty when nothing is
};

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

// The folder of the running executable: its real path from /proc/self/exe, or from the
// process's mappings when that path is too long to be read back; else Qt's
// application path.
ProgramFolder runningProgramFolder();

// A path's bytes for the user: UTF-8 as it reads, other bytes as \xHH, and the middle
// of a very long path left out.
QString readablePath(const QByteArray &bytes);

} // namespace tarvel::data
