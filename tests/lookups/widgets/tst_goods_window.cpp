#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "shell/widgets/mainwindow.h"
#include "testutil.h"

#include <QPushButton>
#include <QTest>

#include <clocale>
#include <string>

using tarvel::shell::MainWindow;

namespace {

// Shared by the К1 and Command1 rows with an empty field.
const QString kEnter = QStringLiteral("Введите значение");
// For empty Комманда2 input this message comes first, ahead of the length message.
const QString kBarcodeDigits =
    QStringLiteral("Неверно введено значение штрихового кода (должно быть цифровое значение)");
// The 12-digit row gets only this message, and the empty row gets it second.
const QString kBarcodeLength = QStringLiteral("В коде должно быть 13 или 8 цифр.");
const QString kStampDigits = QStringLiteral("Неверно введено значение штампа (должно быть цифровое значение)");

// Lines left by an earlier lookup, so that a line the command leaves alone shows.
void fillLines(MainWindow &w)
{
    // These exact texts are what the rows expect when a command leaves the lines alone.
    w.setLine(1, QStringLiteral("old 1"));
    w.setLine(2, QStringLiteral("old 2"));
    w.setLine(3, QStringLiteral("old 3"));
}

} // namespace

// Each test slot has a matching _data slot whose rows QtTest runs one by one.
class TestGoodsWindow : public QObject
{
    Q_OBJECT
private slots:
    void pressButton_data();
    void pressButton();
    void linesChangeBetweenMessages_data();
    void linesChangeBetweenMessages();
    void pointUnderCommaLocale_data();
    void pointUnderCommaLocale();
};

// In the line columns, "" means the command emptied the line and "old N" means it was left
// untouched.
void TestGoodsWindow::pressButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");

    // An empty list means the click must show no message at all.
    const QStringList none;
    const QString k1 = QStringLiteral("К1");
    // The full 13-digit code and a bare three-digit prefix both find a country, but two digits
    // ("47") give НЕ НАЙДЕН!.
    QTest::newRow("К1 Russia") << k1 << "4607004650000" << none << "460-469 - РОССИЯ"
                               << ""
                               << "";
    QTest::newRow("К1 Taiwan") << k1 << "471" << none << "471 - Тайвань"
                               << ""
                               << "";
    QTest::newRow("К1 not found") << k1 << "47" << none << "НЕ НАЙДЕН!"
                                  << ""
                                  << "";
    QTest::newRow("К1 empty") << k1 << "" << QStringList{kEnter} << ""
                              << ""
                              << "";

    const QString k2 = QStringLiteral("Комманда2");
    // The 13-digit code is accepted as right, and the 8-digit code passes the length check but is
    // judged wrong.
    QTest::newRow("Комманда2 right") << k2 << "4006381333931" << none << "КОД ВЕРЕН"
                                     << ""
                                     << "";
    QTest::newRow("Комманда2 wrong") << k2 << "73513530" << none << "КОД НЕВЕРЕН"
                                     << ""
                                     << "";
    QTest::newRow("Комманда2 bad length") << k2 << "400638133393" << QStringList{kBarcodeLength} << ""
                                          << ""
                                          << "";
    // Empty input fails both checks, so both messages appear in this order and the lines end up
    // empty.
    QTest::newRow("Комманда2 empty") << k2 << "" << QStringList{kBarcodeDigits, kBarcodeLength} << ""
                                     << ""
                                     << "";
    // Thirteen characters with one letter give only the digits message, and the lines keep their
    // old text.
    QTest::newRow("Комманда2 letter inside") << k2 << "400638133393X" << QStringList{kBarcodeDigits} << "old 1"
                                             << "old 2"
                                             << "old 3";

    const QString k3 = QStringLiteral("Комманда3");
    // A found additive code fills all three lines.
    QTest::newRow("Комманда3 102") << k3 << "102" << none << "Опасен"
                                   << "Тартразин"
                                   << "Группа - красители";
    QTest::newRow("Комманда3 1105") << k3 << "1105" << none << "Нарушает функции кожи"
                                    << "Лизоцим"
                                    << "Консервант";
    QTest::newRow("Комманда3 not found") << k3 << "700" << none << "НЕ НАЙДЕН!"
                                         << ""
                                         << "";
    // Unlike К1 and Command1, an empty field here keeps the old lines.
    QTest::newRow("Комманда3 empty") << k3 << "" << QStringList{QStringLiteral("Введите значение маркировки")}
                                     << "old 1"
                                     << "old 2"
                                     << "old 3";
    // A leading letter is refused with its own message and not looked up.
    QTest::newRow("Комманда3 E102") << k3 << "E102" << QStringList{QStringLiteral("Неверно введена маркировка")}
                                    << "old 1"
                                    << "old 2"
                                    << "old 3";

    const QString c1 = QStringLiteral("Command1");
    QTest::newRow("Command1 Moscow") << c1 << "77" << none << "город Москва"
                                     << ""
                                     << "";
    QTest::newRow("Command1 not found") << c1 << "90" << none << "НЕ НАЙДЕН!"
                                        << ""
                                        << "";
    QTest::newRow("Command1 empty") << c1 << "" << QStringList{kEnter} << ""
                                    << ""
                                    << "";
    QTest::newRow("Command1 abc") << c1 << "abc" << QStringList{kStampDigits} << "old 1"
                                  << "old 2"
                                  << "old 3";
}

