// The clothing-size window Form2, reached through the main window's button Command3.
#include "converterwindowtest.h"

// Drives the clothing-size window Form2 through a real program window. Each test types a size into
// the main window, presses Command3, acts on the modal window inside a whenModalOpens callback,
// and then reads the three answer lines back. The callback is registered before the click and
// closes the window on every path, so the click returns even when a check fails.
class TestClothingSizeWindow : public QObject
{
    Q_OBJECT

private slots:
    // The expected US sizes such as 15,5 are written with this locale's decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void clothingSizes_data();
    void clothingSizes();
    void clothingSizeRejected_data();
    void clothingSizeRejected();
    void clothingWindowStartsWithFirstKind();
    void clothingWindowClosedWritesNothing();
    void controlPlacement_data();
    void controlPlacement();
};

// Each row gives the typed size, the radio button for the kind of garment, and the three lines
// expected on the main window afterwards. Lines are compared as whole texts, so a missing value
// shows as nothing after the country name, and the international-size suffix appears only in some
// rows.
void TestClothingSizeWindow::clothingSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");

    QTest::newRow("48 outer") << "48"
                              << "Option1"
                              << "Европа 48"
                              << "США 38"
                              << "Великобритания 38; Международные размеры M 46-48, L 48-50";
    QTest::newRow("40 shirt") << "40"
                              << "Option2"
                              << "Европа 40"
                              << "США 15,5"
                              << "Великобритания 16";
    QTest::newRow("36 shirt") << "36"
                              << "Option2"
                              << "Европа 36"
                              << "США 13,5"
                              << "Великобритания 14";
    QTest::newRow("38 shirt") << "38"
                              << "Option2"
                              << "Европа 38"
                              << "США 14,5"
                              << "Великобритания 14";
    // 54 is accepted as a shirt size although the US line ends empty and the UK line reads 0.
    QTest::newRow("54 shirt") << "54"
                              << "Option2"
                              << "Европа 54"
                              << "США "
                              << "Великобритания 0; Международные размеры XL 52-54, XXL 54-56";
    QTest::newRow("42 men shoes") << "42"
                                  << "Option4"
                                  << "Европа 43"
                                  << "США 10"
                                  << "Великобритания 9";
    QTest::newRow("44 dress") << "44"
                              << "Option5"
                              << "Европа 38"
                              << "США 12"
                              << "Великобритания 12; Международные размеры S 42-44, M 44-46";
    QTest::newRow("33 blouse") << "33"
                               << "Option6"
                               << "Европа 27"
                               << "США -1"
                               << "Великобритания 21";
    QTest::newRow("37 women shoes") << "37"
                                    << "Option7"
                                    << "Европа 39"
                                    << "США 7,5"
                                    << "Великобритания 6";
    // The expected values fit rounding halves to the even neighbour. 44.5 gives 44 here, while
    // 55.5 gives 56 and is rejected in clothingSizeRejected_data.
    QTest::newRow("44.5 reads 44") << "44.5"
                                   << "Option1"
                                   << "Европа 44"
                                   << "США 34"
                                   << "Великобритания 34; Международные размеры S 44-46";
    QTest::newRow("55.4 reads 55") << "55.4"
                                   << "Option1"
                                   << "Европа 55"
                                   << "США 45"
                                   << "Великобритания 45; Международные размеры XXL 54-56";
}

