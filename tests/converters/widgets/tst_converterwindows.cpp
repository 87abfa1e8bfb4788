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
using namespace tarvel::shell;
using tarvel::testing::MessageCatcher;
using tarvel::testing::whenModalOpens;

namespace {

struct Opened
{
    QString chooserName;
    QString chooserCaption;
    QString chooserButtonText;
    QRect chooserButtonGeometry;
    QFont chooserButtonFont;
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
        seen.chooserButtonText = button->text();
        seen.chooserButtonGeometry = button->geometry();
        seen.chooserButtonFont = button->font();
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

// Opens one window and runs body inside it: "Form3" is the chooser itself, "Form2" the
// clothing-size window for a size of 48, anything else the chooser button of a converter.
void inspectWindow(MainWindow &w, const QString &opener, const std::function<void(QWidget *)> &body)
{
    if (opener == QLatin1String("Form3")) {
        whenModalOpens([&](QWidget *chooser) {
            body(chooser);
            chooser->close();
        });
        w.menuAction(QStringLiteral("kv"))->trigger();
    } else if (opener == QLatin1String("Form2")) {
        w.setInputText(QStringLiteral("48"));
        whenModalOpens([&](QWidget *dlg) {
            body(dlg);
            dlg->close();
        });
        QTest::mouseClick(w.button(QStringLiteral("Command3")), Qt::LeftButton);
    } else {
        runInConverter(w, opener, body);
    }
}

QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    return QString();
}

// Where a control given in twips lands on screen, edges rounded as the windows round them.
QRect twipsGeometry(const QWidget &w, int left, int top, int width, int height)
{
    const auto px = [&](int twips) { return qRound(twips * w.logicalDpiX() / 1440.0); };
    return QRect(px(left), px(top), px(left + width) - px(left), px(top + height) - px(top));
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
    void controlPlacement_data();
    void controlPlacement();
    void otherQuantityRows_data();
    void otherQuantityRows();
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
    QTest::addColumn<QString>("buttonCaption");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");

    // Two of the chooser's captions end in a line break, which lifts them in their button.
    QTest::newRow("length") << "Command1" << "Линейные меры - Linear Measure " << 360 << "Form4"
                            << "Линейные меры - Linear Measure ";
    QTest::newRow("area") << "Command2" << "Меры площади - Square Measure\n" << 1080 << "Form5"
                          << "Меры площади - Square Measure";
    QTest::newRow("volume") << "Command3" << "Меры объема - Cubic Measure" << 1800 << "Form6"
                            << "Меры объема - Cubic Measure";
    QTest::newRow("weight") << "Command4" << "Меры веса - Weight Measure\n" << 2520 << "Form7"
                            << "Меры веса - Weight Measure";
    QTest::newRow("other") << "Command5" << "Другие" << 3240 << "Form8" << "Другие";
}

void TestConverterWindows::chooserHandsOverToEachConverter()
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

    testing::ProgramWindow w;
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

    testing::ProgramWindow w;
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

// Size, place, caption, font and text colour of the controls the user reads and types
// into. A negative place or size, a zero font size or an invalid colour is not checked.
void TestConverterWindows::controlPlacement_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColor");

    const QColor any;
    const QColor inputBlue(0, 0, 192), cyan(0, 255, 255), yellow(255, 255, 0);
    const QColor darkBlue(0, 0, 64), black(0, 0, 0);

    QTest::newRow("chooser") << "Form3" << "Form3" << QString() << -1 << -1 << 4680 << 4110 << 0.0 << false << any;

