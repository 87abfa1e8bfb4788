// The other-quantities window Form8: its six pairs of units, converted both ways.
#include "converterwindowtest.h"

class TestOtherQuantitiesWindow : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test runs, so numbers shown by the window use a decimal comma, as the
    // expected strings such as "4,19" and "0,238663484486873" do.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void otherQuantityRows_data();
    void otherQuantityRows();
    void otherQuantities_data();
    void otherQuantities();
    void controlPlacement_data();
    void controlPlacement();
};

// Each pair of the other-quantities window: its two unit captions and two arrow buttons
// on one line, the left-arrow button before the right-arrow one.
void TestOtherQuantitiesWindow::otherQuantityRows_data()
{
    // top is the twips row top that twipsGeometry gets for all four controls of a pair, so they
    // must share one line.
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("leftLabel");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<int>("leftLabelLeft");
    QTest::addColumn<int>("leftLabelWidth");
    QTest::addColumn<QString>("rightLabel");
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<QString>("leftArrow");
    QTest::addColumn<QString>("rightArrow");
    // opaque says whether both captions fill their background. Only the temperature row sets it
    // true.
    QTest::addColumn<bool>("opaque");

    // Each row's top is 480 below the previous one: 1800, 2280, 2760, 3240, 3720, 4200. In the
    // energy row, Label2 "Дж" starts at 1680 and is 375 wide, and Command1 and Command2 are its
    // arrows.
    QTest::newRow("energy") << 1800 << "Label2"
                            << "Дж" << 1680 << 375 << "Label3"
                            << "Кал"
                            << "Command1"
                            << "Command2" << false;
    QTest::newRow("power") << 2280 << "Label4"
                           << " Л. С." << 1440 << 735 << "Label5"
                           << "кВт"
                           << "Command3"
                           << "Command4" << false;
    QTest::newRow("speed") << 2760 << "Label6"
                           << "км/ч" << 1440 << 615 << "Label7"
                           << "м/с"
                           << "Command5"
                           << "Command6" << false;
    QTest::newRow("water") << 3240 << "Label8"
                           << "мм вод. ст." << 720 << 1455 << "Label9"
                           << "Па"
                           << "Command7"
                           << "Command8" << false;
    QTest::newRow("mercury") << 3720 << "Label10"
                             << "мм рт. ст." << 840 << 1335 << "Label11"
                             << "Па"
                             << "Command9"
                             << "Command10" << false;
    QTest::newRow("temperature") << 4200 << "Label12"
                                 << "Градусы F" << 720 << 1455 << "Label13"
                                 << "Градусы С"
                                 << "Command11"
                                 << "Command12" << true;
}

