#pragma once
// Every message the program shows: modal, one OK button, the warning icon, title "Тарвел".

#include <QString>

#include <functional>

class QWidget;

namespace tarvel::shell {

// Shows the message and returns when the user has closed it.
void showMessage(const QString &text, QWidget *parent = nullptr);

// Tests route messages to a function instead of a box; an empty function restores the box.
using MessageSink = std::function<void(const QString &)>;
void setMessageSink(MessageSink sink);

} // namespace tarvel::shell