void TestGoodsWindow::pressButton()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QStringList, messages);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, line3);

    // The window is shown before the lines are filled, as a user would see it.
    tarvel::testing::ProgramWindow w;
    w.show();
    fillLines(w);
    w.setInputText(input);
    // Created just before the click, so the catcher collects only the messages that this click
    // raises.
    tarvel::testing::MessageCatcher catcher;
    QPushButton *b = w.button(button);
    // The row fails here if no button carries that name, rather than crashing on a null pointer.
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);

    QCOMPARE(catcher.messages, messages);
    QCOMPARE(w.line(1), line1);
    QCOMPARE(w.line(2), line2);
    QCOMPARE(w.line(3), line3);
    // The user corrects the input, so no lookup may change it.
    QCOMPARE(w.inputText(), input);
}

void TestGoodsWindow::linesChangeBetweenMessages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    // Line 1 as each message finds it.
    QTest::addColumn<QStringList>("line1AtMessage");

    QTest::newRow("К1 empties before telling") << "К1"
                                               << "" << QStringList{""};
    QTest::newRow("Command1 empties before telling") << "Command1"
                                                     << "" << QStringList{""};
    // Eight letters raise two messages: the first still sees "old 1", the second sees "", so the
    // lines are emptied between the two checks.
    QTest::newRow("Комманда2 digits first, then empties") << "Комманда2"
                                                          << "abcdefgh" << QStringList{"old 1", ""};
}

void TestGoodsWindow::linesChangeBetweenMessages()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QStringList, line1AtMessage);

    tarvel::testing::ProgramWindow w;
    w.show();
    fillLines(w);
    w.setInputText(input);
    QStringList seen;
    // The lambda captures w and seen by reference, so the sink must be reset while both are still
    // alive.
    tarvel::shell::setMessageSink([&](const QString &) { seen.append(w.line(1)); });
    w.button(button)->click();
    // Cleared before w and seen go out of scope, so the sink does not keep references to them.
    tarvel::shell::setMessageSink({});
    QCOMPARE(seen, line1AtMessage);
}

// Inputs with a point must not match anything; НЕ НАЙДЕН! shows they were not cut at the point.
void TestGoodsWindow::pointUnderCommaLocale_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("line1");

    QTest::newRow("Комманда3 102.5") << "Комманда3"
                                     << "102.5"
                                     << "НЕ НАЙДЕН!";
    QTest::newRow("Command1 5.5") << "Command1"
                                  << "5.5"
                                  << "НЕ НАЙДЕН!";
}

// A Russian user's C library writes numbers with a comma; the typed "." must still be
// the decimal point, or 102.5 turns into additive 102 and 5.5 into stamp 5.
void TestGoodsWindow::pointUnderCommaLocale()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, line1);

    // The name is copied into a std::string because later setlocale calls may overwrite the buffer
    // it returns.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char *comma = nullptr;
    // Candidates are tried in order, and the first one that is installed and really uses ',' as
    // its decimal point is kept.
    for (const char *name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
            comma = name;
            break;
        }
    }
    // The locale is restored first, because QSKIP returns from the function at once.
    if (!comma) {
        std::setlocale(LC_NUMERIC, previous.c_str());
        QSKIP("no locale with a decimal comma is installed");
    }

    tarvel::testing::ProgramWindow w;
    w.setInputText(input);
    tarvel::testing::MessageCatcher catcher;
    w.button(button)->click();
    // The line is read while the comma locale is still active, then the locale is restored before
    // QCOMPARE, which returns on failure and would otherwise leave the locale changed for later
    // tests.
    const QString shown = w.line(1);
    std::setlocale(LC_NUMERIC, previous.c_str());
    QCOMPARE(shown, line1);
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestGoodsWindow)
#include "tst_goods_window.moc"
