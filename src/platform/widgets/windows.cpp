// The windows' side of the operating-system seam on Windows.
#include "platform/widgets/desktop.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>

#include <string>

// windows.h first: the other headers of the system build on it.
#include <windows.h>

#include <shellapi.h>

namespace tarvel::platform {

namespace {

// Types Windows runs rather than shows: opening one would start a program.
bool runsAsProgram(const QString &suffix)
{
    static const QStringList programs{"exe", "com", "bat", "cmd", "scr", "pif", "lnk", "url", "msi", "msp",
                                      "cpl", "hta", "js",  "jse", "vbs", "vbe", "wsf", "wsh", "ps1", "reg"};
    return programs.contains(suffix, Qt::CaseInsensitive);
}

QString withLongPrefix(const QString &path)
{
    return path.startsWith(QLatin1String("\\\\")) ? QStringLiteral("\\\\?\\UNC\\") + path.mid(2)
                                                  : QStringLiteral("\\\\?\\") + path;
}

QString withoutLongPrefix(const QString &path)
{
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        return QStringLiteral("\\\\") + path.mid(8);
    if (path.startsWith(QLatin1String("\\\\?\\")))
        return path.mid(4);
    return path;
}

// What ShellExecuteExW is given for url: a local document's full path in the system's
// form, or a web or mail address written out in full; empty for anything else.
QString targetOf(const QUrl &url)
{
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile() || runsAsProgram(info.suffix()))
            return {};
        QString path = QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
        if (path.size() >= MAX_PATH) {
            // Viewers are started with the path on their command line, where a long one
            // may not fit; the short form names the same file.
            const QString longPath = withLongPrefix(path);
            std::wstring shortPath(longPath.size() + 1, L'\0');
            const DWORD n = ::GetShortPathNameW(reinterpret_cast<const wchar_t *>(longPath.utf16()), shortPath.data(),
                                                DWORD(shortPath.size()));
            if (n > 0 && n < shortPath.size())
                path = withoutLongPrefix(QString::fromWCharArray(shortPath.data(), int(n)));
        }
        return path;
    }
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto"))
        return url.toString(QUrl::FullyEncoded);
    return {};
}

} // namespace

// Handed to the shell's own lookup of the file type's handler: no command line is
// built, and failure (no such file, no application for its type) is reported, not
// shown by the shell.
bool openWithDesktop(const QUrl &url)
{
    const QString target = targetOf(url);
    if (target.isEmpty())
        return false;
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = reinterpret_cast<const wchar_t *>(target.utf16());
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info) != FALSE;
}

// Qt's UI Automation bridge raises a change of a text value as a UI Automation
// notification (UiaRaiseNotificationEvent, "most recent important"), which Narrator and
// NVDA speak whatever has the focus; where the system is older than that event, as a
// change of the value property.
void Notice::tell(const QString &spoken)
{
    text = spoken;
    QAccessibleValueChangeEvent changed(this, spoken);
    QAccessible::updateAccessibility(&changed);
}

} // namespace tarvel::platform
