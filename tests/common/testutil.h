#pragma once
// Helpers for driving the windows in tests.

#include "shell/widgets/mainwindow.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace tarvel::testing {

// Collects the program's messages instead of showing boxes, for as long as it lives.
class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList messages;
};

// Runs action once a modal window other than the ones already open is shown, then
// returns. Arm it before the click that opens the window; the action must close it
// (or arm the next step). Fails the test if nothing opens within the time limit.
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

// The main window as the program builds it: every subsystem's commands connected and
// windows known.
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

class ProgramWindow : public shell::MainWindow
{
public:
    ProgramWindow();
};

// Writes content (encoded to Windows-1251) into dir/name; returns the full path.
QString writeCp1251File(const QString &dir, const QString &name, const QString &content);

} // namespace tarvel::testing
