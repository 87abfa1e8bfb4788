/*
 * Tests the Command5, Command6 and Command7 buttons of a fresh main window that init() builds
 * before every test function and data row. A data table checks that each click replaces all three
 * lines, and that lines are already empty whenever a message shows. With an empty field, Command6
 * opens the modal "spisokel" list window instead of looking something up. Its checks run in
 * whenModalOpens callbacks that close the window however they end, so the blocked click can
 * return. The same window is also opened through openProgramWindow to check its fixed size,
 * colours and list geometry in twips. ReplacementWatch covers inputs for which no window opens, so
 * no callback would ever run.
 */
#include "base/widgets/look.h"
#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using tarvel::shell::MainWindow;
using tarvel::testing::MessageCatcher;

namespace {

// Closes whatever modal window the next event-loop turn finds open and reports whether
// there was one. A click that opens no window returns first; the caller then lets the
// pending check run with processEvents.
struct ReplacementWatch
{
    // Set only if a modal widget is active when the timer fires.
    bool opened = false;
    // The object name of that modal widget, used to tell which window opened.
    QString name;

    // Must be called before the click: the zero-delay timer runs on the next event-loop turn,
    // which is the dialog's own modal loop if one opens, or the caller's processEvents otherwise.
    void arm()
    {
        // Captures this, so the watch must live until the timer has fired, as the local in
        // listOpensOnlyOnEmptyField does.
        QTimer::singleShot(0, [this] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                opened = true;
                name = m->objectName();
                // Closing ends the modal loop, so the click that opened it can return.
                m->close();
            }
        });
    }
};

} // namespace

class TestTechnicalWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buttons_data();
    void buttons();
    void manufacturerListOnEmptyField();
    void manufacturerListLayout();
    void listOpensOnlyOnEmptyField_data();
    void listOpensOnlyOnEmptyField();

private:
    // Kept out of the private slots, so QtTest does not run it as a test of its own.
    void checkManufacturerListLayout(QWidget &dlg);

    // Replaced in init(), which destroys the previous window, so no test sees lines or input left
    // by another.
    std::unique_ptr<MainWindow> w;
};

void TestTechnicalWindow::init()
{
    w = std::make_unique<tarvel::testing::ProgramWindow>();
    w->show();
    // The window must be exposed so that its geometry is real when the list window's centring is
    // compared against it.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void TestTechnicalWindow::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");
    QTest::addColumn<QString>("message");

    const QString nf = QStringLiteral("НЕ НАЙДЕН!");
    // Command6 rows: LM has two makers, one per line. TDA has six, two comma-joined names to a
    // line across all three lines.
    QTest::newRow("maker, two") << "Command6"
                                << "LM"
                                << "LM - National Semiconductor"
                                << "LM - STMicroelectronics"
                                << ""
                                << "";
    QTest::newRow("maker, one") << "Command6"
                                << "ZSM"
                                << "ZSM - Zetex Semiconductors"
                                << ""
                                << ""
                                << "";
    QTest::newRow("maker, six") << "Command6"
                                << "TDA"
                                << "TDA - Infineon Technologies, ITT Semiconductors"
                                << "TDA - Motorola, Philips Semiconductor"
                                << "TDA - STMicroelectronics, Telefunken"
                                << "";
    // Only a bare prefix matches: a part number and the same prefix in small letters are not
    // found.
    QTest::newRow("maker, part number") << "Command6"
                                        << "LM317" << nf << ""
                                        << ""
                                        << "";
    QTest::newRow("maker, small letters") << "Command6"
                                          << "lm" << nf << ""
                                          << ""
                                          << "";
    // Command7 rows: the stored text is shown as is, whatever its spacing ("29-Эстония").
    QTest::newRow("glass") << "Command7"
                           << "22"
                           << "22 - Россия"
                           << ""
                           << ""
                           << "";
    QTest::newRow("glass, odd text") << "Command7"
                                     << "29"
                                     << "29-Эстония"
                                     << ""
                                     << ""
                                     << "";
    // "01" is not treated as "1", and a single blank is looked up rather than taken as empty.
    QTest::newRow("glass, leading zero") << "Command7"
                                         << "01" << nf << ""
                                         << ""
                                         << "";
    QTest::newRow("glass, blank") << "Command7"
                                  << " " << nf << ""
                                  << ""
                                  << "";
    QTest::newRow("glass, empty") << "Command7"
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "Введите цифровое обозначение страны-изготовителя";
    // Command5 rows: a description spreads over up to three lines, and Cyrillic letter codes such
    // as ХС are looked up too.
    QTest::newRow("paint, three lines") << "Command5"
                                        << "1"
                                        << "1 - Атмосферостойкие (для наружных работ)."
                                        << "Эксплуатируются в различных климатических"
                                        << "условиях на открытом воздухе.(для масл. кр. обозн. олифа натуральная)"
                                        << "";
    QTest::newRow("paint, two lines") << "Command5"
                                      << "8"
                                      << "8 - Термостойкие."
                                      << "Стойкие к воздействию повышенной температуры. Термоиндикаторы."
                                      << ""
                                      << "";
    QTest::newRow("paint, ХС") << "Command5"
                               << "ХС"
                               << "ХС - винилхлоридные"
                               << "Если стоит в конце - холодная сушка"
                               << ""
                               << "";
    QTest::newRow("paint, designation") << "Command5"
                                        << "ПФ-115" << nf << ""
                                        << ""
                                        << "";
    QTest::newRow("paint, blank") << "Command5"
                                  << " " << nf << ""
                                  << ""
                                  << "";
    // Command5 asks with a different text from Command7 when the field is empty.
    QTest::newRow("paint, empty") << "Command5"
                                  << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "Введите значение";
}

