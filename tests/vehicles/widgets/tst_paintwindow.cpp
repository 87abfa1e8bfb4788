// The VAZ paint list `spisokavto` through its widgets: the main window's button Command2,
// the list read from vazcolor.tdb, the swap sort and the colour sample that follows the
// list's text.

#include "base/widgets/look.h"
#include "data/tdbreader.h"
#include "dataitems.h"
#include "files.h"
#include "lists/collation.h"
#include "lists/swaprules.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/listwindow.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::shell;
using testing::inListOrder;
using testing::listOf;
using testing::whenModalOpens;

namespace {

QLabel *sampleOf(QWidget *w)
{
    return w->findChild<QLabel *>(QStringLiteral("Label1"));
}

QColor colourOf(QLabel *sample)
{
    return sample->palette().color(sample->backgroundRole());
}

QStringList shippedItems()
{
    // Opens the shipped vazcolor.tdb from the test data folder and splits it into items. If the
    // file cannot be opened, the list is empty, so any comparison against it fails on content.
    QFile f(testing::kDataDir + QStringLiteral("/vazcolor.tdb"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return testing::splitItems(f.readAll());
}

} // namespace

// Drives the paint list the way a user does, through the main window's Command2 button. Each test
// function gets a fresh main window and a fresh message catcher from init; cleanup checks both.
class TestPaintWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<testing::DataFolderOverride> folder;
    // Collects the messages the program reports while a test function runs. Any that are left at
    // cleanup fail the test.
    std::unique_ptr<testing::MessageCatcher> caught;
    // Holds a testing::ProgramWindow, as init shows; it is reset before each test function's
    // messages are checked.
    std::unique_ptr<MainWindow> main;

    // Registers the handler first and then clicks Command2, so the handler is in place when the
    // paint list opens. The lambdas capture by reference, and callers read their results only
    // after open returns. Each handler closes the dialog itself, so the click can finish.
    void open(const std::function<void(QWidget *)> &inside)
    {
        whenModalOpens([&](QWidget *dlg) {
            inside(dlg);
            dlg->close();
        });
        // Every opening goes through the main window's button, so whatever Command2 does before
        // showing the list is part of each test.
        QTest::mouseClick(main->button(QStringLiteral("Command2")), Qt::LeftButton);
    }

    // Puts the text into the list's edit line, as choosing or typing does; the sample
    // follows at once.
    static void show(QWidget *dlg, const QString &text)
    {
        // A text that is already an entry is clicked in the view; any other text is typed over the
        // edit line's contents.
        lists::ListControl *l = listOf(dlg);
        const qsizetype row = l->entries().indexOf(text);
        if (row >= 0) {
            const QModelIndex index = l->listView()->model()->index(int(row), 0);
            // Scrolls first, because visualRect only gives a point the click can hit while the row
            // is in view.
            l->listView()->scrollTo(index);
            QTest::mouseClick(l->listView()->viewport(), Qt::LeftButton, {}, l->listView()->visualRect(index).center());
        } else {
            // Selects everything so the typed text replaces the old text instead of being added to
            // it.
            l->editLine()->selectAll();
            testing::typeText(l->editLine(), text);
        }
        // On failure QCOMPARE returns only from show, but the test is still recorded as failed.
        QCOMPARE(l->text(), text);
    }

private slots:
    // Points the data folder at the test data for the whole test case; missingFile replaces this
    // override while it runs.
    void initTestCase() { folder = std::make_unique<testing::DataFolderOverride>(testing::kDataDir); }
    void cleanupTestCase() { folder.reset(); }

    void init()
    {
        caught = std::make_unique<testing::MessageCatcher>();
        // A ProgramWindow is stored as a MainWindow pointer, so each test function starts from an
        // unused main window.
        main = std::make_unique<testing::ProgramWindow>();
        main->show();
        // Mouse clicks on the main window's buttons only arrive once it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void cleanup()
    {
        // The window is destroyed before the messages are checked, so anything reported during
        // teardown also counts.
        main.reset();
        // Fails with the full text of any unexpected message; missingFile clears the one it
        // expects before returning.
        QVERIFY2(caught->messages.isEmpty(), qPrintable(caught->messages.join(u'\n')));
        caught.reset();
    }

    // Opening: the lines emptied, the file's entries in name order, the legend, a white
    // empty sample, no timer polling the list; places in twips.
    void opening()
    {
        // Fills the input and the three lines beforehand, so the test can see which of them the
        // button empties.
        main->setInputText(QStringLiteral("102"));
        main->setLine(1, QStringLiteral("один"));
        main->setLine(2, QStringLiteral("два"));
        main->setLine(3, QStringLiteral("три"));
        QString caption;
        QStringList entries;
        QString sortCaption;
        QString legend;
        QColor legendText;
        QFont legendFont;
        QColor sample;
        QString sampleText;
        QFont sampleFont;
        QColor sampleTextColour;
        // Starts at -1 so that a handler that never ran fails the comparison with 0.
        qsizetype timers = -1;
        QStringList lines;
        QMap<QString, QRect> places;
        QMap<QString, QRect> expected;
        QSize size;
        QSize expectedSize;
        // Every value is read inside the handler, because the dialog exists only while it is open.
        open([&](QWidget *dlg) {
            caption = dlg->windowTitle();
            entries = listOf(dlg)->entries();
            sortCaption = dlg->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
            auto *label3 = dlg->findChild<QLabel *>(QStringLiteral("Label3"));
            legend = label3->text();
            legendText = label3->palette().color(QPalette::WindowText);
            legendFont = label3->font();
            QLabel *s = sampleOf(dlg);
            sample = colourOf(s);
            sampleText = s->text();
            sampleFont = s->font();
            sampleTextColour = s->palette().color(QPalette::WindowText);
            timers = dlg->findChildren<QTimer *>().size();
            lines = {main->line(1), main->line(2), main->line(3), main->inputText()};
            // Records each child's actual geometry next to the rectangle its twip position gives.
            // Comparing whole maps lists every mismatched child in one failure.
            const auto place = [&](const char *name, int l, int top, int w, int h) {
                places[name] = dlg->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
                expected[name] = twipsRect(dlg, l, top, w, h);
            };
            // Combo1 sits 120 twips from the left and 240 from the top, and is 5655 by 3690 twips.
            place("Combo1", 120, 240, 5655, 3690);
            place("Label3", 120, 4080, 5655, 255);
            place("Label1", 120, 4440, 5655, 615);
            place("Command1", 120, 5280, 5655, 495);
            size = dlg->size();
            // A twip is 1/1440 inch, so at 96 dpi the 5925-twip width comes to 395 pixels.
            expectedSize = QSize(twipsToPixels(dlg, 5925), twipsToPixels(dlg, 6045));
        });
        QCOMPARE(caption, QStringLiteral("Коды ВАЗовских красок"));
        // The shipped file holds 209 items, and each one must appear.
        QCOMPARE(entries.size(), 209);
        // Checks both order and content against the file's own items put into list order.
        QCOMPARE(entries, inListOrder(shippedItems()));
        QCOMPARE(sortCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(legend, QStringLiteral("M -  Металлик"));
        QCOMPARE(legendText, colors::yellow);
        QCOMPARE(legendFont.pointSizeF(), 9.75);
        // Before anything is chosen, the sample is white and has no caption.
        QCOMPARE(sample, colors::white);
        QVERIFY(sampleText.isEmpty());
        QCOMPARE(sampleFont.pointSizeF(), 24.0);
        QVERIFY(sampleFont.bold());
        QCOMPARE(sampleTextColour, colors::yellow);
        QCOMPARE(timers, 0);
        // The button emptied all three lines, and the input is left as typed.
        QCOMPARE(lines, (QStringList{"", "", "", "102"}));
        QCOMPARE(places, expected);
        QCOMPARE(size, expectedSize);
    }

    void sample_data()
    {
        // Each text in a row is shown in turn, and only the state after the last one is checked.
        QTest::addColumn<QStringList>("texts"); // shown one after another
        QTest::addColumn<QColor>("colour");     // the sample after the last
        // The sample's caption after the last text: N/A or empty.
        QTest::addColumn<QString>("caption");
        // When true, the sort button is pressed before any text is shown, so the texts take the
        // code-first form.
        QTest::addColumn<bool>("sortFirst");
        // Choosing an entry with a known colour paints the sample with it, here 204, 102, 51, and
        // leaves the caption empty.
        QTest::newRow("chosen") << QStringList{"Абрикос: серебристо-абрикосовый-102: M"} << QColor(204, 102, 51) << ""
                                << false;
        QTest::newRow("chosen after sorting")
            << QStringList{"102: M-Абрикос: серебристо-абрикосовый"} << QColor(204, 102, 51) << "" << true;
        // An entry without a sample colour shows black with the caption N/A.
        QTest::newRow("no sample colour")
            << QStringList{"Аквамарин: зеленый металлик-461"} << QColor(0, 0, 0) << "N/A" << false;
        // After such an entry, a text that matches no key leaves both the black and the N/A in
        // place.
        QTest::newRow("no key after black keeps N/A")
            << QStringList{"Аквамарин: зеленый металлик-461", "Аквамарин"} << QColor(0, 0, 0) << "N/A" << false;
        QTest::newRow("no key after a colour keeps it")
            << QStringList{"Адриатика: голубой-425", "Адриатика"} << QColor(92, 161, 184) << "" << false;
        // Moving from an N/A entry to one with a colour clears the caption again.
        QTest::newRow("N/A goes with a colour")
            << QStringList{"Аквамарин: зеленый металлик-461", "Адриатика: голубой-425"} << QColor(92, 161, 184) << ""
            << false;
        // A colour of 4, 0, 1 counts as a colour, so it shows without N/A even though it looks
        // black.
        QTest::newRow("nearly black is a colour") << QStringList{"Черный-601"} << QColor(4, 0, 1) << "" << false;
        // An entry that itself ends in ": N/A" still shows its stored colour, 156, 53, 35.
        QTest::newRow("N/A in the entry") << QStringList{"Калина-104: N/A"} << QColor(156, 53, 35) << "" << false;
        // Typed without trailing blanks, the Вереск text matches nothing, so the previous colour
        // 92, 161, 184 stays.
        QTest::newRow("key without its trailing blanks")
            << QStringList{"Адриатика: голубой-425", "Вереск: серо-зеленый-351"} << QColor(92, 161, 184) << "" << false;
        // With the trailing blanks it is a key without a colour: black and N/A.
        QTest::newRow("key with its trailing blanks")
            << QStringList{"Вереск: серо-зеленый-351   "} << QColor(0, 0, 0) << "N/A" << false;
        QTest::newRow("code first without blanks")
            << QStringList{"351-Вереск: серо-зеленый"} << QColor(0, 0, 0) << "N/A" << true;
        // A text that matches no key before anything else was shown leaves the opening white.
        QTest::newRow("nothing matched yet") << QStringList{"Абрикос"} << QColor(255, 255, 255) << "" << false;
    }

    // The sample follows the list's text through the real window, text by text.
    void sample()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, sortFirst);
        QColor colour;
        QString caption;
        open([&](QWidget *dlg) {
            // Sorting first puts every entry in the code-first form that the row's texts use.
            if (sortFirst)
                QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            // Texts go through show, so a text that is an entry is clicked and any other text is
            // typed.
            for (const QString &t : texts)
                show(dlg, t);
            colour = colourOf(sampleOf(dlg));
            caption = sampleOf(dlg)->text();
        });
        // QTEST compares against the column of the same name in the current data row.
        QTEST(colour, "colour");
        QTEST(caption, "caption");
    }

    // A text the program puts into the edit line is followed the same way.
    void textSetByTheProgram()
    {
        QColor colour;
        QString caption;
        open([&](QWidget *dlg) {
            // Sets the text with setText, which bypasses the keyboard and the mouse.
            listOf(dlg)->editLine()->setText(QStringLiteral("Аквамарин: зеленый металлик-461"));
            // QTRY_COMPARE keeps polling, 5 seconds by default, so an update that arrives through
            // the event loop still passes.
            QTRY_COMPARE(sampleOf(dlg)->text(), QStringLiteral("N/A"));
            colour = colourOf(sampleOf(dlg));
        });
        QCOMPARE(colour, QColor(0, 0, 0));
    }

    // Sorting rewrites every item at its last "-"; the sample is left as it was; twice
    // gives the first order back; the next opening starts over.
    void sorting()
    {
        QStringList byCode;
        QString codeCaption;
        QColor sampleAfterSort;
        QStringList twice;
        QString twiceCaption;
        open([&](QWidget *dlg) {
            // Chooses a coloured entry first, so the test can see whether sorting changes the
            // sample.
            show(dlg, QStringLiteral("Абрикос: серебристо-абрикосовый-102: M"));
            auto *sort = dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
            // The first click sorts by code, and the button's caption turns to sorting by name.
            QTest::mouseClick(sort, Qt::LeftButton);
            byCode = listOf(dlg)->entries();
            codeCaption = sort->text();
            sampleAfterSort = colourOf(sampleOf(dlg));
            // The second click restores the name order.
            QTest::mouseClick(sort, Qt::LeftButton);
            twice = listOf(dlg)->entries();
            twiceCaption = sort->text();
            // The third click leaves the list sorted by code at closing, which the reopening below
            // depends on.
            QTest::mouseClick(sort, Qt::LeftButton);
        });
        QStringList expected;
        // The expected code order is each shipped item rewritten by swapLastHyphen, then put into
        // list order.
        for (const QString &item : shippedItems())
            expected << lists::swapLastHyphen(item);
        QCOMPARE(byCode, inListOrder(expected));
        QCOMPARE(codeCaption, QStringLiteral("Сортировать по названию"));
        // Only the last hyphen is swapped, so the hyphen inside "Валюта-1" stays in the name.
        QVERIFY(byCode.contains(QStringLiteral("300-Валюта-1: серебристо-светло-зеленый")));
        // The ": N/A" after the code in "Калина-104: N/A" moves along with the code.
        QVERIFY(byCode.contains(QStringLiteral("104: N/A-Калина")));
        // Codes compare as text: 1021 between 102 and 103.
        const qsizetype at102 = byCode.indexOf(QStringLiteral("102: M-Абрикос: серебристо-абрикосовый"));
        // value returns an empty string past the end, so a short list fails the comparison instead
        // of reading out of range.
        QCOMPARE(byCode.value(at102 + 1), QStringLiteral("1021-Лотос"));
        QCOMPARE(byCode.value(at102 + 2), QStringLiteral("1027-Офелия"));
        QCOMPARE(byCode.value(at102 + 3), QStringLiteral("103: M-Барбарис: сереб. ярко-красный"));
        // The edit line was emptied with the list, so the sample keeps its colour.
        QCOMPARE(sampleAfterSort, QColor(204, 102, 51));
        // A second sort gives back exactly the opening name order.
        QCOMPARE(twice, inListOrder(shippedItems()));
        QCOMPARE(twiceCaption, QStringLiteral("Сортировать по коду"));

        // Left sorted by code when closed: the next opening is in name order again.
        QStringList reopened;
        QString reopenedCaption;
        QColor reopenedSample;
        open([&](QWidget *dlg) {
            reopened = listOf(dlg)->entries();
            reopenedCaption = dlg->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
            reopenedSample = colourOf(sampleOf(dlg));
        });
        QCOMPARE(reopened, inListOrder(shippedItems()));
        QCOMPARE(reopenedCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(reopenedSample, colors::white);
    }

    // Without its data file the window says so once, shows an empty list and stays usable.
    void missingFile()
    {
        // An empty temporary folder, so vazcolor.tdb cannot be found.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Overrides the data folder only for this function's scope.
        testing::DataFolderOverride here(dir.path());
        qsizetype count = -1;
        QString caption;
        open([&](QWidget *dlg) {
            count = listOf(dlg)->count();
            // Sorting an empty list still works and switches the caption.
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
            caption = dlg->findChild<QPushButton *>(QStringLiteral("Command1"))->text();
        });
        QCOMPARE(count, 0);
        QCOMPARE(caption, QStringLiteral("Сортировать по названию"));
        // The first message must name the file that could not be read.
        QVERIFY(!caught->messages.isEmpty());
        QVERIFY2(caught->messages[0].contains(u"vazcolor.tdb"), qPrintable(caught->messages[0]));
        // Cleared so that cleanup does not treat the expected message as a failure.
        caught->messages.clear();
        // Makes a fresh override of the test data folder for the test functions that follow.
        folder = std::make_unique<testing::DataFolderOverride>(testing::kDataDir);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestPaintWindow)
#include "tst_paintwindow.moc"
