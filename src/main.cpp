#include "shell/widgets/look.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    // Ties the windows to the installed menu entry (task bar grouping, Wayland's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvel"));
    QApplication::setWindowIcon(tarvel::programIcon());
    tarvel::MainWindow w;
    w.show();
    w.input()->setFocus();
    return app.exec();
}
