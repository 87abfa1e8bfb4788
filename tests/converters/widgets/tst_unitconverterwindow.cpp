// The unit converter windows Form4 to Form7: conversion, layout, choosing two units.
#include "converterwindowtest.h"

// Qt Test suite for the unit-choosing converter windows opened by Command1 to Command4. Its slots
// check conversions, layout, and how ticking boxes picks the from and to units.
class TestUnitConverterWindow : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test runs, so results use a decimal comma, as in "9,37382827146607E-07" and
    // "1,609".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void unitConversion_data();
    void unitConversion();
    void unitWindowLayout_data();
    void unitWindowLayout();
    void otherBoxesGreyOutAndComeBack();
    void newFirstUnitAfterUntickingTheFirst();
    void strayTickWhileTwoAreChosen();
    void convertNeedsTwoUnits();
    void reopeningStartsFresh();
    void controlPlacement_data();
    void controlPlacement();
};

void TestUnitConverterWindow::unitConversion_data()
{
    // from and to are unit names found through unitBox. result is the text expected in M1, and
    // fieldAfter what the amount field holds afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("fieldAfter");

    // 2 versts are 1000 sazhens. The first box ticked becomes the from unit shown in M2, and the
    // second the to unit in M3.
    QTest::newRow("2 версты в сажени") << "Command1"
                                       << "Верста"
                                       << "Сажень"
                                       << "2"
                                       << "1000"
                                       << "2";
    // Very small results switch to exponent form.
    QTest::newRow("мм в версты") << "Command1"
                                 << "Миллиметр"
                                 << "Верста"
                                 << "1"
                                 << "9,37382827146607E-07"
                                 << "1";
    QTest::newRow("миля в км") << "Command1"
                               << "Миля mile (ml)"
                               << "Километр"
                               << "1"
                               << "1,609"
                               << "1";
    // Empty input, letters and "0.0" are each read as one, and the field is rewritten to "1". So
    // kilometre to mile gives 0,621504039776259 and foot to inch gives 12.
    QTest::newRow("empty reads one") << "Command1"
                                     << "Километр"
                                     << "Миля mile (ml)"
                                     << ""
                                     << "0,621504039776259"
                                     << "1";
    QTest::newRow("letters read one") << "Command1"
                                      << "Фут foot (ft)"
                                      << "Дюйм inch (in)"
                                      << "abc"
                                      << "12"
                                      << "1";
    QTest::newRow("0.0 reads one") << "Command1"
                                   << "Сажень"
                                   << "Аршин"
                                   << "0.0"
                                   << "3"
                                   << "1";
    // A comma ends the number, so "1,5" feet reads as 1 and gives 12 inches, while "1.5" gives 18.
    // The field keeps what was typed.
    QTest::newRow("comma ends number") << "Command1"
                                       << "Фут foot (ft)"
                                       << "Дюйм inch (in)"
                                       << "1,5"
                                       << "12"
                                       << "1,5";
    QTest::newRow("decimal point") << "Command1"
                                   << "Фут foot (ft)"
                                   << "Дюйм inch (in)"
                                   << "1.5"
                                   << "18"
                                   << "1.5";
    // The sign is kept: -3 metres give -300 centimetres.
    QTest::newRow("negative") << "Command1"
                              << "Метр"
                              << "Сантиметр"
                              << "-3"
                              << "-300"
                              << "-3";
    // 1e308 versts in millimetres goes past the largest double. M1 shows "Переполнение", no
    // message is caught, and the field keeps "1e308".
    QTest::newRow("beyond double") << "Command1"
                                   << "Верста"
                                   << "Миллиметр"
                                   << "1e308"
                                   << "Переполнение"
                                   << "1e308";
    // Rows for the area, volume and weight windows, chosen by Command2, Command3 and Command4.
    QTest::newRow("тауншип") << "Command2"
                             << "Тауншип township"
                             << "Кв. миля square mile (ml2)"
                             << "1"
                             << "36"
                             << "1";
    QTest::newRow("руд в акры") << "Command2"
                                << "Руд"
                                << "Акр"
                                << "1"
                                << "0,250061774153694"
                                << "1";
    QTest::newRow("десятина") << "Command2"
                              << "Десятина"
                              << "Гектар"
                              << "1"
                              << "1,09254"
                              << "1";
    QTest::newRow("галлон") << "Command3"
                            << "Галлон жид. (США) и стар. (Великобр.) gallons"
                            << "Кварта жид. (США) quarts"
                            << "1"
                            << "3,99936601859679"
                            << "1";
    QTest::newRow("куб см") << "Command3"
                            << "Куб. сантиметр (мл)"
                            << "Литр (куб. дециметр)"
                            << "1"
                            << "0,001"
                            << "1";
    QTest::newRow("золотник") << "Command4"
                              << "Золотник"
                              << "Доля"
                              << "1"
                              << "97,7272727272727"
                              << "1";
    QTest::newRow("пуд") << "Command4"
                         << "Пуд"
                         << "Килограмм"
                         << "1"
                         << "16,38"
                         << "1";
}

