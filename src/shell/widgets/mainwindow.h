#pragma once
// The main window: the input field T1, the result lines M1..M3, twelve buttons and the
// menu. It lays them out, connects every button and menu item to the handler its
// command row names (commandtable.h) and carries out the answers.

#include "shell/answer.h"
#include "shell/widgets/commandtable.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel::shell {

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Connects the table's commands and makes its windows known; without a table the
    // buttons and menu items do nothing.
    explicit MainWindow(const shell::CommandTable &table = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The window the secondary windows write back into.
    static MainWindow *instance();

    QString inputText() const;
    void setInputText(const QString &text);
    QLineEdit *input() const { return t1; }

    // Result lines 1..3.
    QString line(int n) const;
    void setLine(int n, const QString &text);
    void clearLines();
    // Shows a line's new text at once, for texts that announce a long operation.
    void showLineNow(int n, const QString &text);

    // Carries out an answer, in the order shell::Answer gives.
    void carryOut(const shell::Answer &answer);

    // The object names of the buttons and menu items connected to a command, in the
    // order of the table (an item listed twice is listed twice here).
    const QStringList &connectedItems() const { return connected; }

    QPushButton *button(const QString &objectName) const;
    QAction *menuAction(const QString &objectName) const;

private:
    QStringList connected;
    QLineEdit *t1 = nullptr;
    QLabel *lines[3] = {};
};

// Carries out the answer in the program's main window, where there is one (a window
// opened on its own, in a benchmark, has none).
void tellMainWindow(const shell::Answer &answer);

} // namespace tarvel::shell
