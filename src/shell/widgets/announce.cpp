#include "shell/widgets/announce.h"

#include "platform/widgets/desktop.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace tarvel::shell {

namespace {

// The window's notification: hidden, it only holds the text last spoken.
class Announcer : public platform::Notice
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window) : platform::Notice(window) { setObjectName(QStringLiteral("Announcer")); }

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
        tell(joined);
    }

    struct Part
    {
        const QWidget *from; // only compared, never used
        QString text;
    };
    QList<Part> pending;
};

Announcer *announcerOf(const QWidget *window, bool create)
{
    if (!window)
        return nullptr;
    if (auto *a = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly))
        return a;
    if (!create)
        return nullptr;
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
    return a ? a->told() : QString();
}

} // namespace tarvel::shell

#include "announce.moc"
