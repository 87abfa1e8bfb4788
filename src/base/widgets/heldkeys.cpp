#include "base/widgets/heldkeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace tarvel::shell {

namespace {

// Sees each key event once, as it reaches a window, before the control with the focus
// does: what a window passes on to its parents is the same press, not another one.
class HeldKeyFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!watched->isWindowType())
                break;
            const auto *k = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyRelease) {
                keys.release(k->key(), k->isAutoRepeat());
                break;
            }
            if (!keys.press(k->key(), k->isAutoRepeat())) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::ApplicationDeactivate: keys.forget(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HeldKeys keys;
};

} // namespace

int HeldKeys::bit(int key)
{
    switch (key) {
    case Qt::Key_Return: return 1;
    case Qt::Key_Enter: return 2;
    case Qt::Key_Escape: return 4;
    default: return 0;
    }
}

bool HeldKeys::press(int key, bool autoRepeat)
{
    const int b = bit(key);
    if (!b)
        return true;
    // A repetition is not always marked as one: a key seen pressed and not yet released
    // is held, whatever the event says.
    if (autoRepeat || (held & b))
        return false;
    held |= b;
    return true;
}

void HeldKeys::release(int key, bool autoRepeat)
{
    // Where the keyboard repeats a key as releases and presses in turn, the releases
    // between are marked as repetitions.
    if (!autoRepeat)
        held &= ~bit(key);
}

void countHeldKeysOnce()
{
    static QPointer<QObject> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new HeldKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace tarvel::shell