// Each click replaces all three lines: an earlier answer never shows through.
void TestTechnicalWindow::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);
    QFETCH(QString, message);

    // The custom sink below still appends to catcher.messages, so the final comparison reads the
    // same list as in the other tests.
    MessageCatcher catcher;
    // What the lines show while the message is up: the lines are emptied first.
    QStringList linesUnderMessage;
    tarvel::shell::setMessageSink([&](const QString &text) {
        catcher.messages.append(text);
        // Takes a snapshot of all three lines at the moment a message shows.
        linesUnderMessage = QStringList{w->line(1), w->line(2), w->line(3)};
    });
    // Distinct texts per line, so any line left unreplaced makes the comparison fail.
    for (int n = 1; n <= 3; ++n)
        w->setLine(n, QStringLiteral("earlier answer %1").arg(n));
    w->setInputText(input);

    QPushButton *b = w->button(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);

    QCOMPARE(w->line(1), line1);
    QCOMPARE(w->line(2), line2);
    QCOMPARE(w->line(3), line3);
    // An empty message column stands for "no message at all".
    QCOMPARE(catcher.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(linesUnderMessage, (QStringList{QString(), QString(), QString()}));
    // The field stays as typed, so the user can correct it.
    QCOMPARE(w->inputText(), input);
}

// With an empty field, Command6 opens the manufacturer list instead of doing a lookup.
void TestTechnicalWindow::manufacturerListOnEmptyField()
{
    MessageCatcher catcher;
    for (int n = 1; n <= 3; ++n)
        w->setLine(n, QStringLiteral("earlier answer %1").arg(n));
    w->setInputText(QString());

    bool seen = false;
    tarvel::testing::whenModalOpens([&](QWidget *dlg) {
        seen = true;
        // Closed however the checks below end, so a failure cannot leave the click waiting.
        const std::unique_ptr<QWidget, void (*)(QWidget *)> closer(dlg, [](QWidget *d) { d->close(); });
        QCOMPARE(dlg->objectName(), QStringLiteral("spisokel"));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Идентификация фирм-производителей"));
        // Opens centred on the main window.
        const QPoint offset = dlg->geometry().center() - w->geometry().center();
        // Allows a few pixels of rounding: an offset of (2,-2) has length 4 and passes, while
        // (3,2) fails.
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        // The lines are emptied before the window opens.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(w->line(n), QString());

        auto *list = dlg->findChild<tarvel::lists::ListControl *>(QStringLiteral("Combo1"));
        QVERIFY(list);
        // The first and last entries pin the list's ends, and the count check requires that entry
        // to appear exactly once.
        QCOMPARE(list->count(), 326);
        QCOMPARE(list->entry(0), QStringLiteral("A - Advanced Micro Devices"));
        QCOMPARE(list->entry(325), QStringLiteral("ZSM - Zetex Semiconductors"));
        const QStringList entries = list->entries();
        QVERIFY(entries.contains(QStringLiteral("LS - LSI Computer Sytems")));
        QVERIFY(entries.contains(QStringLiteral("UMC - United Microelectronics(UMC)")));
        QCOMPARE(entries.count(QStringLiteral("TDA - Telefunken")), 1);
        // Nothing is typed into it on opening, and it has no sort button.
        QCOMPARE(list->text(), QString());
        // The window has no "Command1" child, so no sort button is offered.
        QVERIFY(!dlg->findChild<QPushButton *>(QStringLiteral("Command1")));

        // Typing jumps to the first entry of the prefix.
        QTest::keyClicks(list->editLine(), QStringLiteral("TDA"));
        // Checked first so that entry() is never asked for row -1.
        QVERIFY(list->currentRow() >= 0);
        QCOMPARE(list->entry(list->currentRow()), QStringLiteral("TDA - Infineon Technologies"));
    });
    // The click returns only after the callback has closed the window.
    QTest::mouseClick(w->button(QStringLiteral("Command6")), Qt::LeftButton);

    QVERIFY(seen);
    QVERIFY(catcher.messages.isEmpty());
    // The window writes nothing back into the main window.
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(w->line(n), QString());
    QCOMPARE(w->inputText(), QString());
    // No modal window may be left open behind the test.
    QVERIFY(!QApplication::activeModalWidget());

    // Opened again, the window shows the whole list with nothing typed: the last
    // opening's typing does not carry over.
    bool again = false;
    // Second opening on the same main window, to show that typed text does not persist between
    // openings.
    tarvel::testing::whenModalOpens([&](QWidget *dlg) {
        again = true;
        const std::unique_ptr<QWidget, void (*)(QWidget *)> closer(dlg, [](QWidget *d) { d->close(); });
        auto *list = dlg->findChild<tarvel::lists::ListControl *>(QStringLiteral("Combo1"));
        QVERIFY(list);
        QCOMPARE(list->count(), 326);
        QCOMPARE(list->text(), QString());
    });
    QTest::mouseClick(w->button(QStringLiteral("Command6")), Qt::LeftButton);
    QVERIFY(again);
}

