#include "shell/help.h"

#include <QDir>
#include <QFileInfo>

namespace tarvel::shell::help {

QString compiledHelpName()
{
    return QStringLiteral("\\spravka.chm");
}

QString htmlHelpName()
{
    return QStringLiteral("\\spravka\\index.html");
}

namespace {

void openHtml(const Desktop &desktop, const QString &htmlPath, bool ask, const std::function<void(Outcome)> &finished)
{
    if (!QFileInfo(htmlPath).isFile()) {
        finished(Outcome::Failed);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(htmlPath);
    if (!ask) {
        finished(desktop.open(url) ? Outcome::Html : Outcome::Failed);
        return;
    }
    desktop.ask(htmlPath, [desktop, url, finished](Viewer v) {
        finished(v != Viewer::Absent && desktop.open(url) ? Outcome::Html : Outcome::Failed);
    });
}

} // namespace

void open(const Desktop &desktop, const QString &compiledPath, const QString &htmlPath,
          const std::function<void(Outcome)> &finished)
{
    if (!QFileInfo(compiledPath).isFile()) {
        openHtml(desktop, htmlPath, true, finished);
        return;
    }
    desktop.ask(compiledPath, [desktop, compiledPath, htmlPath, finished](Viewer v) {
        if (v == Viewer::Present && desktop.open(QUrl::fromLocalFile(compiledPath)))
            finished(Outcome::Compiled);
        else
            openHtml(desktop, htmlPath, v != Viewer::Unknown, finished);
    });
}

QString failureText(const QString &compiledPath, Failure why)
{
    const QString file = QDir::toNativeSeparators(compiledPath);
    if (why == Failure::NoFile)
        return QStringLiteral("Не удалось открыть справку: файл %1 не найден.").arg(file);
    return QStringLiteral("Не удалось открыть справку %1: не найдена программа для ее просмотра. "
                          "Установите программу для просмотра справки в формате CHM (например, xchm) "
                          "или веб-браузер.")
        .arg(file);
}

} // namespace tarvel::shell::help
