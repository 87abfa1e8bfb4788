// The converter chooser Form3: the menu item kv opens it, each button hands over to its converter.
#include "converterwindowtest.h"

class TestChooserWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void chooserHandsOverToEachConverter_data();
    void chooserHandsOverToEachConverter();
    void controlPlacement_data();
    void controlPlacement();
};

void TestChooserWindow::chooserHandsOverToEachConverter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("buttonCaption");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    // Two of the chooser's captions end in a line break, which lifts them in their button.
    QTest::newRow("length") << "Command1"
                            << "Линейные меры - Linear Measure " << 360 << "Form4"
                            << "Линейные меры - Linear Measure ";
    QTest::newRow("area") << "Command2"
                          << "Меры площади - Square Measure\n"
                          << 1080 << "Form5"
                          << "Меры площади - Square Measure";
    QTest::newRow("volume") << "Command3"
                            << "Меры объема - Cubic Measure" << 1800 << "Form6"
                            << "Меры объема - Cubic Measure";
    QTest::newRow("weight") << "Command4"
                            << "Меры веса - Weight Measure\n"
                            << 2520 << "Form7"
                            << "Меры веса - Weight Measure";
    QTest::newRow("other") << "Command5"
                           << "Другие" << 3240 << "Form8"
                           << "Другие";
}

void TestChooserWindow::chooserHandsOverToEachConverter()
{
    QFETCH(QString, button);
    QFETCH(QString, buttonCaption);
    QFETCH(int, buttonTop);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    testing::ProgramWindow w;
    w.show();
    const Opened seen = runInConverter(w, button, [](QWidget *) {});
    QCOMPARE(seen.chooserName, QString("Form3"));
    QCOMPARE(seen.chooserCaption, QString("Конвектор величин"));
    QCOMPARE(seen.chooserButtonText, buttonCaption);
    QCOMPARE(seen.chooserButtonGeometry, twipsGeometry(w, 360, buttonTop, 3975, 495));
    QCOMPARE(seen.chooserButtonFont.pointSizeF(), 9.75);
    QVERIFY(seen.chooserButtonFont.bold());
    QCOMPARE(seen.windowName, window);
    QCOMPARE(seen.windowCaption, caption);
    QVERIFY(!seen.chooserStillShown);
    QVERIFY(seen.windowOwnedByMain);
    // Closing the converter returns straight to the main window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!anyVisible(window));
}

// Size, place, caption, font and text colour of the controls the user reads and types
// into.
void TestChooserWindow::controlPlacement_data()
{
    addPlacementColumns();
    const QColor any;

    QTest::newRow("chooser") << "Form3"
                             << "Form3" << QString() << -1 << -1 << 4680 << 4110 << 0.0 << false << any;
}

void TestChooserWindow::controlPlacement()
{
    checkPlacement();
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestChooserWindow)
#include "tst_chooserwindow.moc"
