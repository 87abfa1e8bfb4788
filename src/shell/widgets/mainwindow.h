#pragma once
// The main window: the input field T1, the result lines M1..M3, twelve buttons and the
// menu. Each subsystem connects its own buttons and menu items (features.h); the
// window itself only lays them out and offers the input, the lines and the saved inputs.

#include "shell/lookupanswer.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel {

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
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

    // Carries out a lookup's answer: the messages before, the result lines, the
    // messages after (opening a list window is the caller's).
    void apply(const LookupAnswer &answer);

    QPushButton *button(const QString &objectName) const;
    QAction *menuAction(const QString &objectName) const;

    // Texts of the input field kept for the list windows that replay them.
    QString postalSavedInput;
    QString localitySavedInput;
    QString flagsSavedInput;

private:
    QLineEdit *t1 = nullptr;
    QLabel *lines[3] = {};
};

} // namespace tarvel
