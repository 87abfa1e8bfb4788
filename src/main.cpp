#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "data/datafolder.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    // Qt's own texts (an input field's context menu) in Russian like the rest of the
    // program, where Qt's translations are installed (beside the program on Windows).
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // Ties the windows to the installed menu entry (task bar grouping, Wayland's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVEL_APP_ID));
    QApplication::setWindowIcon(tarvel::shell::programIcon());
    // Every subsystem's rows go to the main window; no window is built before it is opened.
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    w.input()->setFocus();
    // A folder that cannot be used is said once, over the main window; every file it
    // should hold is then reported missing as it is asked for.
    if (const QString problem = tarvel::data::folderProblem(); !problem.isEmpty())
        QTimer::singleShot(0, &w, [&w, problem] { tarvel::shell::showMessage(problem, &w); });
    return QApplication::exec();
}
