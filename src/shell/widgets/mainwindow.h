#pragma once
// The main window: the input field T1, the result lines M1..M3, the buttons and the
// two menus. It builds a button or menu item for every command row (commandtable.h),
// connects it to the row's handler and carries out the answers.

#include "base/answer.h"
#include "base/widgets/commandtable.h"

#include <QMainWindow>

#include <vector>

class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;

namespace tarvel::shell {

// The most characters the input field takes. Every code a lookup knows is a few dozen
// characters at most, and no list entry is longer than this (a data file's item is cut
// at the same length): whatever a longer text would find, its first characters find
// too. A text of megabytes pasted into the field would hold every repaint of it.
inline constexpr int maxInputLength = 500;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Without rows the window has its input field, result lines and empty menus only.
    explicit MainWindow(std::span<const shell::CommandRow> commands = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    QString inputText() const;
    void setInputText(const QString &text);
    QLineEdit *input() const { return inputField; }

    // Result lines 1..3.
    QString line(int n) const;
    void setLine(int n, const QString &text);
    // Shows a line's new text at once, for texts that announce a long operation.
    void showLineNow(int n, const QString &text);

    // Carries out an answer, in the order shell::Answer gives; the answers of a window it
    // opens are carried out here too.
    void carryOut(const shell::Answer &answer);

    QPushButton *button(const QString &objectName) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
#include <vector>

    friend QStringList connectedItems(const MainWindow &window);

    // The row that answers for dropped and pasted data, if any.
    const shell::CommandRow *dataTaker(const QMimeData *data) const;

    QStringList connected;
    std::vector<shell::CommandRow> takers;
    QLineEdit *inputField = nullptr;
    QLabel *lines[3] = {};
};

} // namespace tarvel::shell
