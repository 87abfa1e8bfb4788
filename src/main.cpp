#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    tarvel::MainWindow w;
    w.show();
    w.input()->setFocus();
    return app.exec();
}
