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

Outcome open(const Opener &opener, const QString &compiledPath, const QString &htmlPath)
{
    if (QFileInfo(compiledPath).isFile() && opener(QUrl::fromLocalFile(compiledPath)))
        return Outcome::Compiled;
    if (QFileInfo(htmlPath).isFile() && opener(QUrl::fromLocalFile(htmlPath)))
        return Outcome::Html;
    return Outcome::Failed;
}

QString failureText(const QString &compiledPath)
{
    return QStringLiteral("Не удалось открыть справку %1. Нет программы для просмотра справки, "
                          "или файл справки отсутствует.")
        .arg(QDir::toNativeSeparators(compiledPath));
}

} // namespace tarvel::shell::help
