// The intra-regional telephone codes: the menu item vkg, the chooser `Form16` and the list `Form17`.
#include "directorywindowtest.h"

// Tests the intra-regional code windows reached through the menu item vkg. Choosing it opens the
// chooser Form16 with seven oblast buttons, and a button click opens the list Form17 for that
// oblast's file. Each test registers nested whenModalOpens callbacks before choose(). It gathers
// results into locals and asserts only after choose() returns. The chooser's top-to-bottom button
// order is compared with directories::oblasts(), so the two must stay in step. The sort test opens
// the same oblast twice to show that code order is not kept between openings.
class TestOblastWindows : public QObject, public Fixture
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
        // Unlike the locality list, this window is 5295 x 5325 and starts with focus on
        // Combo1Edit.
        QTest::newRow("Form17") << "vkg"
                                << ""
                                << "Form17" << QSize(5295, 5325) << list << QRect(120, 4560, 5055, 495) << "Combo1Edit";
    }

    void listWindowLayout() { checkLayout(); }

    void oblastChooserButtonOpensItsFile_data()
    {
        // Each button's top is 240 + 360 * fromTop twips; for example, fromTop 4 gives 240 + 1440
        // = 1680.
        QTest::addColumn<int>("fromTop"); // 0-based place of the button, top to bottom
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("top"); // twips
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1st") << 0 << "Command1" << 240 << 1 << "Ленинградская область";
        QTest::newRow("2nd") << 1 << "Command2" << 600 << 2 << "Московская область";
        QTest::newRow("3rd") << 2 << "Command3" << 960 << 3 << "Нижегородская область";
        QTest::newRow("4th") << 3 << "Command5" << 1320 << 4 << "Самарская область";
        // From this row on, position, button name and file number part ways: the 5th button is
        // Command6 and opens file 6, while the 6th is Command4 and opens file 5.
        QTest::newRow("5th opens t6") << 4 << "Command6" << 1680 << 6 << "Саратовская область";
        QTest::newRow("6th opens t5") << 5 << "Command4" << 2040 << 5 << "Свердловская область";
        QTest::newRow("7th") << 6 << "Command7" << 2400 << 7 << "Ростовская область";
    }

    void oblastChooserButtonOpensItsFile()
    {
        QFETCH(int, fromTop);
        QFETCH(int, top);
        QFETCH(int, number);
        QFETCH(QString, caption);
        main->setInputText(QStringLiteral("что-то"));
        main->setLine(1, QStringLiteral("прежний ответ"));
        QString chooserName;
        QString chooserCaption;
        QString buttonText;
        QString buttonName;
        QRect buttonGeometry;
        QRect expectedGeometry;
        QStringList namesTopDown;
        QFont buttonFont;
        QSize chooserSize;
        QSize expectedChooserSize;
        // This starts true so that the later check fails if the list callback never runs.
        bool chooserVisibleInList = true;
        Seen list;
        whenModalOpens([&](QWidget *chooser) {
            chooserName = chooser->objectName();
            chooserCaption = chooser->windowTitle();
            QList<QPushButton *> buttons = chooser->findChildren<QPushButton *>();
            // findChildren gives no geometric order, so the buttons are sorted by y to get top to
            // bottom.
            std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
            // With a wrong count the chooser is closed without indexing, which leaves the captured
            // strings empty so the comparisons fail.
            if (buttons.size() != 7) {
                chooser->close();
                return;
            }
            for (QPushButton *b : buttons)
                namesTopDown << b->objectName();
            buttonText = buttons[fromTop]->text();
            buttonName = buttons[fromTop]->objectName();
            buttonGeometry = buttons[fromTop]->geometry();
            expectedGeometry = twipsRect(chooser, 240, top, 3135, 255);
            buttonFont = buttons[fromTop]->font();
            chooserSize = chooser->size();
            expectedChooserSize = QSize(twipsToPixels(chooser, 3615), twipsToPixels(chooser, 2895));
            // QPointer turns null if the chooser is destroyed, so the inner callback reads false
            // rather than touching a dead widget.
            QPointer<QWidget> chooserAlive = chooser;
            whenModalOpens([&, chooserAlive](QWidget *dlg) {
                // The chooser must already be hidden when the list appears.
                chooserVisibleInList = chooserAlive && chooserAlive->isVisible();
                list = look(dlg);
                dlg->close();
            });
            // The click happens inside the chooser callback, so the list's opening is caught by
            // the inner callback registered just above.
            buttons[fromTop]->click();
        });
        choose("vkg");
        QCOMPARE(chooserName, QStringLiteral("Form16"));
        QCOMPARE(chooserCaption, QStringLiteral("Телефонные коды"));
        QCOMPARE(buttonText, caption);
        QTEST(buttonName, "button");
        QCOMPARE(buttonGeometry, expectedGeometry);
        // The buttons stand in the order of the oblast table, top to bottom.
        QStringList tableOrder;
        for (const directories::Oblast &o : directories::oblasts())
            tableOrder << QString::fromUtf16(o.button);
        QCOMPARE(namesTopDown, tableOrder);
        QCOMPARE(buttonFont.families().value(0), QStringLiteral("Arial"));
        QCOMPARE(buttonFont.pointSizeF(), 9.0);
        QVERIFY(buttonFont.bold());
        QCOMPARE(chooserSize, expectedChooserSize);
        QCOMPARE(list.name, QStringLiteral("Form17"));
        QVERIFY(!chooserVisibleInList);
        QCOMPARE(list.caption, caption);
        QCOMPARE(list.sortCaption, QStringLiteral("Сортировать по коду"));
        const QString n = QString::number(number);
        // For number 5 this expects "Акша-52", "Бор-51" and "Поселок-5-55", in name order.
        QCOMPARE(list.entries, (QStringList{"Акша-" + n + "2", "Бор-" + n + "1", "Поселок-" + n + "-" + n + n}));
        QCOMPARE(list.m1, QString());
        QCOMPARE(main->inputText(), QString());
        // No modal window may be left open after the chain.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Closing the chooser must leave the input and all three lines untouched.
    void oblastChooserClosedWithoutChoice()
    {
        main->setInputText(QStringLiteral("614000"));
        for (int i = 1; i <= 3; ++i)
            main->setLine(i, QStringLiteral("прежний ответ %1").arg(i));
        QString name;
        whenModalOpens([&](QWidget *chooser) {
            name = chooser->objectName();
            chooser->close();
        });
        choose("vkg");
        QCOMPARE(name, QStringLiteral("Form16"));
        QCOMPARE(main->inputText(), QStringLiteral("614000"));
        QCOMPARE((QStringList{main->line(1), main->line(2), main->line(3)}),
                 (QStringList{"прежний ответ 1", "прежний ответ 2", "прежний ответ 3"}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void oblastListSortsAndReopensInNameOrder()
    {
        // The helper returns seen by value after choose() ends; the nested callbacks fill it by
        // reference while the windows are open.
        auto openOblast = [&](int fromTop, const std::function<void(QWidget *)> &inside) {
            Seen seen;
            whenModalOpens([&](QWidget *chooser) {
                QList<QPushButton *> buttons = chooser->findChildren<QPushButton *>();
                std::sort(buttons.begin(), buttons.end(),
                          [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
                whenModalOpens([&](QWidget *dlg) {
                    seen = look(dlg);
                    if (inside)
                        inside(dlg);
                    dlg->close();
                });
                buttons.value(fromTop)->click();
            });
            choose("vkg");
            return seen;
        };
        QStringList captionsWhileSorting;
        QStringList byCode;
        QString secondCaption;
        // Position 5 is Command4, which opens file 5 (Свердловская). "Поселок-5-55" splits at its
        // last hyphen into code 55 and name "Поселок-5".
        const Seen first = openOblast(5, [&](QWidget *dlg) {
            captionsWhileSorting = sortAndWatchCaption(dlg);
            byCode = listOf(dlg)->entries();
            secondCaption = sortButtonOf(dlg)->text();
        });
        // The name keeps its own hyphen after the code; the caption stays the oblast's.
        QCOMPARE(byCode, (QStringList{"51-Бор", "52-Акша", "55-Поселок-5"}));
        // Unlike the locality list, the caption during sorting stays the oblast name.
        QCOMPARE(captionsWhileSorting, QStringList{QStringLiteral("Свердловская область")});
        QCOMPARE(secondCaption, QStringLiteral("Сортировать по названию"));
        // Reopening without any callback shows name order again, and the button once more offers a
        // sort by code.
        const Seen again = openOblast(5, {});
        QCOMPARE(again.entries, first.entries);
        QCOMPARE(again.sortCaption, QStringLiteral("Сортировать по коду"));
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestOblastWindows)
#include "tst_oblastwindows.moc"
