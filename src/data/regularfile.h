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

} // namespace tarvel::data