void TestUnitConverterWindow::unitConversion()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, fieldAfter);

    testing::ProgramWindow w;
    w.show();
    // The catcher gathers the texts of messages shown during the test. Every row, overflow
    // included, expects none.
    MessageCatcher catcher;
    QString shownFrom, shownTo, shownResult, shownField;
    runInConverter(w, button, [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, from);
        QCheckBox *b = unitBox(dlg, to);
        QVERIFY(a && b);
        // The click order sets the roles: a becomes the from unit and b the to unit.
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        // QTRY_COMPARE retries until M3 shows the second unit or its timeout runs out.
        QTRY_COMPARE(labelText(dlg, "M3"), to);
        shownFrom = labelText(dlg, "M2");
        shownTo = labelText(dlg, "M3");
        amountField(dlg)->setText(typed);
        pressConvert(dlg);
        shownResult = labelText(dlg, "M1");
        shownField = amountField(dlg)->text();
    });
    QCOMPARE(shownFrom, from);
    QCOMPARE(shownTo, to);
    QCOMPARE(shownResult, result);
    QCOMPARE(shownField, fieldAfter);
    QCOMPARE(catcher.messages, QStringList());
}

void TestUnitConverterWindow::unitWindowLayout_data()
{
    QTest::addColumn<QString>("button");
    // boxes is the number of unit boxes. heightTwips and buttonTopTwips are converted to pixels by
    // the same factor as the window width.
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<int>("buttonTopTwips");

    // The length window has 15 boxes, with the button at 4680. Weight has one more box but the
    // same button top, while volume's 19 boxes push it down to 5400.
    QTest::newRow("length") << "Command1" << 15 << 5460 << 4680;
    QTest::newRow("area") << "Command2" << 13 << 5070 << 4320;
    QTest::newRow("volume") << "Command3" << 19 << 6165 << 5400;
    QTest::newRow("weight") << "Command4" << 16 << 5415 << 4680;
}

