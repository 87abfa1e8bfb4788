// What a screen reader is told while the user works: the answer of a lookup and the
// entry and picture a list window marks, each spoken without the focus moving, while
// the screen shows what it showed before.

#include "shell/widgets/announce.h"
#include "testutil.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// What the window's notification holds as a screen reader reads it: its name, provided
// it is a notification. (Without a platform that reports to a screen reader, as here, the
// event that makes it heard is not sent; the AT-SPI test hears it on a real bus.)
QString notified(QWidget *window)
{
    auto *announcer = window->findChild<QWidget *>(QStringLiteral("Announcer"));
    if (!announcer)
        return QStringLiteral("(no notification)");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(announcer);
    if (!iface || iface->role() != QAccessible::Notification)
        return QStringLiteral("(not a notification)");
    return iface->text(QAccessible::Name);
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupAnswersAreSpoken_data();
    void lookupAnswersAreSpoken();
    void emptiedLinesSayNothing();
    void listMarksAndPicturesAreSpoken();
    void conversionsAreSpoken();
};

void ScreenReaderTest::lookupAnswersAreSpoken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("barcode country, line 1") << "К1"
                                             << "4600000000003"
                                             << "460-469 - РОССИЯ";
    QTest::newRow("paint marking, two lines") << "Command5"
                                              << "ХС"
                                              << "ХС - винилхлоридные. Если стоит в конце - холодная сушка";
    QTest::newRow("nothing found") << "Command7"
                                   << " "
                                   << "НЕ НАЙДЕН!";
}

void ScreenReaderTest::lookupAnswersAreSpoken()
{
    QFETCH(QString, button);
    QFETCH(QString, input);
    QFETCH(QString, spoken);
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A line left from an earlier answer is not spoken again with the new one.
    w.setLine(3, QStringLiteral("прежний ответ"));
    w.setInputText(input);
    w.input()->setFocus();
    w.button(button)->click();

    QTRY_COMPARE(shell::lastAnnouncement(&w), spoken);
    QCOMPARE(notified(&w), spoken);
    // The focus stays where the user left it, and the lines show the answer as before.
    QVERIFY(w.input()->hasFocus());
    QVERIFY(spoken.startsWith(w.line(1)));
    auto *announcer = w.findChild<QWidget *>(QStringLiteral("Announcer"));
    QVERIFY(announcer);
    QVERIFY(!announcer->isVisible());
}

void ScreenReaderTest::emptiedLinesSayNothing()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        // An empty field empties the three lines and shows a message (read as a message).
        MessageCatcher messages;
        w.setInputText(QString());
        w.button(QStringLiteral("К1"))->click();
        QCOMPARE(messages.messages.size(), 1);
    }
    QTest::qWait(0);
    QCOMPARE(shell::lastAnnouncement(&w), QString());
    w.setInputText(QStringLiteral("460"));
    w.button(QStringLiteral("К1"))->click();
    QTRY_COMPARE(shell::lastAnnouncement(&w), QStringLiteral("460-469 - РОССИЯ"));
}

void ScreenReaderTest::listMarksAndPicturesAreSpoken()
{
    DataFolderOverride shipped(QStringLiteral(TARVEL_BINARY_DIR));
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString afterTyping, afterChoosing;
    QString pictureName, placeholderName, editName;
    whenModalOpens([&](QWidget *dlg) {
        auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("Combo1Edit"));
        auto *picture = dlg->findChild<QLabel *>(QStringLiteral("Picture1"));
        placeholderName = picture->accessibleName();
        editName = edit->accessibleName();
        // Typing marks entry after entry; only the one it ends on is spoken.
        typeText(edit, QStringLiteral("Швец"));
        const QString opening = shell::lastAnnouncement(dlg);
        (void)QTest::qWaitFor([&] { return shell::lastAnnouncement(dlg) != opening; }, 2000);
        afterTyping = notified(dlg);
        edit->clear();
        typeText(edit, QStringLiteral("Франция - FR FRA"));
        (void)QTest::qWaitFor([&] { return shell::lastAnnouncement(dlg) != afterTyping; }, 2000);
        afterChoosing = notified(dlg);
        pictureName = picture->accessibleName();
        dlg->close();
    });
    w.findChild<QAction *>(QStringLiteral("fk"))->trigger();

    QCOMPARE(editName, QStringLiteral("Строка поиска в списке"));
    QCOMPARE(placeholderName, QStringLiteral("Нужно выбрать страну"));
    QCOMPARE(afterTyping, QStringLiteral("Швеция - SE SWE"));
    QCOMPARE(afterChoosing, QStringLiteral("Франция - FR FRA. Флаг: Франция"));
    QCOMPARE(pictureName, QStringLiteral("Флаг: Франция"));
}

void ScreenReaderTest::conversionsAreSpoken()
{
    ProgramWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString buttonName, spoken, from, to, result;
    whenModalOpens([&](QWidget *chooser) {
        whenModalOpens([&](QWidget *window) {
            auto *amount = window->findChild<QLineEdit *>(QStringLiteral("T1"));
            auto *arrow = window->findChild<QPushButton *>(QStringLiteral("Command2"));
            buttonName = arrow->accessibleName();
            amount->setText(QStringLiteral("2"));
            arrow->click();
            (void)QTest::qWaitFor([&] { return !shell::lastAnnouncement(window).isEmpty(); }, 2000);
            spoken = notified(window);
            from = window->findChild<QLabel *>(QStringLiteral("M2"))->text();
            to = window->findChild<QLabel *>(QStringLiteral("M3"))->text();
            result = window->findChild<QLabel *>(QStringLiteral("M1"))->text();
            window->close();
        });
        chooser->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
    });
    w.findChild<QAction *>(QStringLiteral("kv"))->trigger();

    // The arrow, a picture on a button, says which way it converts; the answer names
    // both units as the window shows them, and the result.
    QVERIFY2(!from.isEmpty() && !to.isEmpty() && !result.isEmpty(), qPrintable(from + u'|' + to + u'|' + result));
    QCOMPARE(buttonName, QStringLiteral("Перевод из «%1» в «%2»").arg(from.simplified(), to.simplified()));
    QCOMPARE(spoken, buttonName + QStringLiteral(": ") + result);
}

#include "testmain.h"
TARVEL_TEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
