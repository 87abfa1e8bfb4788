#include "program.h"
#include "shell/widgets/look.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    // Ties the windows to the installed menu entry (task bar grouping, Wayland's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVEL_APP_ID));
    QApplication::setWindowIcon(tarvel::shell::programIcon());
    // Every subsystem's rows go to the main window; no window is built before it is opened.
    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    w.input()->setFocus();
    return app.exec();
}