// Boxes Check1..CheckN, rows coloured by their place, the button under the last row.
void TestUnitConverterWindow::unitWindowLayout()
{
    QFETCH(QString, button);
    QFETCH(int, boxes);
    QFETCH(int, heightTwips);
    QFETCH(int, buttonTopTwips);

    testing::ProgramWindow w;
    w.show();
    runInConverter(w, button, [&](QWidget *dlg) {
        // px turns twips into pixels: at 96 dpi it is 1/15, so the 5790-wide window must be 386
        // pixels.
        const double px = dlg->logicalDpiX() / 1440.0;
        QCOMPARE(dlg->width(), qRound(5790 * px));
        QCOMPARE(dlg->height(), qRound(heightTwips * px));
        QCOMPARE(dlg->findChildren<QCheckBox *>().size(), boxes);
        // The convert button inside each of these windows is itself named Command1.
        auto *convert = dlg->findChild<QPushButton *>("Command1");
        QVERIFY(convert);
        // The caption has a trailing space.
        QCOMPARE(convert->text(), QString("Перевод "));
        QCOMPARE(convert->y(), qRound(buttonTopTwips * px));
        for (int n = 1; n <= boxes; ++n) {
            auto *box = dlg->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(n));
            QVERIFY2(box, qPrintable(QString::number(n)));
            // Every box starts unticked, and each must lie wholly above the convert button.
            QVERIFY(!box->isChecked());
            QVERIFY(box->geometry().bottom() < convert->y());
            // The box top is turned back into twips, less 1560, over 360. A box at 2640 twips is
            // row 3, so it gets the cyan background and black text. A box at 1560 is row 0 and
            // gets grey with dark blue text.
            const int row = qRound((box->y() / px - 1560) / 360.0);
            const QColor bg = box->palette().color(QPalette::Window);
            const QColor fg = box->palette().color(QPalette::WindowText);
            if (row % 2 == 0) {
                QCOMPARE(bg, QColor(224, 224, 224));
                QCOMPARE(fg, QColor(0, 0, 64));
            } else {
                QCOMPARE(bg, QColor(0, 192, 192));
                QCOMPARE(fg, QColor(0, 0, 0));
            }
        }
        // The boxes and unit names follow every tick at once; nothing polls them.
        QVERIFY(dlg->findChildren<QTimer *>().isEmpty());
        QVERIFY(dlg->findChild<QLabel *>("Image1"));
        QCOMPARE(labelText(dlg, "Label1"), QString(">>>"));
    });
}

void TestUnitConverterWindow::otherBoxesGreyOutAndComeBack()
{
    testing::ProgramWindow w;
    w.show();
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, "Аршин");
        QCheckBox *b = unitBox(dlg, "Метр");
        QTest::mouseClick(a, Qt::LeftButton);
        QTRY_COMPARE(labelText(dlg, "M2"), QString("Аршин"));
        // One tick leaves all 15 length boxes usable. The second tick greys out all but the two
        // ticked.
        QCOMPARE(enabledBoxes(dlg), 15);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 2);
        QVERIFY(a->isEnabled() && b->isEnabled());
        QCOMPARE(labelText(dlg, "M3"), QString("Метр"));
        // A greyed-out box cannot be ticked.
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QVERIFY(!unitBox(dlg, "Верста")->isChecked());
        // Unticking the second unit re-enables all 15 boxes and clears only M3. The first unit
        // stays in M2.
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 15);
        QCOMPARE(labelText(dlg, "M3"), QString());
        QCOMPARE(labelText(dlg, "M2"), QString("Аршин"));
    });
}

void TestUnitConverterWindow::newFirstUnitAfterUntickingTheFirst()
{
    testing::ProgramWindow w;
    w.show();
    QString result;
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Сажень"), Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 2);
        // Unticking the first unit clears M2 but keeps the second in M3. The next tick then fills
        // the empty first slot instead of replacing the second.
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 15);
        QCOMPARE(labelText(dlg, "M2"), QString());
        QCOMPARE(labelText(dlg, "M3"), QString("Сажень"));
        // The space bar ticks a box as a click does.
        QCheckBox *arshin = unitBox(dlg, "Аршин");
        arshin->setFocus();
        // The key is sent straight to the focused box; the checks that follow show it ticked and
        // named in M2.
        QTest::keyClick(arshin, Qt::Key_Space);
        QVERIFY(arshin->isChecked());
        QTRY_COMPARE(labelText(dlg, "M2"), QString("Аршин"));
        QCOMPARE(labelText(dlg, "M3"), QString("Сажень"));
        amountField(dlg)->setText("3");
        pressConvert(dlg);
        result = labelText(dlg, "M1");
    });
    QCOMPARE(result, QString("1")); // 3 arshins make one sazhen
}