void TestClothingSizeWindow::clothingSizes()
{
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(QString, m3);

    testing::ProgramWindow w;
    w.show();
    MessageCatcher catcher;
    w.setInputText(typed);
    QString name, caption;
    bool stillOpen = true;
    whenModalOpens([&](QWidget *dlg) {
        name = dlg->objectName();
        caption = dlg->windowTitle();
        auto *opt = dlg->findChild<QRadioButton *>(option);
        auto *ok = dlg->findChild<QPushButton *>("Command1");
        // If a control is missing, the window is closed at once so the click returns and the
        // comparisons below report the failure.
        if (!opt || !ok) {
            dlg->close();
            return;
        }
        QTest::mouseClick(opt, Qt::LeftButton);
        // The guarded pointer becomes null if the window is deleted on closing, so the visibility
        // check after OK cannot touch a destroyed widget.
        QPointer<QWidget> guard(dlg);
        QTest::mouseClick(ok, Qt::LeftButton);
        stillOpen = guard && guard->isVisible();
        if (stillOpen)
            dlg->close();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);
    QCOMPARE(name, QString("Form2"));
    QCOMPARE(caption, QString("Размеры"));
    // OK must close the window by itself; stillOpen is true only when the callback had to close
    // it.
    QVERIFY(!stillOpen);
    QCOMPARE(w.line(1), m1);
    QCOMPARE(w.line(2), m2);
    QCOMPARE(w.line(3), m3);
    // The typed size must be left unchanged in the input field.
    QCOMPARE(w.inputText(), typed);
    // An accepted size must produce no message box at all.
    QCOMPARE(catcher.messages, QStringList());
}

// Empty input gets its own prompt. Every other rejected text gets the same invalid-size message:
// sizes below 33 or above 55, blanks, letters, and 1e20.
void TestClothingSizeWindow::clothingSizeRejected_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString invalid = "Неверно введен размер";
    QTest::newRow("empty") << ""
                           << "Введите значение размера";
    QTest::newRow("32") << "32" << invalid;
    QTest::newRow("56") << "56" << invalid;
    QTest::newRow("55.5 rounds to 56") << "55.5" << invalid;
    // Blank input is not treated as empty: it gets the invalid-size message, not the prompt.
    QTest::newRow("blanks") << "   " << invalid;
    QTest::newRow("letters") << "XL" << invalid;
    QTest::newRow("huge") << "1e20" << invalid;
}

// A rejected size must show exactly one message, must not open the window, and must not touch the
// answer lines. The lines are filled with marker text first, so any write would show.
void TestClothingSizeWindow::clothingSizeRejected()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    testing::ProgramWindow w;
    w.show();
    MessageCatcher catcher;
    w.setInputText(typed);
    for (int n = 1; n <= 3; ++n)
        w.setLine(n, QStringLiteral("прежний ответ %1").arg(n));

    // Should the window open anyway, close it rather than wait for ever.
    bool opened = false;
    // If Form2 opened anyway, the click would block in its modal loop. The single-shot timer fires
    // inside that loop after 500 ms, records the opening and closes the window, so the test fails
    // instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            opened = true;
            m->close();
        }
    });
    guard.start(500);
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);

    QVERIFY(!opened);
    QCOMPARE(catcher.messages, QStringList{message});
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(w.line(n), QStringLiteral("прежний ответ %1").arg(n));
    QCOMPARE(w.inputText(), typed);
}

