// The locality telephone codes: Command9 and the list window `spisoktel`.
#include "directorywindowtest.h"

// Tests the locality code list window, which is opened by pressing Command9 on the main window.
// Files are written once for the whole case, and each slot runs between start() and stop(). One
// slot checks geometry through the shared layout columns. The others trigger the window and then
// inspect the Seen snapshot of the dialog, along with the main window's lines and input. The sort
// slot does its work inside the second openAndLook callback, so its clicks happen while the dialog
// is still open.
class TestLocalityListWindow : public QObject, public Fixture
{
    Q_OBJECT

private slots:
    void initTestCase() { writeFiles(); }
    void init() { start(); }
    void cleanup() { stop(); }

    void listWindowLayout_data()
    {
        addLayoutColumns();
        const QRect list(120, 240, 5055, 4080);
        // The locality list shares its list rectangle with the oblast list. The rectangle after it
        // is worked as 240 + 4080 = 4320 for the list bottom, and its top at 4560 leaves a
        // 240-twip gap. Command1 here matches the focus asserted below.
        QTest::newRow("spisoktel") << "Command9"
                                   << ""
                                   << "spisoktel" << QSize(5325, 5355) << list << QRect(120, 4560, 5055, 495)
                                   << "Command1";
    }

    void listWindowLayout() { checkLayout(); }

    void localityListOpensWhateverTheInput_data()
    {
        QTest::addColumn<QString>("input");
        // The inputs are empty, digits only and a Cyrillic word: opening must not depend on what
        // was typed.
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "614000";
        QTest::newRow("word") << "Москва";
    }

    void localityListOpensWhateverTheInput()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(1, QStringLiteral("прежний ответ"));
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { press("Command9"); });
        QCOMPARE(seen.name, QStringLiteral("spisoktel"));
        QCOMPARE(seen.caption, QStringLiteral("Телефонные коды населенных пунктов"));
        QCOMPARE(seen.sortCaption, QStringLiteral("Сортировать по коду"));
        QCOMPARE(seen.entries.size(), 6);
        QCOMPARE(seen.m1, QString());
        QCOMPARE(seen.focus, QStringLiteral("Command1")); // first in tab order
        QCOMPARE(main->line(2), QString());
        QCOMPARE(main->line(3), QString());
        // The main input is emptied, yet the dialog still received the original text as
        // savedInput.
        QCOMPARE(main->inputText(), QString());
        QCOMPARE(seen.savedInput, input);
    }

    void localityReplayLandsInList()
    {
        // The prefix "Горно" matches only "Горно-Алтайск-38822" among the entries.
        main->setInputText(QStringLiteral("Горно"));
        const Seen seen = openAndLook([&] { press("Command9"); });
        QCOMPARE(seen.editText, QStringLiteral("Горно"));
        // This is checked first so that a missing selection (-1) fails here, instead of comparing
        // against the empty string that value() gives for a bad index.
        QVERIFY(seen.currentRow >= 0);
        QCOMPARE(seen.entries.value(seen.currentRow), QStringLiteral("Горно-Алтайск-38822"));
    }

    void localitySwapSort()
    {
        QStringList byCode;
        QStringList captionsWhileSorting;
        QStringList byNameAgain;
        const Seen first = openAndLook([&] { press("Command9"); },
                                       [&](QWidget *dlg) {
                                           captionsWhileSorting = sortAndWatchCaption(dlg);
                                           byCode = listOf(dlg)->entries();
                                           // A second click on the sort button returns to name
                                           // order.
                                           sortButtonOf(dlg)->click();
                                           byNameAgain = listOf(dlg)->entries();
                                       });
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Идет сортировка")});
        // Split at the last hyphen; codes sort as text, so 3902 comes before 95 and
        // 34271 between 342 and 38822. An item without a hyphen stays as it is.
        QCOMPARE(byCode, (QStringList{"095-Москва", "342-Пермь", "34271-Кунгур", "38822-Горно-Алтайск", "3902-Абакан",
                                      "Без кода"}));
        // Name order must equal the order the dialog showed on opening.
        QCOMPARE(byNameAgain, first.entries);
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestLocalityListWindow)
#include "tst_localitylistwindow.moc"
