// The program on a Wayland compositor, without X: run by tests/shell/wayland.sh under a
// headless Weston of its own (the run on the offscreen platform skips it). The main
// window and modal windows come up natively; a compositor without a keyboard gives no
// window the keyboard focus, so nothing here waits for a window to become active.
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace tarvel;
using tarvel::testing::ProgramWindow;

namespace {

// Runs check once the modal window the trigger opens is shown and exposed, then closes
// it and whatever modal window is left over it (a message the check did not expect), so
// that a failing check fails the test rather than holding it; returns whether it came up.
bool withModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &check)
{
    bool seen = false;
    QElapsedTimer clock;
    clock.start();
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        QWidget *modal = QApplication::activeModalWidget();
        if (seen || clock.elapsed() > 10000) {
            if (modal)
                modal->close();
            else
                poll->stop();
        } else if (modal && modal->isVisible() && modal->windowHandle() && modal->windowHandle()->isExposed()) {
            seen = true;
            check(modal);
            modal->close();
        }
    });
    poll->start();
    trigger();
    delete poll;
    return seen;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("wayland"))
            QSKIP("runs on a Wayland compositor (tests/shell/wayland.sh)");
    }

    void mainWindow()
    {
        ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowHandle()->handle() != nullptr, true);
        // It works as anywhere: a lookup answers in the result lines.
        w.setInputText(QStringLiteral("4600000000003"));
        w.button(QStringLiteral("К1"))->click();
        QCOMPARE(w.line(1), QStringLiteral("460-469 - РОССИЯ"));
    }

    void modalWindows_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::newRow("About") << "S2"
                               << "About";
        // A window whose edit line takes the focus as it opens.
        QTest::newRow("flags") << "fk"
                               << "Form9";
        QTest::newRow("converter chooser") << "kv"
                                           << "Form3";
    }

    void modalWindows()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        testing::DataFolderOverride shipped(QStringLiteral(TARVEL_BINARY_DIR)); // the lists show their pictures
        ProgramWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString opened;
        bool modal = false;
        bool ownsTheMain = false;
        const bool seen = withModal([&] { w.findChild<QAction *>(menuItem)->trigger(); },
                                    [&](QWidget *m) {
                                        opened = m->objectName();
                                        modal = m->isModal() || m->windowModality() != Qt::NonModal;
                                        ownsTheMain = m->windowHandle()->transientParent() == w.windowHandle();
                                        // Typing goes where it would: into the focused control.
                                        if (auto *edit = qobject_cast<QLineEdit *>(m->focusWidget())) {
                                            testing::typeText(edit, QStringLiteral("Фра"));
                                            QCOMPARE(edit->text().right(3), QStringLiteral("Фра"));
                                        }
                                    });
        QVERIFY2(seen, qPrintable(menuItem));
        QCOMPARE(opened, window);
        QVERIFY(modal);
        QVERIFY(ownsTheMain); // the compositor places it over the main window
        // The main window takes input again.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.isVisible());
    }
};

#include "testmain.h"
TARVEL_TEST_MAIN(TestWayland)
#include "tst_wayland.moc"
