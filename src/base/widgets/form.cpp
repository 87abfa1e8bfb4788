#include "base/widgets/form.h"
#include "base/widgets/form_p.h"

#include "base/widgets/fittinglabel.h"
#include "base/widgets/wrapbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvel::shell {

Form::Form(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips, int heightTwips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);
    applyWindowLook(this);
    setFixedSize(twipsToPixels(this, widthTwips), twipsToPixels(this, heightTwips));
}

Form::~Form() = default;

std::unique_ptr<Form> Form::runModal()
{
    load();
    if (!successor)
        exec();
    unload();
    return std::move(successor);
}

void Form::replaceWith(std::unique_ptr<Form> next)
{
    successor = std::move(next);
    if (isVisible())
        done(QDialog::Accepted);
}

QPushButton *Form::addButton(const QString &name, const QString &caption, const QRect &geometry, const QFont &font)
{
    auto *b = new WrapButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(font);
    return b;
}

QLabel *Form::addLabel(const QString &name, const QString &text, const QRect &geometry, const QFont &font,
                       const QColor &textColor, const QColor &background, Qt::Alignment align)
{
    auto *l = new FittingLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    setColors(l, textColor, background);
    return l;
}

QLineEdit *Form::addLineEdit(const QString &name, const QRect &geometry, const QFont &font, const QColor &textColor,
                             const QString &spokenName)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    e->setAccessibleName(spokenName);
    e->setGeometry(geometry);
    e->setFont(font);
    setColors(e, textColor, colors::white);
    return e;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Keys reach the window when the control with the focus has no use for them.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // As the close box: the window's own closing work runs after exec() returns.
        event->accept();
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Never QDialog's default button: no window closes just because Enter was pressed.
        // A held key presses once.
        event->accept();
        if (event->isAutoRepeat())
            return;
        QAbstractButton *target = qobject_cast<QPushButton *>(focusWidget());
        if (!target)
            target = enterButton;
        if (target && target->isVisible() && target->isEnabled())
            target->click();
        return;
    }
    default: QDialog::keyPressEvent(event);
    }
}

void openModal(std::unique_ptr<Form> first, const AnswerSink &answers)
{
    for (std::unique_ptr<Form> f = std::move(first); f;) {
        if (answers)
            QObject::connect(f.get(), &Form::answered, f.get(), answers);
        f = f->runModal();
    }
}

bool isReplaced(const Form &form)
{
    return form.successor != nullptr;
}

} // namespace tarvel::shell
