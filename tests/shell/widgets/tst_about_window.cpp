#include "base/widgets/look.h"
#include "shell/abouttickers.h"
#include "shell/addresses.h"
#include "shell/widgets/aboutwindow.h"
#include "shell/widgets/desktop.h"
#include "shell/widgets/desktop_p.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::shell;
using tarvel::testing::ProgramWindow;
using tarvel::testing::whenModalOpens;

namespace {

// Opens the About window from the main window's menu, runs check inside it, closes it.
void withAbout(ProgramWindow &main, const std::function<void(QWidget *)> &check)
{
    bool ran = false;
    whenModalOpens([&](QWidget *w) {
        check(w);
        ran = true;
        w->close();
    });
    main.findChild<QAction *>(QStringLiteral("S2"))->trigger();
    QVERIFY(ran);
}

QLabel *label(QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(QString::fromLatin1(name));
}

// Stops the timers so that a test moves the tickers one step at a time.
void holdTimers(QWidget *w)
{
    for (const char *name : {"Timer2", "Timer3"}) {
        QTimer *t = w->findChild<QTimer *>(QString::fromLatin1(name));
        QVERIFY(t);
        t->stop();
    }
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void timers();
    void timersStopWhenTheLinesAreDone();
    void tickers();
    void reopeningStartsAgain();
    void buttonsOpenTheAddresses();
    void textsFit();
    void pictureFitsTheControlsOverIt();
};

void TestAboutWindow::layout()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("About"));
        QCOMPARE(w->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(w->size(), QSize(twipsToPixels(w, 7335), twipsToPixels(w, 4080)));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->findChild<QWidget *>("Image1")->geometry(), twipsRect(w, 0, 0, 2730, 4095));
        QCOMPARE(label(w, "Label4")->text(), QStringLiteral("TARVEL"));
        QCOMPARE(label(w, "Label4")->pos(), twipsRect(w, 120, 0, 1, 1).topLeft());
        QCOMPARE(label(w, "L2")->text(), QStringLiteral("Версия 4.2"));
        QCOMPARE(label(w, "L2")->geometry(), twipsRect(w, 120, 720, 2295, 495));
        QCOMPARE(label(w, "L3")->geometry(), twipsRect(w, 1920, 1440, 5175, 255));
        QCOMPARE(label(w, "L4")->geometry(), twipsRect(w, 1920, 1800, 5055, 255));
        QCOMPARE(label(w, "L3")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QVERIFY(label(w, "L3")->font().bold());
        QVERIFY(!label(w, "L4")->font().bold());
        QCOMPARE(label(w, "Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        const struct
        {
            const char *name;
            int top;
            QString caption;
        } buttons[] = {
            {"C1", 2280, about::siteCaption()},
            {"Command2", 2880, about::mirrorCaption()},
            {"Command1", 3480, about::mailCaption()},
        };
        for (const auto &b : buttons) {
            auto *button = w->findChild<QPushButton *>(b.name);
            QVERIFY2(button, b.name);
            QCOMPARE(button->geometry(), twipsRect(w, 2040, b.top, 5175, 255));
            QCOMPARE(button->text(), b.caption);
        }
        QCOMPARE(w->focusWidget(), w->findChild<QPushButton *>("C1"));
        // Tab runs through the buttons in their order.
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), w->findChild<QPushButton *>("Command2"));
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), w->findChild<QPushButton *>("Command1"));
        // Both lines start empty.
        QCOMPARE(label(w, "L3")->text(), QString());
        QCOMPARE(label(w, "L4")->text(), QString());
    });
}

void TestAboutWindow::timers()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        QTimer *t2 = w->findChild<QTimer *>("Timer2");
        QTimer *t3 = w->findChild<QTimer *>("Timer3");
        QVERIFY(t2);
        QVERIFY(t3);
        QVERIFY(t2->isActive());
        QVERIFY(t3->isActive());
        QCOMPARE(t2->interval(), 50);
        QCOMPARE(t3->interval(), 115);
    });
}

