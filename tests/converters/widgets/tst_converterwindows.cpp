// The converters as the user reaches them: menu kv -> chooser -> converter window,
// and the clothing sizes through the main window's button.

#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tarvel;
using tarvel::testing::MessageCatcher;
using tarvel::testing::whenModalOpens;

namespace {

struct Opened
{
    QString chooserName;
    QString chooserCaption;
    QString windowName;
    QString windowCaption;
    bool chooserStillShown = true;
    bool windowOwnedByMain = false;
};

bool anyVisible(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible())
            return true;
    return false;
}

// Opens the chooser from the menu, presses one of its buttons and runs body inside the
// window that takes the chooser's place. Every window opened here is closed again,
// whatever body found, so a failed check cannot leave the test waiting.
Opened runInConverter(MainWindow &w, const QString &chooserButton, const std::function<void(QWidget *)> &body)
{
    Opened seen;
    whenModalOpens([&](QWidget *chooser) {
        seen.chooserName = chooser->objectName();
        seen.chooserCaption = chooser->windowTitle();
        auto *button = chooser->findChild<QPushButton *>(chooserButton);
        if (!button) {
            chooser->close();
            return;
        }
        whenModalOpens([&](QWidget *window) {
            seen.windowName = window->objectName();
            seen.windowCaption = window->windowTitle();
            seen.chooserStillShown = anyVisible(QStringLiteral("Form3"));
            seen.windowOwnedByMain = window->parentWidget() == &w;
            body(window);
            window->close();
        });
        button->click();
    });
    w.menuAction(QStringLiteral("kv"))->trigger();
    return seen;
}

QCheckBox *unitBox(QWidget *window, const QString &caption)
{
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        if (box->text() == caption)
            return box;
    return nullptr;
}

QString labelText(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

QLineEdit *amountField(QWidget *window)
{
    return window->findChild<QLineEdit *>(QStringLiteral("T1"));
}

void pressConvert(QWidget *window)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

int enabledBoxes(QWidget *window)
{
    int n = 0;
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        n += box->isEnabled() ? 1 : 0;
    return n;
}

} // namespace

class TestConverterWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void chooserHandsOverToEachConverter_data();
    void chooserHandsOverToEachConverter();
    void unitConversion_data();
    void unitConversion();
    void unitWindowLayout_data();
    void unitWindowLayout();
    void otherBoxesGreyOutAndComeBack();
    void newFirstUnitAfterUntickingTheFirst();
    void strayTickWhileTwoAreChosen();
    void convertNeedsTwoUnits();
    void reopeningStartsFresh();

    void otherQuantities_data();
    void otherQuantities();

    void clothingSizes_data();
    void clothingSizes();
    void clothingSizeRejected_data();
    void clothingSizeRejected();
    void clothingWindowStartsWithFirstKind();
    void clothingWindowClosedWritesNothing();
};

void TestConverterWindows::chooserHandsOverToEachConverter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    QTest::newRow("length") << "Command1" << "Form4" << "Линейные меры - Linear Measure ";
    QTest::newRow("area") << "Command2" << "Form5" << "Меры площади - Square Measure";
    QTest::newRow("volume") << "Command3" << "Form6" << "Меры объема - Cubic Measure";
    QTest::newRow("weight") << "Command4" << "Form7" << "Меры веса - Weight Measure";
    QTest::newRow("other") << "Command5" << "Form8" << "Другие";
}

void TestConverterWindows::chooserHandsOverToEachConverter()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    MainWindow w;
    w.show();
    const Opened seen = runInConverter(w, button, [](QWidget *) {});
    QCOMPARE(seen.chooserName, QString("Form3"));
    QCOMPARE(seen.chooserCaption, QString("Конвектор величин"));
    QCOMPARE(seen.windowName, window);
    QCOMPARE(seen.windowCaption, caption);
    QVERIFY(!seen.chooserStillShown);
    QVERIFY(seen.windowOwnedByMain);
    // Closing the converter returns straight to the main window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!anyVisible(window));
}

