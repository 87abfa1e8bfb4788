#include "platform/widgets/desktop.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvel::platform {

namespace {

class NoticeInterface : public QAccessibleWidget
{
public:
    explicit NoticeInterface(Notice *n) : QAccessibleWidget(n, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Notice *>(widget())->told() : QString();
    }

    // Never drawn, but reported as shown: clients pass over hidden objects.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false;
        s.offscreen = false;
        return s;
    }
};

QAccessibleInterface *noticeInterface(const QString &, QObject *object)
{
    if (auto *n = qobject_cast<Notice *>(object))
        return new NoticeInterface(n);
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

} // namespace tarvel::platform