void TestOtherQuantitiesWindow::otherQuantityRows()
{
    QFETCH(int, top);
    QFETCH(QString, leftLabel);
    QFETCH(QString, leftText);
    QFETCH(int, leftLabelLeft);
    QFETCH(int, leftLabelWidth);
    QFETCH(QString, rightLabel);
    QFETCH(QString, rightText);
    QFETCH(QString, leftArrow);
    QFETCH(QString, rightArrow);
    QFETCH(bool, opaque);

    // A new main window is built for each row, so no state carries over from earlier rows.
    testing::ProgramWindow w;
    w.show();
    bool found = false;
    QRect lGeom, rGeom, toLeftGeom, toRightGeom;
    QRect lWant, toLeftWant, toRightWant;
    // The -1 sentinels keep the right-caption checks from passing if the callback never sets them.
    int rWantLeft = -1, rWantTop = -1;
    // These start as the opposite of the expected fill, so a callback that stops early makes the
    // fill checks fail rather than pass.
    bool lFilled = !opaque, rFilled = !opaque;
    QString lText, rText;
    // Command5 is paired with Form8 in the placement rows below. Readings are copied out and
    // compared only after the callback returns, because a failed check inside the lambda would
    // only leave the lambda.
    runInConverter(w, "Command5", [&](QWidget *dlg) {
        auto *l = dlg->findChild<QLabel *>(leftLabel);
        auto *r = dlg->findChild<QLabel *>(rightLabel);
        auto *toLeft = dlg->findChild<QPushButton *>(leftArrow);
        auto *toRight = dlg->findChild<QPushButton *>(rightArrow);
        // If any of the four controls is absent, found stays false and QVERIFY(found) reports it.
        if (!l || !r || !toLeft || !toRight)
            return;
        found = true;
        lText = l->text();
        rText = r->text();
        lGeom = l->geometry();
        rGeom = r->geometry();
        lFilled = l->autoFillBackground();
        rFilled = r->autoFillBackground();
        toLeftGeom = toLeft->geometry();
        toRightGeom = toRight->geometry();
        // Expected rectangles are built from the same dialog, so the checks hold at any screen
        // DPI. Each caption and arrow is 375 high, and both arrows are 735 wide, at left 2160 and
        // 2880.
        lWant = twipsGeometry(*dlg, leftLabelLeft, top, leftLabelWidth, 375);
        toLeftWant = twipsGeometry(*dlg, 2160, top, 735, 375);
        toRightWant = twipsGeometry(*dlg, 2880, top, 735, 375);
        // Only the right caption's top-left corner is checked, so a width and height of 0 are
        // enough.
        const QRect rWant = twipsGeometry(*dlg, 3720, top, 0, 0);
        rWantLeft = rWant.x();
        rWantTop = rWant.y();
    });
    QVERIFY(found);
    QCOMPARE(lText, leftText);
    QCOMPARE(rText, rightText);
    // The left caption's height is not compared, only its corner and width.
    QCOMPARE(lGeom.topLeft(), lWant.topLeft());
    QCOMPARE(lGeom.width(), lWant.width());
    QCOMPARE(rGeom.x(), rWantLeft);
    QCOMPARE(rGeom.y(), rWantTop);
    QCOMPARE(toLeftGeom, toLeftWant);
    QCOMPARE(toRightGeom, toRightWant);
    // Only the temperature captions sit on a filled dark-blue background.
    QCOMPARE(lFilled, opaque);
    QCOMPARE(rFilled, opaque);
}

void TestOtherQuantitiesWindow::otherQuantities_data()
{
    // button is the arrow clicked and typed goes into the amount field. m1 is the expected result,
    // m2 the unit converted from, m3 the unit converted to, and fieldAfter what the field holds
    // afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("кал в дж") << "Command1"
                              << "1"
                              << "4,19"
                              << "Кал"
                              << "Дж"
                              << "1";
    QTest::newRow("дж в кал") << "Command2"
                              << "1"
                              << "0,238663484486873"
                              << "Дж"
                              << "Кал"
                              << "1";
    QTest::newRow("квт в лс") << "Command3"
                              << "1"
                              << "1,35962115516133"
                              << "кВт"
                              << " Л. С."
                              << "1";
    QTest::newRow("лс в квт") << "Command4"
                              << "1"
                              << "0,735499"
                              << " Л. С."
                              << "кВт"
                              << "1";
    // 10 m/s gives 36 km/h, but 36 km/h gives 10,008 m/s rather than 10. The two directions are
    // not exact inverses.
    QTest::newRow("м/с в км/ч") << "Command5"
                                << "10"
                                << "36"
                                << "м/с"
                                << "км/ч"
                                << "10";
    QTest::newRow("км/ч в м/с") << "Command6"
                                << "36"
                                << "10,008"
                                << "км/ч"
                                << "м/с"
                                << "36";
    // A full stop is read as a decimal point. "9.807" Pa gives exactly 1 mm of water, and the
    // field keeps "9.807" as typed.
    QTest::newRow("па в мм вод") << "Command7"
                                 << "9.807"
                                 << "1"
                                 << "Па"
                                 << "мм вод. ст."
                                 << "9.807";
    // A typed 0 is treated as 1: the result is 9,807 Pa and the field is rewritten to "1". The
    // empty field in the next row is handled the same way.
    QTest::newRow("0 мм вод") << "Command8"
                              << "0"
                              << "9,807"
                              << "мм вод. ст."
                              << "Па"
                              << "1";
    QTest::newRow("па в мм рт") << "Command9"
                                << ""
                                << "0,00750063755419211"
                                << "Па"
                                << "мм рт. ст."
                                << "1";
    QTest::newRow("760 мм рт") << "Command10"
                               << "760"
                               << "101324,72"
                               << "мм рт. ст."
                               << "Па"
                               << "760";
    // Temperature rows check the offset as well as the scale: 100 °C gives 212 °F. Unlike the
    // empty pressure row, an empty field here gives 32 and stays empty.
    QTest::newRow("100C") << "Command11"
                          << "100"
                          << "212"
                          << "Градусы С"
                          << "Градусы F"
                          << "100";
    QTest::newRow("empty C") << "Command11"
                             << ""
                             << "32"
                             << "Градусы С"
                             << "Градусы F"
                             << "";
    QTest::newRow("212F") << "Command12"
                          << "212"
                          << "100"
                          << "Градусы F"
                          << "Градусы С"
                          << "212";
    // -40 is the one value equal on both scales, so it must come back unchanged.
    QTest::newRow("-40F") << "Command12"
                          << "-40"
                          << "-40"
                          << "Градусы F"
                          << "Градусы С"
                          << "-40";
    // 0 °F shows -17,7777777777778, with fifteen significant digits kept.
    QTest::newRow("0F") << "Command12"
                        << "0"
                        << "-17,7777777777778"
                        << "Градусы F"
                        << "Градусы С"
                        << "0";
    // A fraction after a comma or a full stop, a result typed back included.
    for (const char *typed : {"1,5", "1.5"})
        QTest::addRow("лс в квт %s", typed) << "Command4" << typed << "1,1032485"
                                            << " Л. С."
                                            << "кВт" << typed;
    // (-0.4 − 32) × 5/9 = -18, whether the fraction is written with a comma or a full stop.
    for (const char *typed : {"-0,4", "-0.4"})
        QTest::addRow("F в C %s", typed) << "Command12" << typed << "-18"
                                         << "Градусы F"
                                         << "Градусы С" << typed;
    // 101324,72 Pa, the result of the 760 mmHg row, converts back to exactly 760.
    QTest::newRow("result typed back") << "Command9"
                                       << "101324,72"
                                       << "760"
                                       << "Па"
                                       << "мм рт. ст."
                                       << "101324,72";
}

