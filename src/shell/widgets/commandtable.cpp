#include "shell/widgets/commandtable.h"

#include "shell/widgets/form.h"

#include <QHash>
#include <QtDebug>

namespace tarvel::shell {

namespace {

QHash<QString, WindowMaker> &makers()
{
    static QHash<QString, WindowMaker> m;
    return m;
}

} // namespace

void registerWindows(const std::vector<WindowRow> &rows)
{
    for (const WindowRow &row : rows)
        makers().insert(row.name, row.make);
}

std::unique_ptr<Form> makeWindow(const QString &name, QWidget *owner, const std::optional<QString> &input)
{
    const auto it = makers().constFind(name);
    if (it == makers().constEnd() || !*it) {
        qWarning("no window is registered as %s", qUtf8Printable(name));
        return nullptr;
    }
    return (*it)(owner, input);
}

void openWindow(const QString &name, QWidget *owner, const std::optional<QString> &input)
{
    if (std::unique_ptr<Form> w = makeWindow(name, owner, input))
        openModal(std::move(w));
}

} // namespace tarvel::shell