void TestUnitConverterWindow::strayTickWhileTwoAreChosen()
{
    testing::ProgramWindow w;
    w.show();
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, "Фут foot (ft)");
        QCheckBox *b = unitBox(dlg, "Дюйм inch (in)");
        QCheckBox *stray = unitBox(dlg, "Ярд yard (yd)");
        // click() toggles the boxes without mouse events, just as a user tick would.
        a->click();
        b->click();
        // Once two are chosen the others are greyed out at once, so no click can tick a
        // third; the window still copes with a box ticked behind its back, as one used to
        // be in the moment before a refresh.
        QVERIFY(!stray->isEnabled());
        // Forced back on, so a third box can be ticked while two units are chosen.
        stray->setEnabled(true);
        stray->click();
        QVERIFY(stray->isChecked());
        // The stray tick changes neither unit name.
        QTRY_COMPARE(labelText(dlg, "M3"), QString("Дюйм inch (in)"));
        QCOMPARE(labelText(dlg, "M2"), QString("Фут foot (ft)"));
        QTRY_COMPARE(enabledBoxes(dlg), 3); // the stray box stays usable because it is ticked
        QVERIFY(stray->isEnabled());

        // Unticking the stray box clears the second unit; its box stays ticked.
        stray->click();
        QTRY_COMPARE(labelText(dlg, "M3"), QString());
        QVERIFY(b->isChecked());
        // With the second slot empty, all 15 boxes are enabled again even though b stays ticked.
        QCOMPARE(enabledBoxes(dlg), 15);

        // The next tick fills the empty second slot with Метр. So 10 feet give 3,048 metres
        // although Дюйм's box is still ticked.
        QTest::mouseClick(unitBox(dlg, "Метр"), Qt::LeftButton);
        QTRY_COMPARE(labelText(dlg, "M3"), QString("Метр"));
        amountField(dlg)->setText("10");
        pressConvert(dlg);
        QCOMPARE(labelText(dlg, "M1"), QString("3,048"));
    });
}

