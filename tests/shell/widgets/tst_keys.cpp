// The keys a desktop user reaches for: Enter presses the push button that has the focus
// in every window, and a window's main button where it has one; Esc closes a secondary
// window; in the main window's input field both keep doing nothing (tested with the main
// window).

#include "base/widgets/heldkeys.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace tarvel;
using namespace tarvel::shell;
using namespace tarvel::testing;

namespace {

// A key as the keyboard hands it to the window that has the keyboard, before any of its
// controls sees it.
void keyToWindow(QWidget *window, QEvent::Type type, int key, bool markedRepeat = false)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent event(type, key, modifiers, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r"),
                    markedRepeat);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

// A key held down as keyboards repeat it: presses marked as repetitions, then presses
// without a release in between that are not marked (as some keyboards and window systems
// deliver them), then the release.
void repeatHeldKey(QWidget *window, int key)
{
    for (int i = 0; i < 5; ++i)
        keyToWindow(window, QEvent::KeyPress, key, true);
    for (int i = 0; i < 3; ++i)
        keyToWindow(window, QEvent::KeyPress, key, false);
}

} // namespace

class KeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void enterPressesTheFocusedButtonOfTheMainWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space); // what Enter must match
    }

    // The main window, reached with Tab from the input field as a keyboard user would.
    void enterPressesTheFocusedButtonOfTheMainWindow()
    {
        QFETCH(int, key);
        MessageCatcher caught;
        ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setInputText(QStringLiteral("471"));
        QPushButton *barcode = w.button(QStringLiteral("К1"));
        w.input()->setFocus();
        for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != barcode; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), barcode);
        QTest::keyClick(barcode, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.line(1), QStringLiteral("471 - Тайвань"));
        QVERIFY(caught.messages.isEmpty());
        // The button keeps the focus: Enter again presses it again, nothing else.
        w.setLine(1, QString());
        QTest::keyClick(barcode, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.line(1), QStringLiteral("471 - Тайвань"));
    }

    // A secondary window with no main button of its own: the converters' chooser, where
    // Enter on the third button opens the volume converter in its place.
    void enterPressesTheFocusedButtonOfASecondaryWindow_data() { enterPressesTheFocusedButtonOfTheMainWindow_data(); }
    void enterPressesTheFocusedButtonOfASecondaryWindow()
    {
        QFETCH(int, key);
        ProgramWindow w;
        w.show();
        QString next = QStringLiteral("<none>");
        bool chooserClosed = false;
        whenModalOpens([&](QWidget *chooser) {
            whenModalOpens([&](QWidget *converter) {
                next = converter->windowTitle();
                converter->close();
            });
            auto *third = chooser->findChild<QPushButton *>(QStringLiteral("Command3"));
            const bool active = QTest::qWaitForWindowActive(chooser);
            if (active && third) {
                third->setFocus();
                QTest::keyClick(third, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                chooserClosed = !chooser->isVisible();
            }
            // Checked after the window is closed, so a failure cannot leave it open.
            chooser->close();
        });
        w.findChild<QAction *>(QStringLiteral("kv"))->trigger();
        QVERIFY(chooserClosed);
        QCOMPARE(next, QStringLiteral("Меры объема - Cubic Measure"));
    }

    void enterInAmountFieldConverts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringList{"Верста", "Сажень"} << "1000" << none;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringList{"Сажень", "Аршин"} << "6" << none;
        QTest::newRow("one unit chosen") << int(Qt::Key_Return) << QStringList{"Верста"} << ""
                                         << QStringList{"Нужно выбрать две единицы измерения"};
    }

    void enterInAmountFieldConverts()
    {
        QFETCH(int, key);
        QFETCH(QStringList, units);
        QFETCH(QString, result);
        QFETCH(QStringList, messages);
        MessageCatcher caught;
        ProgramWindow w;
        w.show();
        QString shown = QStringLiteral("<not opened>");
        bool stillOpen = false;
        whenModalOpens([&](QWidget *chooser) {
            whenModalOpens([&](QWidget *converter) {
                for (QCheckBox *box : converter->findChildren<QCheckBox *>())
                    if (units.contains(box->text()))
                        box->click();
                auto *t1 = converter->findChild<QLineEdit *>(QStringLiteral("T1"));
                t1->setFocus();
                QTest::keyClicks(t1, QStringLiteral("2"));
                QTest::keyClick(t1, Qt::Key(key));
                shown = converter->findChild<QLabel *>(QStringLiteral("M1"))->text();
                stillOpen = converter->isVisible();
                converter->close();
            });
            chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        w.findChild<QAction *>(QStringLiteral("kv"))->trigger();
        QCOMPARE(shown, result);
        QVERIFY(stillOpen); // Enter converts; it does not close the window
        QCOMPARE(caught.messages, messages);
    }

    void enterInClothingWindowPressesOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterInClothingWindowPressesOk()
    {
        QFETCH(int, key);
        ProgramWindow w;
        w.show();
        w.setInputText(QStringLiteral("48"));
        bool closedByEnter = false;
        whenModalOpens([&](QWidget *sizes) {
            // The second kind, chosen with the arrow key as a keyboard user would.
            const bool active = QTest::qWaitForWindowActive(sizes);
            QWidget *focused = QApplication::focusWidget();
            if (active && focused && sizes->isAncestorOf(focused)) {
                QTest::keyClick(focused, Qt::Key_Down);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                closedByEnter = !sizes->isVisible();
            }
            sizes->close();
        });
        w.button(QStringLiteral("Command3"))->click();
        QVERIFY(closedByEnter);
        QCOMPARE(w.line(1), QStringLiteral("Европа 48"));
        QCOMPARE(w.line(2), QStringLiteral("США 19,5"));
        QCOMPARE(w.line(3), QStringLiteral("Великобритания 20; Международные размеры M 46-48, L 48-50"));
    }

    // Which presses of a key go on to the window: P a press, p a press marked as a
    // repetition, R a release, r a release marked as a repetition, D the program losing
    // the keyboard.
    void heldKeyIsOnePress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("passed"); // one letter a press: y goes on, n does not

        QTest::newRow("one press") << int(Qt::Key_Return) << "PR"
                                   << "y";
        QTest::newRow("two presses") << int(Qt::Key_Return) << "PRPR"
                                     << "yy";
        QTest::newRow("held, repetitions marked") << int(Qt::Key_Return) << "PpppR"
                                                  << "ynnn";
        QTest::newRow("held, repeated as releases and presses") << int(Qt::Key_Enter) << "PrprpR"
                                                                << "ynn";
        QTest::newRow("held, repetitions unmarked") << int(Qt::Key_Return) << "PPPRP"
                                                    << "ynny";
        QTest::newRow("Esc held") << int(Qt::Key_Escape) << "PpPRP"
                                  << "ynny";
        QTest::newRow("released elsewhere") << int(Qt::Key_Return) << "PDP"
                                            << "yy";
        QTest::newRow("a letter repeats") << int(Qt::Key_A) << "PppPR"
                                          << "yyyy";
        QTest::newRow("Space repeats in a text") << int(Qt::Key_Space) << "PpPR"
                                                 << "yyy";
    }

    void heldKeyIsOnePress()
    {
        QFETCH(int, key);
        QFETCH(QString, events);
        QFETCH(QString, passed);
        HeldKeys keys;
        QString seen;
        for (QChar e : events) {
            switch (e.unicode()) {
            case 'P': seen += keys.press(key, false) ? u'y' : u'n'; break;
            case 'p': seen += keys.press(key, true) ? u'y' : u'n'; break;
            case 'R': keys.release(key, false); break;
            case 'r': keys.release(key, true); break;
            case 'D': keys.forget(); break;
            }
        }
        QCOMPARE(seen, passed);
        // Another key held meanwhile does not count for this one.
        HeldKeys other;
        QVERIFY(other.press(Qt::Key_Enter, false));
        QVERIFY(other.press(Qt::Key_Return, false));
        QVERIFY(other.press(Qt::Key_Escape, false));
        QVERIFY(!other.press(Qt::Key_Return, false));
    }

    // Enter held on a main-window button with the field empty: one message, not one for
    // every repetition of the key.
    void enterHeldOnAMainWindowButtonPressesOnce()
    {
        MessageCatcher caught;
        ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.setInputText(QString());
        w.button(QStringLiteral("К1"))->setFocus();
        keyToWindow(&w, QEvent::KeyPress, Qt::Key_Return);
        repeatHeldKey(&w, Qt::Key_Return);
        keyToWindow(&w, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(caught.messages.size(), 1);
        // Pressed again once let go: a second message.
        keyToWindow(&w, QEvent::KeyPress, Qt::Key_Return);
        keyToWindow(&w, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(caught.messages.size(), 2);
    }

    // Enter held on the plate-group button opens the chooser; the still-held key does not
    // press the chooser's first button.
    void enterHeldDoesNotReachTheWindowItOpened()
    {
        MessageCatcher caught;
        ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.button(QStringLiteral("Комманда4"))->setFocus();
        QString opened;
        bool chooserStayed = false;
        whenModalOpens([&](QWidget *chooser) {
            opened = chooser->objectName();
            const bool active = QTest::qWaitForWindowActive(chooser);
            if (active) {
                repeatHeldKey(chooser, Qt::Key_Return);
                keyToWindow(chooser, QEvent::KeyRelease, Qt::Key_Return);
                chooserStayed = chooser->isVisible() && QApplication::activeModalWidget() == chooser;
            }
            // Checked after the window is closed, so a failure cannot leave it open.
            chooser->close();
        });
        keyToWindow(&w, QEvent::KeyPress, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("region"));
        QVERIFY(chooserStayed);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Enter held in a converter's amount field with one unit ticked: one message.
    void enterHeldInAConverterConvertsOnce()
    {
        MessageCatcher caught;
        ProgramWindow w;
        w.show();
        int messagesWhileHeld = -1;
        whenModalOpens([&](QWidget *chooser) {
            whenModalOpens([&](QWidget *converter) {
                for (QCheckBox *box : converter->findChildren<QCheckBox *>())
                    if (box->text() == QStringLiteral("Верста"))
                        box->click();
                auto *t1 = converter->findChild<QLineEdit *>(QStringLiteral("T1"));
                t1->setFocus();
                QTest::keyClicks(t1, QStringLiteral("2"));
                if (QTest::qWaitForWindowActive(converter)) {
                    keyToWindow(converter, QEvent::KeyPress, Qt::Key_Return);
                    repeatHeldKey(converter, Qt::Key_Return);
                    keyToWindow(converter, QEvent::KeyRelease, Qt::Key_Return);
                    messagesWhileHeld = int(caught.messages.size());
                }
                converter->close();
            });
            chooser->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        w.findChild<QAction *>(QStringLiteral("kv"))->trigger();
        QCOMPARE(messagesWhileHeld, 1);
        QCOMPARE(caught.messages, QStringList{"Нужно выбрать две единицы измерения"});
    }

    // Esc closes a list window the way its close box does: the main window's input
    // field is emptied as the window goes.
    void escapeClosesListWindowAsItsCloseBoxDoes()
    {
        MessageCatcher caught;
        DataFolderOverride shipped(QStringLiteral(TARVEL_BINARY_DIR));
        ProgramWindow w;
        w.show();
        w.setInputText(QStringLiteral("Моск"));
        QString opened;
        bool closedByEscape = false;
        whenModalOpens([&](QWidget *list) {
            opened = list->objectName();
            // Checked after the window is closed, so a failure cannot leave it open.
            const bool active = QTest::qWaitForWindowActive(list);
            QWidget *focused = QApplication::focusWidget();
            if (active && focused && list->isAncestorOf(focused)) {
                QTest::keyClick(focused, Qt::Key_Escape);
                closedByEscape = !list->isVisible();
            }
            list->close();
        });
        w.button(QStringLiteral("Command9"))->click();
        QCOMPARE(opened, QStringLiteral("spisoktel"));
        QVERIFY(closedByEscape);
        QCOMPARE(w.inputText(), QString());
        QVERIFY(w.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(KeysTest)
#include "tst_keys.moc"
