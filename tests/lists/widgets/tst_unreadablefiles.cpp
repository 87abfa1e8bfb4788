// Every command of the main window with no readable file in the data folder (each data
// file and picture replaced by a folder of its name): each user action, opening a window
// or sorting it, reports at most one file problem, and the window stays usable and
// closes. (A lookup's own messages about what was typed are not file problems.)
#include "data/datafolder.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/referencelistwindow.h"
#include "program.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;

class TestUnreadableFiles : public QObject
{
    Q_OBJECT

private slots:
    void oneMessagePerAction()
    {
        QTemporaryDir dir;
        const QString shipped = QStringLiteral(TARVEL_SOURCE_DIR "/data");
        QDirIterator it(shipped, QDir::Files, QDirIterator::Subdirectories);
        int replaced = 0;
        while (it.hasNext()) {
            const QString rel = QDir(shipped).relativeFilePath(it.next());
            if (rel.startsWith(QStringLiteral("src/")))
                continue;
            QVERIFY(QDir().mkpath(dir.filePath(rel)));
            ++replaced;
        }
        QVERIFY(replaced > 0);
        testing::DataFolderOverride folder(dir.path());
        testing::MessageCatcher messages;

        shell::MainWindow main(programCommands());
        main.show();
        QList<QObject *> commands;
        for (QAbstractButton *b : main.findChildren<QAbstractButton *>()) {
            if (b->isVisible())
                commands.append(b);
        }
        for (QAction *a : main.menuBar()->findChildren<QAction *>()) {
            if (!a->isSeparator() && !a->menu() && !a->objectName().isEmpty())
                commands.append(a);
        }

        int windowsWithMessages = 0;
        for (QObject *command : commands) {
            main.setInputText(QString());
            messages.messages.clear();
            // Messages about files name the file, so they name the data folder.
            const auto fileProblems = [&] {
                return messages.messages.filter(QDir::toNativeSeparators(dir.path())).size();
            };
            qsizetype onOpening = -1;
            qsizetype onSorting = -1;
            QPointer<testing::ModalWatch> watch = new testing::ModalWatch([&](QWidget *modal) {
                onOpening = fileProblems();
                if (auto *list = qobject_cast<lists::ReferenceListWindow *>(modal); list && list->sortButton()) {
                    messages.messages.clear();
                    list->sortButton()->click();
                    onSorting = fileProblems();
                    QVERIFY(list->list()->isEnabled());
                }
                modal->close();
            });
            if (auto *b = qobject_cast<QAbstractButton *>(command))
                b->click();
            else
                static_cast<QAction *>(command)->trigger();
            if (watch)
                watch->cancel(); // the command opened no window
            const QString name = command->objectName();
            if (onOpening < 0)
                onOpening = fileProblems(); // a lookup on the input field
            QVERIFY2(onOpening <= 1,
                     qPrintable(name + QStringLiteral(": ") + messages.messages.join(QStringLiteral(" | "))));
            QVERIFY2(onSorting <= 1,
                     qPrintable(name + QStringLiteral(": sorting: ") + messages.messages.join(QStringLiteral(" | "))));
            if (onOpening == 1)
                ++windowsWithMessages;
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(name));
        }
        QVERIFY(windowsWithMessages > 0);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestUnreadableFiles)
#include "tst_unreadablefiles.moc"
