#pragma once
// Every message the program shows: modal, one OK button, the warning icon, title "Тарвел".

#include <QString>

class QWidget;

namespace tarvel::shell {

// Shows the message and returns when the user has closed it.
void showMessage(const QString &text, QWidget *parent = nullptr);

} // namespace tarvel::shell
