#pragma once
// What the directory window tests share: data files in a folder of their own, the
// program's main window, opening a window the way the user does and reading it.

#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "directories/oblasts.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::lists;
using testing::listOf;
using testing::whenModalOpens;

namespace directorytest {

inline const char kIndex[] = "Пермь-614000\r\n"
                             "Кунгур-617470\r\n"
                             "Абакан 655000\r\n"
                             "\"Пермь, Дзержинский р-н-614000\"\r\n"
                             "Оса-618120";

inline const char kTelcod[] = "Пермь-342\r\n"
                              "Горно-Алтайск-38822\r\n"
                              "Москва-095\r\n"
                              "Абакан-3902\r\n"
                              "Кунгур-34271\r\n"
                              "Без кода\r\n";

// What a list window showed while it was open, read inside it and then closed.
struct Seen
{
    QString name;
    QString caption;
    QStringList entries;
    QString sortCaption;
    QString editText;
    qsizetype currentRow = -1;
    QString focus;
    QString m1;
    QString savedInput; // the main window's input the window was handed
};

inline Seen look(QWidget *dlg)
{
    Seen s;
    s.name = dlg->objectName();
    s.caption = dlg->windowTitle();
    if (ListControl *l = listOf(dlg)) {
        s.entries = l->entries();
        s.editText = l->text();
        s.currentRow = l->currentRow();
    }
    if (auto *b = dlg->findChild<QPushButton *>(QStringLiteral("Command1")))
        s.sortCaption = b->text();
    if (QWidget *f = QApplication::focusWidget())
        s.focus = f->objectName();
    // The list's owner is the main window it answers to.
    if (auto *w = qobject_cast<MainWindow *>(dlg->parentWidget()))
        s.m1 = w->line(1);
    if (auto *list = qobject_cast<ListWindow *>(dlg))
        s.savedInput = list->savedInput();
    return s;
}

// Opens a window with the click, looks at it (after the queued typing has arrived),
// closes it and returns what was seen.
template <class Click>
inline Seen openAndLook(Click click, const std::function<void(QWidget *)> &inside = {})
{
    Seen seen;
    whenModalOpens([&](QWidget *dlg) {
        QCoreApplication::processEvents();
        seen = look(dlg);
        if (inside)
            inside(dlg);
        dlg->close();
    });
    click();
    return seen;
}

inline QPushButton *sortButtonOf(QWidget *dlg)
{
    return dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
}

// Clicks the sort button and records the window's caption while the list is refilled.
inline QStringList sortAndWatchCaption(QWidget *dlg)
{
    QStringList captions;
    QObject::connect(listOf(dlg)->listView()->model(), &QAbstractItemModel::modelReset, dlg,
                     [&] { captions << dlg->windowTitle(); });
    sortButtonOf(dlg)->click();
    QObject::disconnect(listOf(dlg)->listView()->model(), &QAbstractItemModel::modelReset, dlg, nullptr);
    captions.removeDuplicates(); // emptied, then filled
    return captions;
}

// The data folder, the message catcher and the main window of each test; a test class
// derives from QObject and from this.
struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<testing::DataFolderOverride> folder;
    std::unique_ptr<testing::MessageCatcher> caught; // no test may leave a real box open
    std::unique_ptr<MainWindow> main;

    // An override restores the executable's folder when it ends, not the one before it,
    // so there is only ever one.
    void useFolder(const QString &path)
    {
        folder.reset();
        folder = std::make_unique<testing::DataFolderOverride>(path);
    }

    void press(const char *name) { QTest::mouseClick(main->button(QString::fromUtf8(name)), Qt::LeftButton); }
    void choose(const char *item) { main->findChild<QAction *>(QString::fromLatin1(item))->trigger(); }

    // Writes the data files the tests read.
    void writeFiles()
    {
        QVERIFY(dir.isValid());
        testing::writeCp1251File(dir.path(), QStringLiteral("index.tdb"), QString::fromUtf8(kIndex));
        testing::writeCp1251File(dir.path(), QStringLiteral("telcod.tdb"), QString::fromUtf8(kTelcod));
        for (int n = 1; n <= 7; ++n) {
            const QString d = QString::number(n);
            testing::writeCp1251File(dir.path(), QStringLiteral("t%1.tdb").arg(n),
                                     "Поселок-" + d + "-" + d + d + "\r\nБор-" + d + "1\r\nАкша-" + d + "2\r\n");
        }
    }

