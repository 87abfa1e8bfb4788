#pragma once
// Where the program's data files and pictures are, and how their fixed names map onto it.

#include "data/filestamp.h"

#include <QString>

#include <vector>

namespace tarvel::data {

// The path the data folder is read through: the folder of the running executable
// (platform/system.h), unless a test pointed it elsewhere. Empty when that folder could
// not be found or used; every file then counts as missing.
QString folder();

// Why the executable's folder cannot be used, in plain words naming it; empty when it can.
QString folderProblem();

// Full path of a fixed name such as "\index.tdb" or "\FLAGI\Австрия.JPG". Backslashes
// become the platform's separator; where a part is missing as written, a name in the
// same folder that differs only in letter case is taken (files copied from a
// case-blind file system keep working). A missing file yields the path as written;
// no usable folder, an empty path.
QString dataPath(const QString &relativeName);

// The full path of a fixed name as messages name it: the folder under its own name,
// also where the program reaches it another way or not at all. shownPath() does the
// same for a path dataPath() gave for the name.
QString shownDataPath(const QString &relativeName);
QString shownPath(const QString &path, const QString &relativeName);

// dataPath() for a window that asks for the same names over and over (a list's preview):
// what a search ignoring letter case found in a folder is remembered, and the folder is
// searched again only once its stamp has changed, that is once a file has appeared,
// gone or been renamed there. Bounded; lives as long as the window.
class PathLookup
{
public:
    QString dataPath(const QString &relativeName);

    // Folder searches made so far (each reads every entry of a folder).
    int searches() const { return searchCount; }
    void clear() { remembered.clear(); }

private:
    struct Search
    {
        QString folder;
        QString name;
        FileStamp folderStamp;
        QString found; // the entry's name as it is on disk; empty when none matches
    };
    std::vector<Search> remembered; // most recently used last
    int searchCount = 0;
};

} // namespace tarvel::data