// Opened on its own, from the program's table of windows.
void TestTechnicalWindow::manufacturerListLayout()
{
    bool seen = false;
    tarvel::testing::whenModalOpens([&](QWidget *window) {
        seen = true;
        const std::unique_ptr<QWidget, void (*)(QWidget *)> closer(window, [](QWidget *d) { d->close(); });
        checkManufacturerListLayout(*window);
    });
    // Opens the window by its name without going through a button. The returned bool says whether
    // the name was known.
    QVERIFY(tarvel::testing::openProgramWindow(w.get(), QStringLiteral("spisokel")));
    QVERIFY(seen);
}

void TestTechnicalWindow::checkManufacturerListLayout(QWidget &dlg)
{
    QCOMPARE(dlg.objectName(), QStringLiteral("spisokel"));
    // Converts twips into pixels for this dialog, so the sizes below compare in the same units the
    // program uses.
    const auto px = [&](int twips) { return tarvel::shell::twipsToPixels(&dlg, twips); };
    QCOMPARE(dlg.size(), QSize(px(5325), px(4590)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dlg.isModal());
    // The window background and, below, the list's text both use QColor(0, 0, 64).
    QCOMPARE(dlg.palette().color(QPalette::Window), QColor(0, 0, 64));
    QVERIFY(!dlg.windowIcon().isNull());
    // BitmapCursor is the shape Qt reports for a cursor built from a custom pixmap.
    QCOMPARE(dlg.cursor().shape(), Qt::BitmapCursor);

    auto *list = dlg.findChild<tarvel::lists::ListControl *>(QStringLiteral("Combo1"));
    QVERIFY(list);
    QCOMPARE(list->geometry(), tarvel::shell::twipsRect(&dlg, 120, 240, 5055, 4080));
    // Both the typing line and the list view must carry the same bold 8.25-point font and text
    // colour.
    for (QWidget *part : {static_cast<QWidget *>(list->editLine()), static_cast<QWidget *>(list->listView())}) {
        QCOMPARE(part->font().pointSizeF(), 8.25);
        QVERIFY(part->font().bold());
        QCOMPARE(part->palette().color(QPalette::Text), QColor(0, 0, 64));
    }
    // The list is the window's only control.
    QVERIFY(dlg.findChildren<QPushButton *>().isEmpty());
}

// Only a truly empty field opens the list; one or more blanks are looked up and not found.
void TestTechnicalWindow::listOpensOnlyOnEmptyField_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("line1");

    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("one blank") << " " << false << "НЕ НАЙДЕН!";
    QTest::newRow("blanks") << "   " << false << "НЕ НАЙДЕН!";
}

void TestTechnicalWindow::listOpensOnlyOnEmptyField()
{
    QFETCH(QString, input);
    QFETCH(bool, opens);
    QFETCH(QString, line1);

    MessageCatcher catcher;
    w->setInputText(input);
    ReplacementWatch watch;
    // Armed before the click, because when the list opens the click does not return until the
    // timer has closed it.
    watch.arm();
    QTest::mouseClick(w->button(QStringLiteral("Command6")), Qt::LeftButton);
    // When no window opened, this lets the pending timer run so that watch.opened is settled
    // before it is read.
    QCoreApplication::processEvents();

    QCOMPARE(watch.opened, opens);
    if (opens)
        QCOMPARE(watch.name, QStringLiteral("spisokel"));
    QCOMPARE(w->line(1), line1);
    QCOMPARE(w->line(2), QString());
    QCOMPARE(w->line(3), QString());
    // No row shows a message: an empty field opens the list instead of asking for input.
    QVERIFY(catcher.messages.isEmpty());
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestTechnicalWindow)
#include "tst_technical_window.moc"
