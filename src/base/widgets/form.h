#pragma once
// A secondary window of the program: modal, fixed size given in twips, dark blue,
// centred on the window that opened it, with the program's icon and pointer.
//
// Windows that replace each other (a chooser closed by the window it opens) do not
// nest event loops: the opener runs openModal(), the replaced window records its
// successor and closes, and openModal() shows the successor next.
//
// A window tells the window that opened it what to change there (empty a result line,
// write an answer) by the signal answered(), which openModal() connects.

#include "base/answer.h"
#include "base/widgets/look.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvel::shell {

class Form : public QDialog
{
    Q_OBJECT
public:
    Form(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips, int heightTwips);
    ~Form() override;

    // Loads, shows modally and returns once the window is closed; hands back the
    // window that replaced it, if any.
    std::unique_ptr<Form> runModal();

signals:
    // What the window that opened this one is to carry out.
    void answered(const tarvel::shell::Answer &answer);

protected:
    // Runs before the window is first shown (fill lists, set captions).
    virtual void load() {}
    // Runs when the window closes, whether the user closed it or a successor replaced it.
    virtual void unload() {}

    // Closes this window and has next shown in its place.
    void replaceWith(std::unique_ptr<Form> next);

    QRect tw(int left, int top, int width, int height) const { return twipsRect(this, left, top, width, height); }
    QPushButton *addButton(const QString &name, const QString &caption, const QRect &geometry, const QFont &font);
    QLabel *addLabel(const QString &name, const QString &text, const QRect &geometry, const QFont &font,
                     const QColor &textColor, const QColor &background = QColor(),
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // spokenName: what a screen reader calls the field (it has no caption of its own).
    QLineEdit *addLineEdit(const QString &name, const QRect &geometry, const QFont &font, const QColor &textColor,
                           const QString &spokenName);

    // The button Enter presses wherever the focus is (unless it is on another push
    // button, which Enter then presses). Without one, Enter does nothing.
    void setEnterButton(QAbstractButton *button) { enterButton = button; }

    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Form> successor;
    friend bool isReplaced(const Form &form);
    QPointer<QAbstractButton> enterButton;
};

// Opens the window modally, then every window that replaces it in turn; what each of
// them answers goes to answers.
void openModal(std::unique_ptr<Form> first, const AnswerSink &answers = {});

// The opener of a window built over its owner from these values (copied into the opener,
// so that every opening builds the window afresh with the same values).
template <class Window, class... Values>
Opener opener(Values... values)
{
    return [values...](QWidget *owner, const AnswerSink &answers) {
        openModal(std::make_unique<Window>(owner, values...), answers);
    };
}

} // namespace tarvel::shell
