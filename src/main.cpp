#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "data/datafolder.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tarvel::shell::setUpApplication();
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
