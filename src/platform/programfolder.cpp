#include "platform/programfolder.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tarvel::platform {

namespace {

constexpr qsizetype kShownHead = 60;
constexpr qsizetype kShownTail = 140;

} // namespace

QString folderNotFoundText()
{
    return QStringLiteral("Не удалось определить папку, в которой находится программа. "
                          "Файлы данных, рисунки и справка не будут показаны.");
}

QString folderUnusableText(const QString &shown)
{
    return QStringLiteral("Не удается открыть папку программы %1. Файлы данных, рисунки и справка не будут показаны.")
        .arg(shown);
}

QString shortenedForShowing(const QString &path)
{
    if (path.size() > kShownHead + kShownTail + 1)
        return path.left(kShownHead) + QChar(0x2026) + path.right(kShownTail);
    return path;
}

ProgramFolder folderOfModule(const QString &modulePath)
{
    QString path = modulePath;
    path.replace(u'/', u'\\');
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
        path = QStringLiteral("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")) || path.startsWith(QLatin1String("\\??\\")))
        path = path.mid(4);
    // Windows' separators whatever system reads the name (fromNativeSeparators does it
    // only on Windows).
    path.replace(u'\\', u'/');

    // "C:/…" or "//server/share/…", and a name after the folder.
    static const QRegularExpression absolute(QStringLiteral("^([A-Za-z]:/|//[^/]+/[^/]+/)"));
    const QRegularExpressionMatch root = absolute.match(path);
    const qsizetype slash = path.lastIndexOf(u'/');
    ProgramFolder f;
    if (!root.hasMatch() || slash < root.capturedLength() - 1 || slash == path.size() - 1 || path.contains(u'\0')) {
        f.problem = folderNotFoundText();
        return f;
    }
    // The root keeps its slash ("C:/"); a folder below it does not.
    const QString folder = slash == root.capturedLength() - 1 ? path.left(slash + 1) : path.left(slash);
    f.shown = shortenedForShowing(QDir::toNativeSeparators(folder));
    if (QFileInfo(folder).isDir())
        f.path = folder;
    else
        f.problem = folderUnusableText(f.shown);
    return f;
}

} // namespace tarvel::platform
