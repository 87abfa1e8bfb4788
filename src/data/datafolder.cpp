#include "data/datafolder.h"
#include "data/datafolder_p.h"

#include "platform/system.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace tarvel::data {

namespace {

constexpr size_t kRememberedSearches = 64;

QString &overridden()
{
    static QString path;
    return path;
}

const platform::ProgramFolder &programFolder()
{
    static const platform::ProgramFolder f = platform::runningProgramFolder();
    return f;
}

QString shownFolder()
{
    return overridden().isEmpty() ? programFolder().shown : QDir::toNativeSeparators(overridden());
}

// "\FLAGI\Австрия.JPG" -> "/FLAGI/Австрия.JPG"
QString asWritten(const QString &relativeName)
{
    QString name = relativeName;
    name.replace(u'\\', u'/');
    if (!name.startsWith(u'/'))
        name.prepend(u'/');
    return name;
}

// The entry of the folder whose name equals name but for letter case; of several, the
// first in code order, so that the choice does not depend on the order of the entries
// on disk. Reads the entries as they come, unsorted.
QString searchIgnoringCase(const QString &folderPath, const QString &name)
{
    QString best;
    QDirIterator it(folderPath, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString entry = it.nextFileInfo().fileName();
        if (entry.size() == name.size() && entry.compare(name, Qt::CaseInsensitive) == 0
            && (best.isEmpty() || entry < best))
            best = entry;
    }
    return best;
}

using FolderSearch = std::function<QString(const QString &folderPath, const QString &name)>;

QString resolve(const QString &relativeName, const FolderSearch &search)
{
    const QString base = folder();
    if (base.isEmpty())
        return {};
    const QString written = asWritten(relativeName);
    QString direct = QDir::cleanPath(base + written);
    if (QFileInfo::exists(direct))
        return direct;

    QString current = QDir::cleanPath(base);
    for (const QString &part : written.split(u'/', Qt::SkipEmptyParts)) {
        const QString candidate = current + u'/' + part;
        if (QFileInfo::exists(candidate)) {
            current = candidate;
            continue;
        }
        QString found = search(current, part);
        if (found.isEmpty())
            return direct;
        current += u'/' + found;
    }
    return current;
}

} // namespace

QString folder()
{
    return overridden().isEmpty() ? programFolder().path : overridden();
}

void setFolder(const QString &path)
{
    overridden() = path;
}

QString folderProblem()
{
    return overridden().isEmpty() ? programFolder().problem : QString();
}

QString dataPath(const QString &relativeName)
{
    return resolve(relativeName, searchIgnoringCase);
}

QString shownDataPath(const QString &relativeName)
{
    return shownPath(dataPath(relativeName), relativeName);
}

QString shownPath(const QString &path, const QString &relativeName)
{
    const QString base = QDir::cleanPath(folder());
    // The folder is shown as the system writes paths, and so is the rest.
    const QString rest = QDir::toNativeSeparators(
        !folder().isEmpty() && path.startsWith(base) ? path.mid(base.size()) : asWritten(relativeName));
    const QString shown = shownFolder();
    return shown.endsWith(QDir::separator()) && rest.startsWith(QDir::separator()) ? shown + rest.mid(1) : shown + rest;
}

QString PathLookup::dataPath(const QString &relativeName)
{
    return resolve(relativeName, [this](const QString &folderPath, const QString &name) {
        const FileStamp stamp = fileStamp(folderPath);
        const auto it = std::find_if(remembered.begin(), remembered.end(),
                                     [&](const Search &s) { return s.folder == folderPath && s.name == name; });
        if (it != remembered.end() && it->folderStamp == stamp) {
            std::rotate(it, it + 1, remembered.end());
            return remembered.back().found;
        }
        if (it != remembered.end())
            remembered.erase(it);
        ++searchCount;
        QString found = searchIgnoringCase(folderPath, name);
        // Only a folder whose stamp was settled when it was searched vouches for the
        // result later.
        if (stamp.settled()) {
            if (remembered.size() == kRememberedSearches)
                remembered.erase(remembered.begin());
            remembered.push_back({folderPath, name, stamp, found});
        }
        return found;
    });
}

} // namespace tarvel::data