void TestConverterWindows::unitConversion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("2 версты в сажени") << "Command1" << "Верста" << "Сажень" << "2" << "1000" << "2";
    QTest::newRow("мм в версты") << "Command1" << "Миллиметр" << "Верста" << "1" << "9,37382827146607E-07" << "1";
    QTest::newRow("миля в км") << "Command1" << "Миля mile (ml)" << "Километр" << "1" << "1,609" << "1";
    QTest::newRow("empty reads one") << "Command1" << "Километр" << "Миля mile (ml)" << ""
                                     << "0,621504039776259" << "1";
    QTest::newRow("letters read one") << "Command1" << "Фут foot (ft)" << "Дюйм inch (in)" << "abc" << "12" << "1";
    QTest::newRow("0.0 reads one") << "Command1" << "Сажень" << "Аршин" << "0.0" << "3" << "1";
    QTest::newRow("comma ends number") << "Command1" << "Фут foot (ft)" << "Дюйм inch (in)" << "1,5" << "12" << "1,5";
    QTest::newRow("decimal point") << "Command1" << "Фут foot (ft)" << "Дюйм inch (in)" << "1.5" << "18" << "1.5";
    QTest::newRow("negative") << "Command1" << "Метр" << "Сантиметр" << "-3" << "-300" << "-3";
    QTest::newRow("beyond double") << "Command1" << "Верста" << "Миллиметр" << "1e308" << "Переполнение" << "1e308";
    QTest::newRow("тауншип") << "Command2" << "Тауншип township" << "Кв. миля square mile (ml2)" << "1" << "36" << "1";
    QTest::newRow("руд в акры") << "Command2" << "Руд" << "Акр" << "1" << "0,250061774153694" << "1";
    QTest::newRow("десятина") << "Command2" << "Десятина" << "Гектар" << "1" << "1,09254" << "1";
    QTest::newRow("галлон") << "Command3" << "Галлон жид. (США) и стар. (Великобр.) gallons"
                            << "Кварта жид. (США) quarts" << "1" << "3,99936601859679" << "1";
    QTest::newRow("куб см") << "Command3" << "Куб. сантиметр (мл)" << "Литр (куб. дециметр)" << "1" << "0,001" << "1";
    QTest::newRow("золотник") << "Command4" << "Золотник" << "Доля" << "1" << "97,7272727272727" << "1";
    QTest::newRow("пуд") << "Command4" << "Пуд" << "Килограмм" << "1" << "16,38" << "1";
}

void TestConverterWindows::unitConversion()
{
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, fieldAfter);

    MainWindow w;
    w.show();
    MessageCatcher catcher;
    QString shownFrom, shownTo, shownResult, shownField;
    runInConverter(w, button, [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, from);
        QCheckBox *b = unitBox(dlg, to);
        QVERIFY(a && b);
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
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

void TestConverterWindows::unitWindowLayout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<int>("buttonTopTwips");

    QTest::newRow("length") << "Command1" << 15 << 5460 << 4680;
    QTest::newRow("area") << "Command2" << 13 << 5070 << 4320;
    QTest::newRow("volume") << "Command3" << 19 << 6165 << 5400;
    QTest::newRow("weight") << "Command4" << 16 << 5415 << 4680;
}

// Boxes Check1..CheckN, rows coloured by their place, the button under the last row.
void TestConverterWindows::unitWindowLayout()
{
    QFETCH(QString, button);
    QFETCH(int, boxes);
    QFETCH(int, heightTwips);
    QFETCH(int, buttonTopTwips);

    MainWindow w;
    w.show();
    runInConverter(w, button, [&](QWidget *dlg) {
        const double px = dlg->logicalDpiX() / 1440.0;
        QCOMPARE(dlg->width(), qRound(5790 * px));
        QCOMPARE(dlg->height(), qRound(heightTwips * px));
        QCOMPARE(dlg->findChildren<QCheckBox *>().size(), boxes);
        auto *convert = dlg->findChild<QPushButton *>("Command1");
        QVERIFY(convert);
        QCOMPARE(convert->text(), QString("Перевод "));
        QCOMPARE(convert->y(), qRound(buttonTopTwips * px));
        for (int n = 1; n <= boxes; ++n) {
            auto *box = dlg->findChild<QCheckBox *>(QStringLiteral("Check%1").arg(n));
            QVERIFY2(box, qPrintable(QString::number(n)));
            QVERIFY(!box->isChecked());
            QVERIFY(box->geometry().bottom() < convert->y());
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
        QVERIFY(dlg->findChild<QTimer *>("Timer1"));
        QCOMPARE(dlg->findChild<QTimer *>("Timer1")->interval(), 50);
        QVERIFY(dlg->findChild<QLabel *>("Image1"));
        QCOMPARE(labelText(dlg, "Label1"), QString(">>>"));
    });
}

void TestConverterWindows::otherBoxesGreyOutAndComeBack()
{
    MainWindow w;
    w.show();
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, "Аршин");
        QCheckBox *b = unitBox(dlg, "Метр");
        QTest::mouseClick(a, Qt::LeftButton);
        QTRY_COMPARE(labelText(dlg, "M2"), QString("Аршин"));
        QCOMPARE(enabledBoxes(dlg), 15);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 2);
        QVERIFY(a->isEnabled() && b->isEnabled());
        QCOMPARE(labelText(dlg, "M3"), QString("Метр"));
        // A greyed-out box cannot be ticked.
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QVERIFY(!unitBox(dlg, "Верста")->isChecked());
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 15);
        QCOMPARE(labelText(dlg, "M3"), QString());
        QCOMPARE(labelText(dlg, "M2"), QString("Аршин"));
    });
}

