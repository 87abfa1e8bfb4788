#include "shell/widgets/look.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    QApplication::setWindowIcon(tarvel::programIcon());
    tarvel::MainWindow w;
    w.show();
    w.input()->setFocus();
    return app.exec();
}
