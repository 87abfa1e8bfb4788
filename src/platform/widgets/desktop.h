#pragma once
// What the windows need from the operating system: handing documents and addresses to
// the desktop, and telling screen readers a text. Each system answers it in a file of its
// own (linux.cpp, windows.cpp).

#include <QString>
#include <QUrl>
#include <QWidget>

namespace tarvel::platform {

// Asks the desktop to open url (a local file, or a web or mail address) with its
// default application and returns at once; false when nothing could be started for it.
bool openWithDesktop(const QUrl &url);

// A control that is never drawn and that screen readers take for a notification: what
// it is told they speak at once and keep in their list of notifications, whatever has
// the focus. The screen does not change.
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *window);

    void tell(const QString &text);
    QString told() const { return text; }

private:
    QString text;
};

} // namespace tarvel::platform