void TestConverterWindows::newFirstUnitAfterUntickingTheFirst()
{
    MainWindow w;
    w.show();
    QString result;
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Сажень"), Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 2);
        QTest::mouseClick(unitBox(dlg, "Верста"), Qt::LeftButton);
        QTRY_COMPARE(enabledBoxes(dlg), 15);
        QCOMPARE(labelText(dlg, "M2"), QString());
        QCOMPARE(labelText(dlg, "M3"), QString("Сажень"));
        // The space bar ticks a box as a click does.
        QCheckBox *arshin = unitBox(dlg, "Аршин");
        arshin->setFocus();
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

void TestConverterWindows::strayTickWhileTwoAreChosen()
{
    MainWindow w;
    w.show();
    runInConverter(w, "Command1", [&](QWidget *dlg) {
        QCheckBox *a = unitBox(dlg, "Фут foot (ft)");
        QCheckBox *b = unitBox(dlg, "Дюйм inch (in)");
        QCheckBox *stray = unitBox(dlg, "Ярд yard (yd)");
        // All three in one go, before the refresh has had a chance to grey anything out.
        a->click();
        b->click();
        stray->click();
        QVERIFY(stray->isChecked());
        QTRY_COMPARE(labelText(dlg, "M3"), QString("Дюйм inch (in)"));
        QCOMPARE(labelText(dlg, "M2"), QString("Фут foot (ft)"));
        QTRY_COMPARE(enabledBoxes(dlg), 3); // the stray box stays usable because it is ticked
        QVERIFY(stray->isEnabled());

        // Unticking the stray box clears the second unit; its box stays ticked.
        stray->click();
        QTRY_COMPARE(labelText(dlg, "M3"), QString());
        QVERIFY(b->isChecked());
        QCOMPARE(enabledBoxes(dlg), 15);

        QTest::mouseClick(unitBox(dlg, "Метр"), Qt::LeftButton);
        QTRY_COMPARE(labelText(dlg, "M3"), QString("Метр"));
        amountField(dlg)->setText("10");
        pressConvert(dlg);
        QCOMPARE(labelText(dlg, "M1"), QString("3,048"));
    });
}

void TestConverterWindows::convertNeedsTwoUnits()
{
    MainWindow w;
    w.show();
    MessageCatcher catcher;
    QStringList afterFirst, afterSecond;
    runInConverter(w, "Command4", [&](QWidget *dlg) {
        pressConvert(dlg);
        afterFirst = catcher.messages;
        QCOMPARE(labelText(dlg, "M1"), QString());
        QCOMPARE(amountField(dlg)->text(), QString()); // not replaced by "1" either

        QTest::mouseClick(unitBox(dlg, "Берковец"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Пуд"), Qt::LeftButton);
        amountField(dlg)->setText("2");
        pressConvert(dlg);
        QCOMPARE(labelText(dlg, "M1"), QString("20"));

        QTest::mouseClick(unitBox(dlg, "Пуд"), Qt::LeftButton);
        amountField(dlg)->setText("abc");
        pressConvert(dlg);
        afterSecond = catcher.messages;
        QCOMPARE(labelText(dlg, "M1"), QString("20"));
        QCOMPARE(amountField(dlg)->text(), QString("abc"));
        QVERIFY(unitBox(dlg, "Берковец")->isChecked());
    });
    QCOMPARE(afterFirst, QStringList{"Нужно выбрать две единицы измерения"});
    QCOMPARE(afterSecond, QStringList(2, "Нужно выбрать две единицы измерения"));
}

void TestConverterWindows::reopeningStartsFresh()
{
    MainWindow w;
    w.show();
    runInConverter(w, "Command3", [&](QWidget *dlg) {
        QTest::mouseClick(unitBox(dlg, "Штоф"), Qt::LeftButton);
        QTest::mouseClick(unitBox(dlg, "Чарка"), Qt::LeftButton);
        amountField(dlg)->setText("1");
        pressConvert(dlg);
        QCOMPARE(labelText(dlg, "M1"), QString("10"));
    });
    int ticked = -1;
    QStringList texts;
    int enabled = 0;
    MessageCatcher catcher;
    runInConverter(w, "Command3", [&](QWidget *dlg) {
        ticked = 0;
        for (QCheckBox *box : dlg->findChildren<QCheckBox *>())
            ticked += box->isChecked() ? 1 : 0;
        // Let the refresh run: a leftover selection would show up in the unit names.
        QTest::qWait(120);
        texts = {amountField(dlg)->text(), labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3")};
        enabled = enabledBoxes(dlg);
        pressConvert(dlg);
    });
    QCOMPARE(ticked, 0);
    QCOMPARE(texts, QStringList(4, QString()));
    QCOMPARE(enabled, 19);
    QCOMPARE(catcher.messages, QStringList{"Нужно выбрать две единицы измерения"});
}

void TestConverterWindows::otherQuantities_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");
    QTest::addColumn<QString>("fieldAfter");

    QTest::newRow("кал в дж") << "Command1" << "1" << "4,19" << "Кал" << "Дж" << "1";
    QTest::newRow("дж в кал") << "Command2" << "1" << "0,238663484486873" << "Дж" << "Кал" << "1";
    QTest::newRow("квт в лс") << "Command3" << "1" << "1,35962115516133" << "кВт" << " Л. С." << "1";
    QTest::newRow("лс в квт") << "Command4" << "1" << "0,735499" << " Л. С." << "кВт" << "1";
    QTest::newRow("м/с в км/ч") << "Command5" << "10" << "36" << "м/с" << "км/ч" << "10";
    QTest::newRow("км/ч в м/с") << "Command6" << "36" << "10,008" << "км/ч" << "м/с" << "36";
    QTest::newRow("па в мм вод") << "Command7" << "9.807" << "1" << "Па" << "мм вод. ст." << "9.807";
    QTest::newRow("0 мм вод") << "Command8" << "0" << "9,807" << "мм вод. ст." << "Па" << "1";
    QTest::newRow("па в мм рт") << "Command9" << "" << "0,00750063755419211" << "Па" << "мм рт. ст." << "1";
    QTest::newRow("760 мм рт") << "Command10" << "760" << "101324,72" << "мм рт. ст." << "Па" << "760";
    QTest::newRow("100C") << "Command11" << "100" << "212" << "Градусы С" << "Градусы F" << "100";
    QTest::newRow("empty C") << "Command11" << "" << "32" << "Градусы С" << "Градусы F" << "";
    QTest::newRow("212F") << "Command12" << "212" << "100" << "Градусы F" << "Градусы С" << "212";
    QTest::newRow("-40F") << "Command12" << "-40" << "-40" << "Градусы F" << "Градусы С" << "-40";
    QTest::newRow("0F") << "Command12" << "0" << "-17,7777777777778" << "Градусы F" << "Градусы С" << "0";
}

void TestConverterWindows::otherQuantities()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(QString, m3);
    QFETCH(QString, fieldAfter);

    MainWindow w;
    w.show();
    QStringList shown;
    QStringList before;
    runInConverter(w, "Command5", [&](QWidget *dlg) {
        before = {labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3"), amountField(dlg)->text()};
        auto *b = dlg->findChild<QPushButton *>(button);
        QVERIFY(b);
        QVERIFY(b->text().isEmpty());
        amountField(dlg)->setText(typed);
        QTest::mouseClick(b, Qt::LeftButton);
        shown = {labelText(dlg, "M1"), labelText(dlg, "M2"), labelText(dlg, "M3"), amountField(dlg)->text()};
    });
    QCOMPARE(before, QStringList(4, QString()));
    QCOMPARE(shown, (QStringList{m1, m2, m3, fieldAfter}));
}

void TestConverterWindows::clothingSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("m1");
    QTest::addColumn<QString>("m2");
    QTest::addColumn<QString>("m3");

    QTest::newRow("48 outer") << "48" << "Option1" << "Европа 48" << "США 38"
                              << "Великобритания 38; Международные размеры M 46-48, L 48-50";
    QTest::newRow("40 shirt") << "40" << "Option2" << "Европа 40" << "США 15,5" << "Великобритания 16";
    QTest::newRow("36 shirt") << "36" << "Option2" << "Европа 36" << "США 13,5" << "Великобритания 14";
    QTest::newRow("38 shirt") << "38" << "Option2" << "Европа 38" << "США 14,5" << "Великобритания 14";
    QTest::newRow("54 shirt") << "54" << "Option2" << "Европа 54" << "США "
                              << "Великобритания 0; Международные размеры XL 52-54, XXL 54-56";
    QTest::newRow("42 men shoes") << "42" << "Option4" << "Европа 43" << "США 10" << "Великобритания 9";
    QTest::newRow("44 dress") << "44" << "Option5" << "Европа 38" << "США 12"
                              << "Великобритания 12; Международные размеры S 42-44, M 44-46";
    QTest::newRow("33 blouse") << "33" << "Option6" << "Европа 27" << "США -1" << "Великобритания 21";
    QTest::newRow("37 women shoes") << "37" << "Option7" << "Европа 39" << "США 7,5" << "Великобритания 6";
    QTest::newRow("44.5 reads 44") << "44.5" << "Option1" << "Европа 44" << "США 34"
                                   << "Великобритания 34; Международные размеры S 44-46";
    QTest::newRow("55.4 reads 55") << "55.4" << "Option1" << "Европа 55" << "США 45"
                                   << "Великобритания 45; Международные размеры XXL 54-56";
}

void TestConverterWindows::clothingSizes()
{
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(QString, m1);
    QFETCH(QString, m2);
    QFETCH(QString, m3);

    MainWindow w;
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
        if (!opt || !ok) {
            dlg->close();
            return;
        }
        QTest::mouseClick(opt, Qt::LeftButton);
        QPointer<QWidget> guard(dlg);
        QTest::mouseClick(ok, Qt::LeftButton);
        stillOpen = guard && guard->isVisible();
        if (stillOpen)
            dlg->close();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);
    QCOMPARE(name, QString("Form2"));
    QCOMPARE(caption, QString("Размеры"));
    QVERIFY(!stillOpen);
    QCOMPARE(w.line(1), m1);
    QCOMPARE(w.line(2), m2);
    QCOMPARE(w.line(3), m3);
    QCOMPARE(w.inputText(), typed);
    QCOMPARE(catcher.messages, QStringList());
}

void TestConverterWindows::clothingSizeRejected_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString invalid = "Неверно введен размер";
    QTest::newRow("empty") << "" << "Введите значение размера";
    QTest::newRow("32") << "32" << invalid;
    QTest::newRow("56") << "56" << invalid;
    QTest::newRow("55.5 rounds to 56") << "55.5" << invalid;
    QTest::newRow("blanks") << "   " << invalid;
    QTest::newRow("letters") << "XL" << invalid;
    QTest::newRow("huge") << "1e20" << invalid;
}