    QTest::newRow("length T1") << "Command1" << "T1" << "" << 240 << 240 << 5295 << 375 << 12.0 << false << inputBlue;
    QTest::newRow("length M2") << "Command1" << "M2" << "" << 240 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("length Label1") << "Command1" << "Label1" << ">>>" << 2520 << 720 << 735 << 255 << 12.0 << true
                                   << cyan;
    QTest::newRow("length Image1") << "Command1" << "Image1" << "" << 2520 << 720 << 705 << 375 << 0.0 << false << any;
    QTest::newRow("length M3") << "Command1" << "M3" << "" << 3360 << 720 << 2175 << 375 << 12.0 << true << cyan;
    QTest::newRow("length M1") << "Command1" << "M1" << "" << 240 << 1080 << 5295 << 375 << 9.75 << true << yellow;
    QTest::newRow("length Command1") << "Command1" << "Command1" << "Перевод " << 240 << 4680 << 5295 << 495 << 9.75
                                     << true << any;
    QTest::newRow("length Check1") << "Command1" << "Check1" << "Верста" << 240 << 1560 << 2655 << 375 << 8.25 << true
                                   << darkBlue;
    QTest::newRow("length Check9") << "Command1" << "Check9" << "Фут foot (ft)" << 2880 << 1560 << 2655 << 375 << 8.25
                                   << true << darkBlue;
    QTest::newRow("area M3") << "Command2" << "M3" << "" << 3360 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("area Check1") << "Command2" << "Check1" << "Десятина" << 240 << 2640 << 2655 << 375 << 8.25 << true
                                 << black;
    QTest::newRow("volume Check17") << "Command3" << "Check17" << "Литр (куб. дециметр)" << 2880 << 2640 << 2655 << 375
                                    << 8.25 << true << black;

    QTest::newRow("other") << "Command5" << "Form8" << QString() << -1 << -1 << 5790 << 4815 << 0.0 << false << any;
    QTest::newRow("other T1") << "Command5" << "T1" << "" << 240 << 240 << 5295 << 375 << 12.0 << false << inputBlue;
    QTest::newRow("other M2") << "Command5" << "M2" << "" << 240 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("other Image1") << "Command5" << "Image1" << "" << 2520 << 720 << 705 << 375 << 0.0 << false << any;
    QTest::newRow("other M3") << "Command5" << "M3" << "" << 3360 << 720 << 2175 << 255 << 12.0 << true << cyan;
    QTest::newRow("other M1") << "Command5" << "M1" << "" << 240 << 1200 << 5295 << 375 << 9.75 << true << yellow;

    QTest::newRow("sizes") << "Form2" << "Form2" << QString() << -1 << -1 << 4935 << 3600 << 0.0 << false << any;
    QTest::newRow("sizes Label1") << "Form2" << "Label1" << "МУЖСКАЯ ОДЕЖДА\n" << 240 << 240 << -1 << -1 << 8.25 << true
                                  << yellow;
    QTest::newRow("sizes Option1") << "Form2" << "Option1" << "Верхняя одежда, пиждаки, брюки и костюмы" << 240 << 600
                                   << 4455 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option2") << "Form2" << "Option2" << "Рубашки" << 240 << 840 << -1 << -1 << 8.25 << true
                                   << yellow;
    QTest::newRow("sizes Option4") << "Form2" << "Option4" << "Обувь" << 240 << 1080 << -1 << -1 << 8.25 << true
                                   << yellow;
    QTest::newRow("sizes Label2") << "Form2" << "Label2" << "ЖЕНСКАЯ ОДЕЖДА" << 240 << 1680 << -1 << -1 << 8.25 << true
                                  << yellow;
    QTest::newRow("sizes Option5") << "Form2" << "Option5" << "Платья, пальто, юбки, брюки, костюмы" << 240 << 2040
                                   << 4455 << -1 << 8.25 << true << yellow;
    QTest::newRow("sizes Option6") << "Form2" << "Option6" << "Блузки, свитера " << 240 << 2280 << -1 << -1 << 8.25
                                   << true << yellow;
    QTest::newRow("sizes Option7") << "Form2" << "Option7" << "Обувь" << 240 << 2520 << -1 << -1 << 8.25 << true
                                   << yellow;
    QTest::newRow("sizes Command1") << "Form2" << "Command1" << "OK" << 240 << 3000 << 4455 << 375 << 9.75 << true
                                    << any;
}