// Once a line shows its last text, its timer stops instead of ticking for as long as the
// window is open; each line is complete when its timer stops.
void TestAboutWindow::timersStopWhenTheLinesAreDone()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        auto *about = qobject_cast<AboutWindow *>(w);
        QVERIFY(about);
        struct Line
        {
            const char *timer;
            const char *label;
            std::function<void()> tick;
            QString last;
        };
        const Line lines[] = {{"Timer2", "L3", [about] { about->tickNotice(); }, about::noticeText()},
                              {"Timer3", "L4", [about] { about->tickMessage(); }, about::closingArrows()}};
        for (const Line &line : lines) {
            QTimer *timer = w->findChild<QTimer *>(QString::fromLatin1(line.timer));
            QVERIFY(timer);
            QVERIFY(timer->isActive());
            for (int ticks = 0; timer->isActive() && ticks < 1000; ++ticks)
                line.tick();
            QVERIFY2(!timer->isActive(), line.timer);
            QCOMPARE(label(w, line.label)->text(), line.last);
        }
    });
}

void TestAboutWindow::tickers()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        holdTimers(w);
        auto *about = qobject_cast<AboutWindow *>(w);
        QLabel *l3 = label(w, "L3");
        QLabel *l4 = label(w, "L4");
        const QString notice = about::noticeText();
        const QString message = about::messageText();
        // Ticks may already have run before the timers were held; the state is what
        // counts, so start from a fresh opening's view of the labels.
        const int noticeDone = notice.size();
        for (int n = 1; n <= noticeDone + 10; ++n)
            about->tickNotice();
        QCOMPARE(l3->text(), notice);
        QCOMPARE(l3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

        QStringList seen;
        for (int n = 0; n < 260; ++n) {
            about->tickMessage();
            seen << l4->text();
            QVERIFY2(!l4->text().endsWith(QStringLiteral("мнение.")), qPrintable(QString::number(n)));
        }
        QCOMPARE(l4->text(), about::closingArrows());
        QCOMPARE(l4->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(seen.contains(message.mid(120, 45))); // characters 121..165
    });
}

void TestAboutWindow::reopeningStartsAgain()
{
    ProgramWindow main;
    main.show();
    for (int opening = 0; opening < 2; ++opening) {
        withAbout(main, [](QWidget *w) {
            holdTimers(w);
            auto *about = qobject_cast<AboutWindow *>(w);
            QLabel *l3 = label(w, "L3");
            QLabel *l4 = label(w, "L4");
            QCOMPARE(l3->text(), QString());
            QCOMPARE(l4->text(), QString());
            QCOMPARE(l4->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            // First tick of each: the notice's last character, the message's first.
            about->tickNotice();
            about->tickMessage();
            QCOMPARE(l3->text(), about::noticeText().right(1));
            QCOMPARE(l4->text(), about::messageText().left(1));
            // Run to the end, so that the second opening has something to undo.
            for (int n = 0; n < 300; ++n) {
                about->tickNotice();
                about->tickMessage();
            }
            QCOMPARE(l4->text(), about::closingArrows());
        });
    }
}

void TestAboutWindow::buttonsOpenTheAddresses()
{
    QList<QUrl> opened;
    DesktopOverride desktop([&](const QUrl &url) {
        opened << url;
        return true;
    });
    ProgramWindow main;
    main.show();
    withAbout(main, [&](QWidget *w) {
        holdTimers(w);
        auto *about = qobject_cast<AboutWindow *>(w);
        for (int n = 0; n < 10; ++n)
            about->tickMessage();
        const QString before = label(w, "L4")->text();
        // Keyboard: the focused first button, then the others by Tab.
        QTest::keyClick(w->focusWidget(), Qt::Key_Space);
        QTest::mouseClick(w->findChild<QPushButton *>("Command2"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(w->isVisible());                  // the window stays open
        QCOMPARE(label(w, "L4")->text(), before); // and the tickers are not disturbed
        about->tickMessage();
        QCOMPARE(label(w, "L4")->text(), about::messageText().left(11));
    });
    QCOMPARE(opened, (QList<QUrl>{QUrl(about::siteAddress()), QUrl(about::mirrorAddress()),
                                  QUrl("mailto:" + about::mailAddress())}));
    // The captions name the very addresses that are opened.
    QVERIFY(about::siteCaption().endsWith("(" + opened[0].toString() + ")"));
    QVERIFY(about::mirrorCaption().endsWith("(" + opened[1].toString() + ")"));
    QVERIFY(about::mailCaption().endsWith("(" + opened[2].path() + ")"));
}

void TestAboutWindow::textsFit()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        for (const char *name : {"C1", "Command2", "Command1"}) {
            auto *b = w->findChild<QPushButton *>(name);
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width() - 4, name);
        }
        QLabel *l3 = label(w, "L3");
        QVERIFY(QFontMetrics(l3->font()).horizontalAdvance(about::noticeText()) <= l3->width());
        // The widest 45 characters the message line ever shows.
        QLabel *l4 = label(w, "L4");
        int widest = 0;
        for (int start = 0; start + 45 <= about::messageText().size(); ++start)
            widest = std::max(widest, QFontMetrics(l4->font()).horizontalAdvance(about::messageText().mid(start, 45)));
        QVERIFY2(widest <= l4->width(), qPrintable(QString("%1 > %2").arg(widest).arg(l4->width())));
        QLabel *l2 = label(w, "L2");
        QVERIFY(QFontMetrics(l2->font()).horizontalAdvance(l2->text()) <= l2->width());
    });
}