    void start()
    {
        useFolder(dir.path());
        caught = std::make_unique<testing::MessageCatcher>();
        main = std::make_unique<testing::ProgramWindow>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void stop()
    {
        main.reset();
        caught.reset();
    }

    // The size, list, sort button, fonts and tab order of a list window (rows: the
    // window's opener, the input, its name and places in twips, the focus at opening).
    static void addLayoutColumns()
    {
        QTest::addColumn<QString>("opener"); // a main-window button or menu item
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");       // twips
        QTest::addColumn<QRect>("list");       // twips
        QTest::addColumn<QRect>("sortButton"); // twips; null: the window has none
        QTest::addColumn<QString>("focus");    // at opening: the first in tab order
    }

    void checkLayout()
    {
        QFETCH(QString, opener);
        QFETCH(QString, input);
        QFETCH(QSize, size);
        QFETCH(QRect, list);
        QFETCH(QRect, sortButton);
        main->setInputText(input);

        QString name;
        QString focus;
        QSize pixels;
        QSize expectedPixels;
        QRect listGeometry;
        QRect expectedList;
        QFont listFont;
        QColor listText;
        QColor background;
        QRect buttonGeometry;
        QRect expectedButton;
        QFont buttonFont;
        QString nextAfterFirst;
        auto inside = [&](QWidget *dlg) {
            QCoreApplication::processEvents();
            name = dlg->objectName();
            if (QWidget *f = QApplication::focusWidget())
                focus = f->objectName();
            pixels = dlg->size();
            expectedPixels = QSize(twipsToPixels(dlg, size.width()), twipsToPixels(dlg, size.height()));
            background = dlg->palette().color(QPalette::Window);
            if (ListControl *l = listOf(dlg)) {
                listGeometry = l->geometry();
                listFont = l->editLine()->font();
                listText = l->editLine()->palette().color(QPalette::Text);
            }
            expectedList = twipsRect(dlg, list.x(), list.y(), list.width(), list.height());
            if (QPushButton *b = sortButtonOf(dlg)) {
                buttonGeometry = b->geometry();
                buttonFont = b->font();
                // Tab order: where Tab moves the focus from the control that has it at opening.
                if (QWidget *first = QApplication::focusWidget()) {
                    QTest::keyClick(first, Qt::Key_Tab);
                    if (QWidget *next = QApplication::focusWidget())
                        nextAfterFirst = next->objectName();
                }
            }
            if (!sortButton.isNull())
                expectedButton =
                    twipsRect(dlg, sortButton.x(), sortButton.y(), sortButton.width(), sortButton.height());
            dlg->close();
        };
        if (opener == QStringLiteral("vkg")) {
            whenModalOpens([&](QWidget *chooser) {
                whenModalOpens(inside);
                chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            });
        } else {
            whenModalOpens(inside);
        }
        if (main->button(opener))
            press(qPrintable(opener));
        else
            choose(qPrintable(opener));

        QTEST(name, "name");
        QCOMPARE(pixels, expectedPixels);
        QCOMPARE(background, colors::darkBlue);
        QCOMPARE(listGeometry, expectedList);
        QVERIFY2(listFont.families().value(0) == QStringLiteral("MS Sans Serif"), qPrintable(listFont.family()));
        QCOMPARE(listFont.pointSizeF(), 8.25);
        QVERIFY(listFont.bold());
        QCOMPARE(listText, colors::darkBlue);
        QTEST(focus, "focus");
        QCOMPARE(buttonGeometry, expectedButton);
        if (!sortButton.isNull()) {
            QCOMPARE(buttonFont.families().value(0), QStringLiteral("Arial"));
            QCOMPARE(buttonFont.pointSizeF(), 9.75);
            QVERIFY(buttonFont.bold());
            // The second control in tab order is the other one of the two.
            QCOMPARE(nextAfterFirst,
                     focus == QStringLiteral("Command1") ? QStringLiteral("Combo1Edit") : QStringLiteral("Command1"));
        }
    }
};

} // namespace directorytest

using namespace directorytest;