void TestConverterWindows::controlPlacement()
{
    QFETCH(QString, opener);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColor);

    testing::ProgramWindow w;
    w.show();
    bool found = false;
    QString shown;
    QRect geometry, expected;
    QFont font;
    QColor color;
    inspectWindow(w, opener, [&](QWidget *dlg) {
        QWidget *c = control == dlg->objectName() ? dlg : dlg->findChild<QWidget *>(control);
        if (!c)
            return;
        found = true;
        shown = c == dlg ? QString() : shownText(c);
        geometry = c->geometry();
        font = c->font();
        color = c->palette().color(c->foregroundRole());
        expected = twipsGeometry(*dlg, qMax(left, 0), qMax(top, 0), qMax(width, 0), qMax(height, 0));
    });
    QVERIFY2(found, qPrintable(control));
    QCOMPARE(shown, text);
    if (left >= 0)
        QCOMPARE(geometry.x(), expected.x());
    if (top >= 0)
        QCOMPARE(geometry.y(), expected.y());
    if (width >= 0)
        QCOMPARE(geometry.width(), expected.width());
    if (height >= 0)
        QCOMPARE(geometry.height(), expected.height());
    if (pointSize > 0) {
        QCOMPARE(font.pointSizeF(), pointSize);
        QCOMPARE(font.bold(), bold);
    }
    if (textColor.isValid())
        QCOMPARE(color, textColor);
}

// Each pair of the other-quantities window: its two unit captions and two arrow buttons
// on one line, the left-arrow button before the right-arrow one.
void TestConverterWindows::otherQuantityRows_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("leftLabel");
    QTest::addColumn<QString>("leftText");
    QTest::addColumn<int>("leftLabelLeft");
    QTest::addColumn<int>("leftLabelWidth");
    QTest::addColumn<QString>("rightLabel");
    QTest::addColumn<QString>("rightText");
    QTest::addColumn<QString>("leftArrow");
    QTest::addColumn<QString>("rightArrow");
    QTest::addColumn<bool>("opaque");

    QTest::newRow("energy") << 1800 << "Label2" << "Дж" << 1680 << 375 << "Label3" << "Кал" << "Command1" << "Command2"
                            << false;
    QTest::newRow("power") << 2280 << "Label4" << " Л. С." << 1440 << 735 << "Label5" << "кВт" << "Command3"
                           << "Command4" << false;
    QTest::newRow("speed") << 2760 << "Label6" << "км/ч" << 1440 << 615 << "Label7" << "м/с" << "Command5"
                           << "Command6" << false;
    QTest::newRow("water") << 3240 << "Label8" << "мм вод. ст." << 720 << 1455 << "Label9" << "Па" << "Command7"
                           << "Command8" << false;
    QTest::newRow("mercury") << 3720 << "Label10" << "мм рт. ст." << 840 << 1335 << "Label11" << "Па" << "Command9"
                             << "Command10" << false;
    QTest::newRow("temperature") << 4200 << "Label12" << "Градусы F" << 720 << 1455 << "Label13" << "Градусы С"
                                 << "Command11" << "Command12" << true;
}

void TestConverterWindows::otherQuantityRows()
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

    testing::ProgramWindow w;
    w.show();
    bool found = false;
    QRect lGeom, rGeom, toLeftGeom, toRightGeom;
    QRect lWant, toLeftWant, toRightWant;
    int rWantLeft = -1, rWantTop = -1;
    bool lFilled = !opaque, rFilled = !opaque;
    QString lText, rText;
    runInConverter(w, "Command5", [&](QWidget *dlg) {
        auto *l = dlg->findChild<QLabel *>(leftLabel);
        auto *r = dlg->findChild<QLabel *>(rightLabel);
        auto *toLeft = dlg->findChild<QPushButton *>(leftArrow);
        auto *toRight = dlg->findChild<QPushButton *>(rightArrow);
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
        lWant = twipsGeometry(*dlg, leftLabelLeft, top, leftLabelWidth, 375);
        toLeftWant = twipsGeometry(*dlg, 2160, top, 735, 375);
        toRightWant = twipsGeometry(*dlg, 2880, top, 735, 375);
        const QRect rWant = twipsGeometry(*dlg, 3720, top, 0, 0);
        rWantLeft = rWant.x();
        rWantTop = rWant.y();
    });
    QVERIFY(found);
    QCOMPARE(lText, leftText);
    QCOMPARE(rText, rightText);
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

void TestConverterWindows::otherBoxesGreyOutAndComeBack()
{
    testing::ProgramWindow w;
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
    testing::ProgramWindow w;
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
    testing::ProgramWindow w;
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
    testing::ProgramWindow w;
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
    testing::ProgramWindow w;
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

    testing::ProgramWindow w;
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

    testing::ProgramWindow w;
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
    testing::ProgramWindow w;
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

QTEST_MAIN(TestConverterWindows)
#include "tst_converterwindows.moc"
