// The country telephone codes: the lookup on the menu item tk and the list window `spisok`.
#include "directorywindowtest.h"

class TestCountryCodeListWindow : public QObject, public Fixture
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
        QTest::newRow("spisok") << "tk"
                                << ""
                                << "spisok" << QSize(5340, 4605) << list << QRect() << "Combo1Edit";
    }

    void listWindowLayout() { checkLayout(); }

    void countryLookupThroughMenu_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("7") << "7" << QStringList{"Россия 7", "Казахстан 7", "Таджикистан 7"};
        QTest::newRow("name") << "Сан-Марино" << QStringList{"Сан-Марино 39549 ", "", ""};
        QTest::newRow("leading plus") << "+7" << QStringList{"НЕ НАЙДЕН!", "", ""};
        QTest::newRow("blanks only") << "  " << QStringList{"НЕ НАЙДЕН!", "", ""};
    }

    void countryLookupThroughMenu()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        main->setInputText(input);
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ"));
        choose("tk");
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}), lines);
        QCOMPARE(main->inputText(), input);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void countryListOpensForEmptyInput()
    {
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ"));
        Seen seen;
        QString sortButton = QStringLiteral("none");
        seen = openAndLook(
            [&] { choose("tk"); },
            [&](QWidget *dlg) { sortButton = sortButtonOf(dlg) ? QStringLiteral("present") : QStringLiteral("none"); });
        QCOMPARE(seen.name, QStringLiteral("spisok"));
        QCOMPARE(seen.caption, QStringLiteral("Телефонные коды стран"));
        QCOMPARE(seen.entries.size(), 227);
        QCOMPARE(seen.entries.first(), QStringLiteral("Австралийская Антарктическая терpитория (672)"));
        QVERIFY(seen.entries.contains(QStringLiteral("Андоppа (33628)")));
        QCOMPARE(sortButton, QStringLiteral("none"));
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}), (QStringList{"", "", ""}));
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestCountryCodeListWindow)
#include "tst_countrycodelistwindow.moc"