void TestUnitConverterWindow::convertNeedsTwoUnits()
{
    testing::ProgramWindow w;
    w.show();
    MessageCatcher catcher;
    QStringList afterFirst, afterSecond;
    runInConverter(w, "Command4", [&](QWidget *dlg) {
        // Convert with no unit chosen shows one message, and changes neither M1 nor the empty
        // field.
        pressConvert(dlg);
        afterFirst = catcher.messages;
        QCOMPARE(labelText(dlg, "M1"), QString());
        QCOMPARE(amountField(dlg)->text(), QString()); // not replaced by "1" either

        QTest::mouseClick(unitBox(dlg, "Берковец"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Пуд"), Qt::LeftButton);
        amountField(dlg)->setText("2");
        pressConvert(dlg);
        // 2 berkovets give 20 puds.
        QCOMPARE(labelText(dlg, "M1"), QString("20"));

        // Unticking Пуд leaves one unit. Convert then shows the message again and leaves the
        // previous result 20 and the typed "abc" as they are, where two units would have read the
        // letters as one.
        QTest::mouseClick(unitBox(dlg, "Пуд"), Qt::LeftButton);
        amountField(dlg)->setText("abc");
        pressConvert(dlg);
        // The catcher keeps adding, so this snapshot holds both messages.
        afterSecond = catcher.messages;
        QCOMPARE(labelText(dlg, "M1"), QString("20"));
        QCOMPARE(amountField(dlg)->text(), QString("abc"));
        QVERIFY(unitBox(dlg, "Берковец")->isChecked());
    });
    QCOMPARE(afterFirst, QStringList{"Нужно выбрать две единицы измерения"});
    QCOMPARE(afterSecond, QStringList(2, "Нужно выбрать две единицы измерения"));
}

void TestUnitConverterWindow::reopeningStartsFresh()
{
    testing::ProgramWindow w;
    w.show();
    runInConverter(w, "Command3", [&](QWidget *dlg) {
        QTest::mouseClick(unitBox(dlg, "Штоф"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Чарка"), Qt::LeftButton);
        amountField(dlg)->setText("1");
        pressConvert(dlg);
        // One shtof gives 10 charkas in the first opening.
        QCOMPARE(labelText(dlg, "M1"), QString("10"));
    });
    // ticked starts at -1, so the check below fails if the second callback never runs.
    int ticked = -1;
    QStringList texts;
    int enabled = 0;
    MessageCatcher catcher;
    // The second opening must start fresh: no box ticked, all four texts empty, all 19 volume
    // boxes enabled, and convert refusing with the message.
    runInConverter(w, "Command3", [&](QWidget *dlg) {
        ticked = 0;
        for (QCheckBox *box : dlg->findChildren<QCheckBox *>())
            ticked += box->isChecked() ? 1 : 0;
        // A leftover selection would show up in the unit names.
        texts = {amountField(dlg)->text(), labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3")};
        enabled = enabledBoxes(dlg);
        pressConvert(dlg);
    });
    QCOMPARE(ticked, 0);
    QCOMPARE(texts, QStringList(4, QString()));
    QCOMPARE(enabled, 19);
    QCOMPARE(catcher.messages, QStringList{"Нужно выбрать две единицы измерения"});
}

// Size, place, caption, font and text colour of the controls the user reads and types
// into.
void TestUnitConverterWindow::controlPlacement_data()
{
    addPlacementColumns();
    const QColor any;
    const QColor inputBlue(0, 0, 192), cyan(0, 255, 255), yellow(255, 255, 0);
    const QColor darkBlue(0, 0, 64), black(0, 0, 0);

    QTest::newRow("length T1") << "Command1"
                               << "T1"
                               << "" << 240 << 240 << 5295 << 375 << 12.0 << false << inputBlue;
    // The unit names reach down to the result line, where a long name takes two lines.
    QTest::newRow("length M2") << "Command1"
                               << "M2"
                               << "" << 240 << 720 << 2175 << 360 << 12.0 << true << cyan;
    QTest::newRow("length Label1") << "Command1"
                                   << "Label1"
                                   << ">>>" << 2520 << 720 << 735 << 255 << 12.0 << true << cyan;
    QTest::newRow("length Image1") << "Command1"
                                   << "Image1"
                                   << "" << 2520 << 720 << 705 << 375 << 0.0 << false << any;
    // In the length window M3 is 375 high while M2 is 360, whereas in the area window M3 is 360.
    QTest::newRow("length M3") << "Command1"
                               << "M3"
                               << "" << 3360 << 720 << 2175 << 375 << 12.0 << true << cyan;
    QTest::newRow("length M1") << "Command1"
                               << "M1"
                               << "" << 240 << 1080 << 5295 << 375 << 9.75 << true << yellow;
    QTest::newRow("length Command1") << "Command1"
                                     << "Command1"
                                     << "Перевод " << 240 << 4680 << 5295 << 495 << 9.75 << true << any;
    // Length Check1 at top 1560 is row 0 with dark blue text. Area Check1 and volume Check17 at
    // 2640 are row 3 with black text, matching the row colours in unitWindowLayout.
    QTest::newRow("length Check1") << "Command1"
                                   << "Check1"
                                   << "Верста" << 240 << 1560 << 2655 << 375 << 8.25 << true << darkBlue;
    QTest::newRow("length Check9") << "Command1"
                                   << "Check9"
                                   << "Фут foot (ft)" << 2880 << 1560 << 2655 << 375 << 8.25 << true << darkBlue;
    QTest::newRow("area M3") << "Command2"
                             << "M3"
                             << "" << 3360 << 720 << 2175 << 360 << 12.0 << true << cyan;
    QTest::newRow("area Check1") << "Command2"
                                 << "Check1"
                                 << "Десятина" << 240 << 2640 << 2655 << 375 << 8.25 << true << black;
    QTest::newRow("volume Check17") << "Command3"
                                    << "Check17"
                                    << "Литр (куб. дециметр)" << 2880 << 2640 << 2655 << 375 << 8.25 << true << black;
}

void TestUnitConverterWindow::controlPlacement()
{
    checkPlacement();
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestUnitConverterWindow)
#include "tst_unitconverterwindow.moc"
