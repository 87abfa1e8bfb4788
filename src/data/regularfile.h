#pragma once
// Reading a whole file that must be a regular file, within a size limit.

#include <QByteArray>
#include <QString>

namespace tarvel::data {

enum class FileRead { Whole, TooLarge, NotRegular, Unreadable };

// Reads at most limit bytes of the file at path into out. Only a regular file is read:
// a named pipe would block the open itself and a device never ends. The file is read,
// never mapped, so one cut short meanwhile just ends early. TooLarge: the file holds
// more than limit bytes; out has the first limit of them.
FileRead readRegularFile(const QString &path, qint64 limit, QByteArray &out);

// Why the file at path cannot be opened for reading, in words for the user: a folder on
// its way that may not be entered (so that nobody can tell whether the file is there),
// the file itself that may not be read, or what else the system answered. Empty when it
// can be opened or is simply not there.
QString readProblem(const QString &path);

} // namespace tarvel::data
