// The time difference with Moscow: the lookup on the menu item rv and the list window `spisokchp`.
#include "directorywindowtest.h"

class TestTimeListWindow : public QObject, public Fixture
{
    Q_OBJECT

private slots:
    // The files are written once. Every test function and data row gets a fresh start and stop.
    void initTestCase() { writeFiles(); }
    void init() { start(); }
    void cleanup() { stop(); }

    void listWindowLayout_data()
    {
        addLayoutColumns();
        const QRect list(120, 240, 5055, 4080);
        // The size is 5325×4590. Unlike the postal window, the second rectangle is an empty QRect.
        QTest::newRow("spisokchp") << "rv"
                                   << ""
                                   << "spisokchp" << QSize(5325, 4590) << list << QRect() << "Combo1Edit";
    }

    void listWindowLayout() { checkLayout(); }

    void timeLookupThroughMenu_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("m1");
        // The expected answers include their trailing blanks, which are compared exactly. The
        // lookup answers +3 for Барнаул while the list window shows Барнаул with +4.
        QTest::newRow("Москва") << "Москва"
                                << "Москва  0         ";
        QTest::newRow("Барнаул answers +3") << "Барнаул"
                                            << "Барнаул  +3         ";
        QTest::newRow("leading blank") << " Астрахань"
                                       << "НЕ НАЙДЕН!";
    }

    void timeLookupThroughMenu()
    {
        QFETCH(QString, input);
        main->setInputText(input);
        main->setLine(2, QStringLiteral("прежний ответ"));
        main->setLine(3, QStringLiteral("прежний ответ"));
        choose("rv");
        QTEST(main->line(1), "m1");
        QCOMPARE(main->line(2), QString());
        QCOMPARE(main->line(3), QString());
        QCOMPARE(main->inputText(), input);
    }

    void timeListOpensForEmptyInput()
    {
        main->setLine(1, QStringLiteral("прежний ответ"));
        const Seen seen = openAndLook([&] { choose("rv"); });
        QCOMPARE(seen.name, QStringLiteral("spisokchp"));
        QCOMPARE(seen.caption, QStringLiteral("Расхождение во времени"));
        // The list holds 130 entries. The entry "Благовещенск  +6" appears twice, so duplicates
        // are neither merged nor dropped.
        QCOMPARE(seen.entries.size(), 130);
        QVERIFY(seen.entries.contains(QStringLiteral("Барнаул  +4         ")));
        QVERIFY(seen.entries.contains(QStringLiteral("Томск  +4        ")));
        QCOMPARE(seen.entries.count(QStringLiteral("Благовещенск  +6")), 2);
        QCOMPARE(main->line(1), QString());
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestTimeListWindow)
#include "tst_timelistwindow.moc"
