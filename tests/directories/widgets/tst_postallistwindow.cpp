// The postal codes through the main window: the search on Command10 and the list window `index`.
#include "base/widgets/messagebox_p.h"
#include "directorywindowtest.h"

class TestPostalListWindow : public QObject, public Fixture
{
    Q_OBJECT

private slots:
    // initTestCase writes the data files once for the whole class. Qt Test calls init and cleanup
    // around every test function and every data row, so each row starts from the state start sets
    // up.
    void initTestCase() { writeFiles(); }
    void init() { start(); }
    void cleanup() { stop(); }

    void listWindowLayout_data()
    {
        addLayoutColumns();
        // The row fills the columns addLayoutColumns declares: button Command10, empty input,
        // window name index, client size 8190×5310, the list rectangle, a second rectangle and the
        // focused control. The list ends at 240 + 4080 = 4320, and the second rectangle starts 240
        // below that, at 4560, with the same left edge and width.
        const QRect bigList(120, 240, 7935, 4080);
        QTest::newRow("index") << "Command10"
                               << ""
                               << "index" << QSize(8190, 5310) << bigList << QRect(120, 4560, 7935, 495)
                               << "Combo1Edit";
    }

    void listWindowLayout() { checkLayout(); }

    void postalSearch_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        QTest::newRow("found") << "617470"
                               << "Кунгур-617470"
                               << "";
        QTest::newRow("last of several") << "614000"
                                         << "Пермь, Дзержинский р-н-614000"
                                         << "";
        QTest::newRow("last item without line end") << "618120"
                                                    << "Оса-618120"
                                                    << "";
        // The answer repeats the entry as it stands, so the blank between name and code is kept.
        QTest::newRow("blank separator") << "655000"
                                         << "Абакан 655000"
                                         << "";
        // Each row expecting НЕ НАЙДЕН! covers one way the input is not exactly a known code. The
        // cases are a leading blank, letters after the digits, a Latin letter inside, an unknown
        // code, a 20000-digit number and "1e999", which is too large for a double. None of them
        // may raise a message or open a window.
        QTest::newRow("blank before the number") << " 617470"
                                                 << "НЕ НАЙДЕН!"
                                                 << "";
        QTest::newRow("digits then letters") << "617470абв"
                                             << "НЕ НАЙДЕН!"
                                             << "";
        QTest::newRow("unknown code") << "101000"
                                      << "НЕ НАЙДЕН!"
                                      << "";
        QTest::newRow("very long number") << QString(20000, u'6') << "НЕ НАЙДЕН!"
                                          << "";
        QTest::newRow("number beyond double") << "1e999"
                                              << "НЕ НАЙДЕН!"
                                              << "";
        QTest::newRow("Latin letter among the digits") << "6174a0"
                                                       << "НЕ НАЙДЕН!"
                                                       << "";
    }

    void postalSearch()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(1, QStringLiteral("прежний ответ"));
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        // The second press repeats the search on the same field, so the answer must not depend on
        // anything the first search left behind.
        for (int pass = 0; pass < 2; ++pass) {
            press("Command10");
            QTEST(main->line(1), "m1");
            QTEST(main->line(2), "m2");
            QCOMPARE(main->line(3), QString());
        }
        // The search leaves the field as it was (as much of a very long text as it takes).
        QCOMPARE(main->inputText(), input.left(shell::maxInputLength));
        QVERIFY(caught->messages.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void postalSearchBreaksLongMatch_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("m2");
        const QString name47 = QString(40, u'Ж') + QStringLiteral("-123456");
        const QString name48 = QString(41, u'Ж') + QStringLiteral("-123456");
        QTest::newRow("47 stays on one line") << 47 << name47 << "";
        QTest::newRow("48 is broken") << 48 << name48.left(47) + u'-' << "-6";
    }

    void postalSearchBreaksLongMatch()
    {
        QFETCH(int, length);
        QTemporaryDir own;
        // The file holds one CP1251 entry of exactly `length` characters plus CRLF. useFolder
        // points the program at this folder, so that entry is the only one that can match. The
        // QTemporaryDir removes the folder when the function returns.
        testing::writeCp1251File(own.path(), QStringLiteral("index.tdb"),
                                 QString(length - 7, u'Ж') + QStringLiteral("-123456\r\n"));
        useFolder(own.path());
        main->setInputText(QStringLiteral("123456"));
        press("Command10");
        QTEST(main->line(1), "m1");
        QTEST(main->line(2), "m2");
    }

    void postalListOpensForNoNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("six zeros") << "000000";
        QTest::newRow("word") << "Оса";
    }

    // An empty field, "0", "000000" and a word are not searched. Each opens the list window, which
    // shows all five entries in name order.
    void postalListOpensForNoNumber()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(2, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { press("Command10"); });
        QCOMPARE(seen.name, QStringLiteral("index"));
        QCOMPARE(seen.caption, QStringLiteral("Почтовые индексы Российской Федерации"));
        QCOMPARE(seen.sortCaption, QStringLiteral("Сортировать по индексу"));
        QCOMPARE(seen.entries, (QStringList{"Абакан 655000", "Кунгур-617470", "Оса-618120",
                                            "Пермь, Дзержинский р-н-614000", "Пермь-614000"}));
        QCOMPARE(seen.m1, QString()); // emptied once the list is loaded
        QCOMPARE(main->line(2), QString());
        // Closing empties the input field and line 1.
        QCOMPARE(main->inputText(), QString());
        QCOMPARE(main->line(1), QString());
        // The value recorded while the window was open still equals the input, although the field
        // is empty after closing.
        QCOMPARE(seen.savedInput, input);
    }

    void postalReplayLandsInList()
    {
        // Text typed before opening reaches the list's edit field. "Кун" selects row 1,
        // Кунгур-617470, the first entry in name order that starts with it (Абакан is row 0).
        // Focus rests on the edit field.
        main->setInputText(QStringLiteral("Кун"));
        const Seen seen = openAndLook([&] { press("Command10"); });
        QCOMPARE(seen.editText, QStringLiteral("Кун"));
        QCOMPARE(seen.currentRow, qsizetype(1));
        QCOMPARE(seen.entries.value(1), QStringLiteral("Кунгур-617470"));
        QCOMPARE(seen.focus, QStringLiteral("Combo1Edit"));
    }

    void postalSwapSort()
    {
        QStringList captionsWhileSorting;
        QStringList byCode;
        QStringList byNameAgain;
        QString secondCaption;
        QString firstCaptionAgain;
        main->setInputText(QString());
        // In the handler, the first sort is watched and must show the caption "Идет сортировка"
        // exactly once. The next click returns to name order and the one after it sorts by code
        // again, so the window closes while sorted by code.
        const Seen first = openAndLook([&] { press("Command10"); },
                                       [&](QWidget *dlg) {
                                           captionsWhileSorting = sortAndWatchCaption(dlg);
                                           byCode = listOf(dlg)->entries();
                                           secondCaption = sortButtonOf(dlg)->text();
                                           sortButtonOf(dlg)->click();
                                           byNameAgain = listOf(dlg)->entries();
                                           firstCaptionAgain = sortButtonOf(dlg)->text();
                                           sortButtonOf(dlg)->click(); // left sorted by code when it closes
                                       });
        // The fixed-width rule drops the one character before the code, blank or hyphen.
        QCOMPARE(byCode, (QStringList{"614000-Пермь", "614000-Пермь, Дзержинский р-н", "617470-Кунгур", "618120-Оса",
                                      "655000-Абакан"}));
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Идет сортировка")});
        QCOMPARE(secondCaption, QStringLiteral("Сортировать по названию"));
        QCOMPARE(byNameAgain, first.entries);
        QCOMPARE(firstCaptionAgain, QStringLiteral("Сортировать по индексу"));

        // Opened again: name order and the first caption, and the first click sorts by code.
        QStringList afterReopenClick;
        const Seen again = openAndLook([&] { press("Command10"); },
                                       [&](QWidget *dlg) {
                                           sortButtonOf(dlg)->click();
                                           afterReopenClick = listOf(dlg)->entries();
                                       });
        // Although the window closed sorted by code, it reopens in name order with the first
        // caption. One click then gives the same code order as before.
        QCOMPARE(again.entries, first.entries);
        QCOMPARE(again.sortCaption, QStringLiteral("Сортировать по индексу"));
        QCOMPARE(afterReopenClick, byCode);
    }

    void missingFilesAreReportedWhileAnnounced()
    {
        // A missing file is reported at the moment it is read, which shows what line 1
        // announces then: the search or the loading of the list.
        QTemporaryDir empty;
        useFolder(empty.path());
        // Dropping the fixture's catcher lets the sink below receive the messages. A new catcher
        // is put back only after both windows have been opened and closed.
        caught.reset();
        QStringList messages;
        QStringList line1AtMessage;
        setMessageSink([&](const QString &text) {
            messages << text;
            line1AtMessage << main->line(1);
        });

        main->setInputText(QStringLiteral("614000"));
        press("Command10");
        // Nothing was searched: no "not found" answer, and no "searching" left behind.
        QCOMPARE(main->line(1), QString());

        main->setInputText(QString());
        const Seen postal = openAndLook([&] { press("Command10"); });
        const Seen locality = openAndLook([&] { press("Command9"); });
        caught = std::make_unique<testing::MessageCatcher>();

        // A file is reported each time it is read. index.tdb is therefore reported for the search
        // and again for the list, and telcod.tdb is reported when Command9 opens its window.
        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages[0].contains(QStringLiteral("index.tdb")), qPrintable(messages[0]));
        QVERIFY2(messages[1].contains(QStringLiteral("index.tdb")), qPrintable(messages[1]));
        QVERIFY2(messages[2].contains(QStringLiteral("telcod.tdb")), qPrintable(messages[2]));
        QCOMPARE(line1AtMessage, (QStringList{"Идет поиск", "Идет загрузка базы", "Идет загрузка базы"}));
        QCOMPARE(postal.name, QStringLiteral("index"));
        // Both windows still open with an empty list when their file is missing.
        QVERIFY(postal.entries.isEmpty());
        QCOMPARE(postal.m1, QString());
        QCOMPARE(locality.name, QStringLiteral("spisoktel"));
        QVERIFY(locality.entries.isEmpty());
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestPostalListWindow)
#include "tst_postallistwindow.moc"
