#include "shell/widgets/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace tarvel::shell {

namespace {

// The window's notification: hidden, it only holds the text last spoken.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // A later text from the same control replaces the one still waiting: typing marks
    // entry after entry, and only where it ends up is worth hearing.
    void add(const QWidget *from, const QString &text)
    {
        for (Part &p : pending) {
            if (p.from == from) {
                p.text = text;
                return;
            }
        }
        pending.append({from, text});
        if (pending.size() == 1)
            QTimer::singleShot(0, this, &Announcer::speak);
    }

    QString spoken;

private:
    void speak()
    {
        QString joined;
        QString previous;
        for (const Part &part : std::as_const(pending)) {
            if (part.text == previous)
                continue;
            if (!joined.isEmpty())
                joined += joined.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
            joined += part.text;
            previous = part.text;
        }
        pending.clear();
        spoken = joined;
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    struct Part
    {
        const QWidget *from; // only compared, never used
        QString text;
    };
    QList<Part> pending;
};

class AnnouncerInterface : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(Announcer *a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer *>(widget())->spoken : QString();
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

QAccessibleInterface *announcerInterface(const QString &, QObject *object)
{
    if (auto *a = qobject_cast<Announcer *>(object))
        return new AnnouncerInterface(a);
    return nullptr;
}

Announcer *announcerOf(const QWidget *window, bool create)
{
    if (!window)
        return nullptr;
    if (auto *a = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return a;
    if (!create)
        return nullptr;
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    Q_UNUSED(installed);
    return new Announcer(const_cast<QWidget *>(window));
}

} // namespace

void announce(QWidget *from, const QString &text)
{
    if (!from || text.trimmed().isEmpty())
        return;
    announcerOf(from->window(), true)->add(from, text.simplified());
}

QString lastAnnouncement(const QWidget *window)
{
    const Announcer *a = announcerOf(window, false);
    return a ? a->spoken : QString();
}

} // namespace tarvel::shell

#include "announce.moc"
