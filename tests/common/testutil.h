#pragma once
// Helpers for driving the windows in tests.

#include "shell/widgets/mainwindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace tarvel::lists {
class ListControl;
}

namespace tarvel::testing {

// Collects the program's messages instead of showing boxes, for as long as it lives.
class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList messages;
};

// Runs action once, as soon as a modal window other than the one in front when it was
// armed is shown and active. Arm it before the click that opens the window; the action
// runs inside that window's event loop and must close it (or arm the next step). It
// follows the window's show and activation events, so it waits no longer than the
// window takes to come up.
class ModalWatch : public QObject
{
public:
    explicit ModalWatch(std::function<void(QWidget *)> action);
    // Stops watching without running the action.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();

    QPointer<QWidget> before;
    std::function<void(QWidget *)> action;
    bool checkQueued = false;
};

// A ModalWatch that fails the test if no window comes up within the time limit.
void whenModalOpens(std::function<void(QWidget *)> action, int timeoutMs = 5000);

// Types text into the widget key by key, Cyrillic included (QTest::keyClicks only
// knows Latin keys).
void typeText(QWidget *target, const QString &text);

// Points the data folder at dir for as long as it lives, then back where it was.
class DataFolderOverride
{
public:
    explicit DataFolderOverride(const QString &dir);
    ~DataFolderOverride();

private:
    QString previous;
};

// Swallows the files and addresses the program hands to the desktop while it lives,
// keeping them for a look.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    UrlSink();
    ~UrlSink() override;
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// The main window as the program builds it: a button or menu item for every
// subsystem's command row.
class ProgramWindow : public shell::MainWindow
{
public:
    ProgramWindow();
};

// Opens the program's window of that name on its own, as the checks of every window open
// it, over owner, which carries out its answers; false when the program has no such window.
bool openProgramWindow(shell::MainWindow *owner, const QString &name);

// Writes content (encoded to Windows-1251) into dir/name; returns the full path.
QString writeCp1251File(const QString &dir, const QString &name, const QString &content);

// The list of a list window (Combo1).
lists::ListControl *listOf(QWidget *window);

// Empties the main window's result lines.
void clearLines(shell::MainWindow &w);

// The entries in the order a list window sorts them.
QStringList inListOrder(QStringList entries);

} // namespace tarvel::testing
