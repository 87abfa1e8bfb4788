/*
 * Implements the test helpers. Some build windows from the program's command and window tables.
 * Scoped objects redirect messages, desktop addresses and the data folder, and their destructors
 * put each back. ModalWatch filters every event of the application and queues one check per burst
 * of show or activation events. It hands the first new, active modal window to its action once and
 * then deletes itself. whenModalOpens adds a deadline that cancels the watch and fails the test.
 */
#include "testutil.h"

#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"
#include "data/cp1251.h"
#include "data/datafolder.h"
#include "data/datafolder_p.h"
#include "lists/collation.h"
#include "lists/widgets/listcontrol.h"
#include "program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace tarvel::testing {

ProgramWindow::ProgramWindow() : shell::MainWindow(programCommands()) {}

bool openProgramWindow(shell::MainWindow *owner, const QString &name)
{
    for (const shell::WindowRow &row : programWindows()) {
        if (row.name == name) {
            // The window's answers go back through owner, as they would for a window opened from
            // the main window.
            row.open(owner, [owner](const shell::Answer &a) { owner->carryOut(a); });
            return true;
        }
    }
    return false;
}

namespace {
// While a sink lives, each of these schemes is routed to UrlSink::open. The destructor unsets the
// same schemes, whoever set them.
constexpr const char *kSchemes[] = {"file", "http", "https", "mailto"};
}

UrlSink::UrlSink()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlSink::~UrlSink()
{
    for (const char *scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

MessageCatcher::MessageCatcher()
{
    // The destructor sets an empty sink, so this lambda, which holds this, does not outlive the
    // catcher.
    shell::setMessageSink([this](const QString &text) { messages.append(text); });
}

MessageCatcher::~MessageCatcher()
{
    shell::setMessageSink({});
}

ModalWatch::ModalWatch(std::function<void(QWidget *)> action)
    : before(QApplication::activeModalWidget()), action(std::move(action))
{
    // Filtering on the application sees every object's events, so windows created after arming are
    // noticed too.
    qApp->installEventFilter(this);
}

void ModalWatch::cancel()
{
    qApp->removeEventFilter(this);
    action = {};
    deleteLater();
}

bool ModalWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A window is modal only once its show has gone through, and active a little later:
    // look again once the events of the moment have been handled.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow() && !checkQueued) {
        // checkQueued merges the several show and activation events of one window coming up into a
        // single queued check.
        checkQueued = true;
        QMetaObject::invokeMethod(this, &ModalWatch::check, Qt::QueuedConnection);
    }
    return false;
}

void ModalWatch::check()
{
    checkQueued = false;
    QWidget *modal = QApplication::activeModalWidget();
    // This skips the window in front at arming, one not yet visible and one not yet active. A
    // later event queues another look.
    if (!action || !modal || modal == before || !modal->isVisible() || QApplication::activeWindow() != modal)
        return;
    // The action is moved out and the watch cancelled before running it, so it runs at most once
    // even if it opens another modal window. run is a local, so the pending deleteLater does not
    // affect it.
    const std::function<void(QWidget *)> run = std::move(action);
    cancel();
    run(modal);
}

void whenModalOpens(std::function<void(QWidget *)> action, int timeoutMs)
{
    // The watch deletes itself when cancelled. The QPointer tells the timer whether it already ran
    // or was cancelled, so the test fails only on a real timeout.
    auto *watch = new ModalWatch(std::move(action));
    QPointer<ModalWatch> alive = watch;
    QTimer::singleShot(timeoutMs, [alive, timeoutMs] {
        if (!alive)
            return;
        alive->cancel();
        QTest::qFail(qPrintable(QStringLiteral("no modal window opened within %1 ms").arg(timeoutMs)), __FILE__,
                     __LINE__);
    });
}

void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        // Key code 0 with the character as the event's text: text widgets insert the text, so
        // characters with no Qt key code arrive as well.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &release);
    }
}

// The old folder is read before it is replaced, so the destructor can restore it.
DataFolderOverride::DataFolderOverride(const QString &dir) : previous(data::folder())
{
    data::setFolder(dir);
}

DataFolderOverride::~DataFolderOverride()
{
    data::setFolder(previous);
}

QString writeCp1251File(const QString &dir, const QString &name, const QString &content)
{
    QString path = dir + u'/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // If the file cannot be opened, nothing is written and the path is still returned.
    if (f.open(QIODevice::WriteOnly))
        f.write(data::toCp1251(content));
    return path;
}

lists::ListControl *listOf(QWidget *window)
{
    return window->findChild<lists::ListControl *>(QStringLiteral("Combo1"));
}

void clearLines(shell::MainWindow &w)
{
    for (int n = 1; n <= 3; ++n)
        w.setLine(n, QString());
}

QStringList inListOrder(QStringList entries)
{
    lists::sortEntries(entries);
    return entries;
}

} // namespace tarvel::testing
