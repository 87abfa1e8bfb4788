#include "shell/widgets/startup.h"

#include "base/widgets/look.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tarvel::shell {

namespace {
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> t;
    return t;
}
} // namespace

QString applicationId()
{
    return QStringLiteral(TARVEL_APP_ID);
}

void setUpApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
    // Ties the windows to the installed menu entry (task bar grouping, Wayland's icon).
    QGuiApplication::setDesktopFileName(applicationId());
    QApplication::setWindowIcon(programIcon());
    loadQtTranslation();
}

QStringList qtTranslationFolders()
{
    QStringList folders;
    const QString beside = QCoreApplication::applicationDirPath();
    if (!beside.isEmpty())
        folders << beside + QStringLiteral("/translations") << beside;
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return folders;
}

QString loadQtTranslation(const QStringList &folders)
{
    QPointer<QTranslator> &current = installedTranslator();
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral("qtbase_ru.qm"));
        if (!QFileInfo::exists(file))
            continue;
        auto *t = new QTranslator(QCoreApplication::instance());
        if (!t->load(file)) {
            delete t;
            continue;
        }
        delete current.data();
        current = t;
        QCoreApplication::installTranslator(t);
        return file;
    }
    return {};
}

} // namespace tarvel::shell
