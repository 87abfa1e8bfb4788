// Takes the screenshots named in the AppStream metadata from the real windows, drawn
// off screen with the data of this build:
//
//   cmake --build build --target tarvel-screenshots
//   QT_QPA_PLATFORM=offscreen ./build/tarvel-screenshots packaging/screenshots
//
// main.png: the main window after a barcode lookup; postal.png: the postal-code list.
// Publish both under <web address>/screenshots/ (see TARVEL_WEB_ADDRESS).

#include "program.h"
#include "shell/widgets/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool save(QWidget *w, const QString &path)
{
    // The frame is the desktop's; the picture shows the window's own content.
    const bool ok = w->grab().save(path);
    std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Тарвел"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvel-screenshots <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    tarvel::shell::MainWindow w(tarvel::programCommands());
    w.show();
    w.input()->setText(QStringLiteral("4607001771555"));
    if (auto *country = w.findChild<QAbstractButton *>(QStringLiteral("К1")))
        country->click();
    ok &= save(&w, out.filePath(QStringLiteral("main.png")));

    // The list opens modal: take it once it is shown, then close it.
    w.input()->clear();
    QTimer::singleShot(500, [&] {
        if (QWidget *list = QApplication::activeModalWidget()) {
            ok &= save(list, out.filePath(QStringLiteral("postal.png")));
            list->close();
        } else {
            ok = false;
        }
    });
    if (auto *postal = w.findChild<QAbstractButton *>(QStringLiteral("Command10")))
        postal->click();
    else
        ok = false;
    return ok ? 0 : 1;
}
