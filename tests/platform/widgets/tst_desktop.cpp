// What the windows hand to the operating system: documents and addresses opened by the
// desktop, failure said honestly, and the texts screen readers are told, as the system's
// accessibility layer receives them.
#include "platform/widgets/desktop.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace tarvel;

namespace {

struct Received
{
    QAccessible::Event type;
    QObject *object;
    QVariant value; // of a value change
    QString name;   // the object's name when the event came
};

std::vector<Received> &received()
{
    static std::vector<Received> events;
    return events;
}

void receive(QAccessibleEvent *event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    QAccessibleInterface *iface = event->accessibleInterface();
    received().push_back({event->type(), event->object(), value, iface ? iface->text(QAccessible::Name) : QString()});
}

// What the accessibility layer received from the notice: the texts a screen reader of
// this system is made to speak.
QStringList spokenFrom(QObject *notice)
{
    QStringList spoken;
    for (const Received &r : received()) {
        if (r.object != notice)
            continue;
#ifdef Q_OS_WIN
        // Qt's UI Automation bridge raises a text value change as a notification.
        if (r.type == QAccessible::ValueChanged && r.value.typeId() == QMetaType::QString)
            spoken << r.value.toString();
#else
        // AT-SPI clients speak a notification that is shown, by its name.
        if (r.type == QAccessible::ObjectShow) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(notice);
            if (iface && iface->role() == QAccessible::Notification)
                spoken << r.name;
        }
#endif
    }
    return spoken;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void noticeReachesTheAccessibilityLayer();
    void openingFailsHonestly_data();
    void openingFailsHonestly();
};

void TestDesktop::noticeReachesTheAccessibilityLayer()
{
    QWidget window;
    auto *notice = new platform::Notice(&window);
    auto *other = new platform::Notice(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessible::setActive(true);
    if (!QAccessible::isActive())
        QSKIP("This platform plugin has no accessibility bridge to report to (offscreen); the AT-SPI test "
              "hears the notice on Linux");
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(receive);
    received().clear();
    notice->tell(QStringLiteral("460-469 - РОССИЯ"));
    notice->tell(QStringLiteral("Франция - FR FRA. Флаг: Франция"));
    QAccessible::installUpdateHandler(previous);

    QCOMPARE(spokenFrom(notice), (QStringList{"460-469 - РОССИЯ", "Франция - FR FRA. Флаг: Франция"}));
    QCOMPARE(spokenFrom(other), QStringList());
    QCOMPARE(notice->told(), QStringLiteral("Франция - FR FRA. Флаг: Франция"));
    // Heard, never seen, never in the way of the keyboard.
    QVERIFY(!notice->isVisible());
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(iface);
    QVERIFY(!iface->state().invisible);
}

void TestDesktop::openingFailsHonestly_data()
{
    QTest::addColumn<QString>("name"); // a file of this name in a scratch folder, or an address
    QTest::addColumn<bool>("made");

    QTest::newRow("help that is not there") << "spravka.chm" << false;
    QTest::newRow("page in a Cyrillic folder, not there") << "Справка/index.html" << false;
    QTest::newRow("a program") << "run.bat" << true;
    QTest::newRow("a shortcut") << "start.lnk" << true;
    QTest::newRow("a folder") << "папка" << true;
    QTest::newRow("address of another kind") << "javascript:alert(1)" << false;
    QTest::newRow("not an address") << "" << false;
}

// A request that nothing can serve says so, rather than that the desktop took it; a
// program is never started for a document.
void TestDesktop::openingFailsHonestly()
{
#ifndef Q_OS_WIN
    QSKIP("On freedesktop systems a request counts as served once xdg-open starts; the help asks xdg-mime "
          "first (tst_help, tst_defaultapplication)");
#endif
    QFETCH(QString, name);
    QFETCH(bool, made);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QUrl url;
    if (name.contains(u':') || name.isEmpty()) {
        url = QUrl(name);
    } else {
        const QString path = dir.filePath(name);
        const QString marker = dir.filePath(QStringLiteral("ran"));
        if (made && name.contains(u'.')) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("echo ran > \"%1\"\r\n").arg(QDir::toNativeSeparators(marker)).toLocal8Bit());
        } else if (made) {
            QVERIFY(QDir().mkpath(path));
        }
        url = QUrl::fromLocalFile(path);
    }
    QVERIFY(!platform::openWithDesktop(url));
    QTest::qWait(500);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("ran"))));
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