// The picture is drawn for what lies over it: where the tickers and the buttons reach
// over its right part it shows the window's own dark blue, under the white name and
// version boxes it is white, and its magnifying glass lies clear of all of them.
void TestAboutWindow::pictureFitsTheControlsOverIt()
{
    ProgramWindow main;
    main.show();
    withAbout(main, [](QWidget *w) {
        QWidget *picture = w->findChild<QWidget *>("Image1");
        QVERIFY(picture);
        const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = drawn.devicePixelRatio();
        // The part of a control's rectangle that lies over the picture, in the grab's pixels.
        const auto over = [&](const char *name) {
            QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(name));
            if (!c)
                return QRect();
            // The controls are the picture's siblings, not its children: map through the window.
            const QPoint at = c->mapTo(w, QPoint()) - picture->mapTo(w, QPoint());
            const QRect r = QRect(at, c->size()).intersected(picture->rect());
            return QRect((r.topLeft() * ratio), (r.size() * ratio));
        };
        const auto everyPixel = [&](const QRect &r, const std::function<bool(QColor)> &ok) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (!ok(drawn.pixelColor(x, y)))
                        return QStringLiteral("%1 at %2,%3").arg(drawn.pixelColor(x, y).name()).arg(x).arg(y);
            return QString();
        };
        for (const char *name : {"L3", "L4", "C1", "Command2", "Command1"}) {
            const QRect r = over(name);
            QVERIFY2(!r.isEmpty(), name); // they do reach over the picture
            // A pixel's width of the edge may blend with the card's.
            const QString bad = everyPixel(r.adjusted(1, 0, 0, 0), [](QColor c) { return c == colors::darkBlue; });
            QVERIFY2(bad.isEmpty(), qPrintable(QString::fromLatin1(name) + u' ' + bad));
        }
        for (const char *name : {"Label4", "L2"}) {
            const QString bad = everyPixel(over(name), [](QColor c) { return qGray(c.rgb()) > 200; });
            QVERIFY2(bad.isEmpty(), qPrintable(QString::fromLatin1(name) + u' ' + bad));
        }
        // The glass's red rim is drawn, and none of it under a control.
        int red = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                    ++red;
                    for (const char *name : {"Label4", "L2", "L3", "L4", "C1", "Command2", "Command1"})
                        QVERIFY2(!over(name).contains(x, y), qPrintable(QStringLiteral("%1 over the glass at %2,%3")
                                                                            .arg(QString::fromLatin1(name))
                                                                            .arg(x)
                                                                            .arg(y)));
                }
            }
        QVERIFY2(red > drawn.width(), qPrintable(QString::number(red)));
    });
}

#include "testmain.h"
TARVEL_TEST_MAIN(TestAboutWindow)
#include "tst_about_window.moc"