void TestOtherQuantitiesWindow::otherQuantities()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(QString, m3);
    QFETCH(QString, fieldAfter);

    testing::ProgramWindow w;
    w.show();
    QStringList shown;
    QStringList before;
    // The four texts are read before anything is typed, to show that the window opens with them
    // empty.
    runInConverter(w, "Command5", [&](QWidget *dlg) {
        before = {labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3"), amountField(dlg)->text()};
        auto *b = dlg->findChild<QPushButton *>(button);
        QVERIFY(b);
        // The arrow buttons carry no caption text.
        QVERIFY(b->text().isEmpty());
        amountField(dlg)->setText(typed);
        // The texts are read straight after the click with no waiting, so the conversion must be
        // finished by the time the click returns.
        QTest::mouseClick(b, Qt::LeftButton);
        shown = {labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3"), amountField(dlg)->text()};
    });
    // Before any click, M1, M2, M3 and the amount field are all empty.
    QCOMPARE(before, QStringList(4, QString()));
    QCOMPARE(shown, (QStringList{m1, m2, m3, fieldAfter}));
}

// Size, place, caption, font and text colour of the controls the user reads and types
// into.
void TestOtherQuantitiesWindow::controlPlacement_data()
{
    // Each row names the main-window button, the control, its caption, then left, top, width and
    // height, a font size, a flag and a text colour.
    addPlacementColumns();
    // An invalid default QColor is given for the window and image rows.
    const QColor any;
    const QColor inputBlue(0, 0, 192), cyan(0, 255, 255), yellow(255, 255, 0);

    // The window row itself has -1 for left and top, a null caption and a 0.0 font size, with a
    // size of 5790 by 4815.
    QTest::newRow("other") << "Command5"
                           << "Form8" << QString() << -1 << -1 << 5790 << 4815 << 0.0 << false << any;
    QTest::newRow("other T1") << "Command5"
                              << "T1"
                              << "" << 240 << 240 << 5295 << 375 << 12.0 << false << inputBlue;
    QTest::newRow("other M2") << "Command5"
                              << "M2"
                              << "" << 240 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("other Image1") << "Command5"
                                  << "Image1"
                                  << "" << 2520 << 720 << 705 << 375 << 0.0 << false << any;
    QTest::newRow("other M3") << "Command5"
                              << "M3"
                              << "" << 3360 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("other M1") << "Command5"
                              << "M1"
                              << "" << 240 << 1200 << 5295 << 375 << 9.75 << true << yellow;
}

void TestOtherQuantitiesWindow::controlPlacement()
{
    checkPlacement();
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestOtherQuantitiesWindow)
#include "tst_otherquantitieswindow.moc"