void TestConverterWindows::clothingSizeRejected()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);

    MainWindow w;
    w.show();
    MessageCatcher catcher;
    w.setInputText(typed);
    for (int n = 1; n <= 3; ++n)
        w.setLine(n, QStringLiteral("прежний ответ %1").arg(n));

    // Should the window open anyway, close it rather than wait for ever.
    bool opened = false;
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

void TestConverterWindows::clothingWindowStartsWithFirstKind()
{
    MainWindow w;
    w.show();
    w.setInputText("52");
    // First opening: choose shoes, then leave through the close box.
    whenModalOpens([&](QWidget *dlg) {
        dlg->findChild<QRadioButton *>("Option7")->click();
        dlg->close();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);

    bool firstChecked = false, firstFocused = false;
    QStringList tabChain;
    whenModalOpens([&](QWidget *dlg) {
        auto *option1 = dlg->findChild<QRadioButton *>("Option1");
        firstChecked = option1->isChecked();
        QTRY_VERIFY(option1->hasFocus());
        firstFocused = option1->hasFocus();
        // Qt takes the unchecked options of a group out of tabbing but keeps their order.
        for (QWidget *f = option1; f && tabChain.size() < 7; f = f->nextInFocusChain())
            if (f->focusPolicy() != Qt::NoFocus)
                tabChain << f->objectName();
        dlg->findChild<QPushButton *>("Command1")->click();
    });
    QTest::mouseClick(w.button("Command3"), Qt::LeftButton);
    QVERIFY(firstChecked);
    QVERIFY(firstFocused);
    QCOMPARE(tabChain, (QStringList{"Option1", "Option2", "Option4", "Option5", "Option6", "Option7", "Command1"}));
    // Pressed at once, OK converts as outerwear.
    QCOMPARE(w.line(1), QString("Европа 52"));
    QCOMPARE(w.line(2), QString("США 42"));
    QCOMPARE(w.line(3), QString("Великобритания 42; Международные размеры XL 52-54"));
}

void TestConverterWindows::clothingWindowClosedWritesNothing()
{
    MainWindow w;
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

QTEST_MAIN(TestConverterWindows)
#include "tst_converterwindows.moc"
