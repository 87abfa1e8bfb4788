#include "shell/widgets/desktop.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>

namespace tarvel::shell {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// On freedesktop systems the open request "succeeds" as soon as xdg-open starts, even
// when no application reads the file, so a file type without an associated
// application is caught here first.
bool hasDefaultApplication(const QUrl &url)
{
    if (!url.isLocalFile())
        return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}
#else
bool hasDefaultApplication(const QUrl &)
{
    return true;
}
#endif

bool systemOpen(const QUrl &url)
{
    return hasDefaultApplication(url) && QDesktopServices::openUrl(url);
}

std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> current = systemOpen;
    return current;
}

} // namespace

bool openWithDesktop(const QUrl &url)
{
    return opener()(url);
}

DesktopOverride::DesktopOverride(std::function<bool(const QUrl &)> replacement)
    : previous(std::exchange(opener(), std::move(replacement)))
{
}

DesktopOverride::~DesktopOverride()
{
    opener() = std::move(previous);
}

} // namespace tarvel::shell