// Shows that Form2 opens with the first kind checked and focused each time, whatever kind was
// chosen when it was last closed.
void TestClothingSizeWindow::clothingWindowStartsWithFirstKind()
{
    testing::ProgramWindow w;
    w.show();
    w.setInputText("52");
    // First opening: choose shoes, then leave through the close box.
    whenModalOpens([&](QWidget *dlg) {
        // Choosing Option7 and leaving without OK sets up the state that the second opening must
        // not keep.
        dlg->findChild<QRadioButton *>("Option7")->click();
        dlg->close();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);

    bool firstChecked = false, firstFocused = false;
    QStringList tabChain;
    whenModalOpens([&](QWidget *dlg) {
        auto *option1 = dlg->findChild<QRadioButton *>("Option1");
        firstChecked = option1->isChecked();
        // QTRY_VERIFY waits until focus arrives after the window is shown. The plain copy
        // afterwards carries the result out to the checks after the click.
        QTRY_VERIFY(option1->hasFocus());
        firstFocused = option1->hasFocus();
        // Qt takes the unchecked options of a group out of tabbing but keeps their order.
        for (QWidget *f = option1; f && tabChain.size() < 7; f = f->nextInFocusChain())
            if (f->focusPolicy() != Qt::NoFocus)
                tabChain << f->objectName();
        // OK is pressed with no option clicked, so the typed 52 is converted under whichever kind
        // the window starts with.
        dlg->findChild<QPushButton *>("Command1")->click();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);
    QVERIFY(firstChecked);
    QVERIFY(firstFocused);
    // At most seven focusable widgets are collected, starting at Option1. The chain runs through
    // the six options in order, none named Option3, and ends at OK.
    QCOMPARE(tabChain, (QStringList{"Option1", "Option2", "Option4", "Option5", "Option6", "Option7", "Command1"}));
    // Pressed at once, OK converts as outerwear.
    QCOMPARE(w.line(1), QString("Европа 52"));
    QCOMPARE(w.line(2), QString("США 42"));
    QCOMPARE(w.line(3), QString("Великобритания 42; Международные размеры XL 52-54"));
}

// Closing Form2 through its close box, even after choosing a kind, must leave the three answer
// lines exactly as they were set.
void TestClothingSizeWindow::clothingWindowClosedWritesNothing()
{
    testing::ProgramWindow w;
    w.show();
    w.setInputText("44");
    w.setLine(1, "один");
    w.setLine(2, "два");
    w.setLine(3, "три");
    whenModalOpens([&](QWidget *dlg) {
        dlg->findChild<QRadioButton *>("Option5")->click();
        dlg->close();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);
    QCOMPARE(w.line(1), QString("один"));
    QCOMPARE(w.line(2), QString("два"));
    QCOMPARE(w.line(3), QString("три"));
}

// Size, place, caption, font and text colour of the controls the user reads and types
// into.
void TestClothingSizeWindow::controlPlacement_data()
{
    // Places and sizes are in twips. -1 leaves that edge or extent unchecked, and a font size of
    // 0.0 with an invalid colour skips the font and colour checks, as in the row for the window
    // itself.
    addPlacementColumns();
    const QColor any;
    const QColor yellow(255, 255, 0);

    // For the window itself only the size, 4935 by 3600 twips, is checked, not its position.
    QTest::newRow("sizes") << "Form2"
                           << "Form2" << QString() << -1 << -1 << 4935 << 3600 << 0.0 << false << any;
    // The trailing line break is part of Label1's expected caption.
    QTest::newRow("sizes Label1") << "Form2"
                                  << "Label1"
                                  << "МУЖСКАЯ ОДЕЖДА\n"
                                  << 240 << 240 << -1 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option1") << "Form2"
                                   << "Option1"
                                   << "Верхняя одежда, пиждаки, брюки и костюмы" << 240 << 600 << 4455 << -1 << 8.25
                                   << true << yellow;
    QTest::newRow("sizes Option2") << "Form2"
                                   << "Option2"
                                   << "Рубашки" << 240 << 840 << -1 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option4") << "Form2"
                                   << "Option4"
                                   << "Обувь" << 240 << 1080 << -1 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Label2") << "Form2"
                                  << "Label2"
                                  << "ЖЕНСКАЯ ОДЕЖДА" << 240 << 1680 << -1 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option5") << "Form2"
                                   << "Option5"
                                   << "Платья, пальто, юбки, брюки, костюмы" << 240 << 2040 << 4455 << -1 << 8.25
                                   << true << yellow;
    QTest::newRow("sizes Option6") << "Form2"
                                   << "Option6"
                                   << "Блузки, свитера " << 240 << 2280 << -1 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option7") << "Form2"
                                   << "Option7"
                                   << "Обувь" << 240 << 2520 << -1 << -1 << 8.25 << true << yellow;
    // OK is the only row here with both width and height fixed and a 9.75-point font, and its text
    // colour is left unchecked.
    QTest::newRow("sizes Command1") << "Form2"
                                    << "Command1"
                                    << "OK" << 240 << 3000 << 4455 << 375 << 9.75 << true << any;
}

void TestClothingSizeWindow::controlPlacement()
{
    // Runs the shared placement check on the current row of the table above.
    checkPlacement();
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestClothingSizeWindow)
#include "tst_clothingsizewindow.moc"
