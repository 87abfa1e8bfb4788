#pragma once
// What tells one state of a file or folder from another without reading it: its
// identity, size and times. Remembered results are trusted only while the stamp of what
// they came from is the same.

#include <QString>

namespace tarvel::data {

struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // contents (a folder's: its entries)
    qint64 changedNs = 0;  // contents or attributes; cannot be set back by hand

    bool operator==(const FileStamp &) const = default;

    // A change within the file system clock's resolution of the last modification
    // could leave the stamp as it is: a stamp modified about now is too fresh to vouch
    // for the contents, and what was read under it is read again next time. Any later
    // change sets the modification time to its own moment, which a settled stamp cannot
    // already hold.
    bool settled() const;
};

FileStamp fileStamp(const QString &path);

} // namespace tarvel::data
