#include "shell/widgets/desktop.h"
#include "shell/widgets/desktop_p.h"

#include "shell/defaultapplication.h"

#include <QDesktopServices>

namespace tarvel::shell {

namespace {

// Empty: the real desktop.
std::function<bool(const QUrl &)> &replacement()
{
    static std::function<bool(const QUrl &)> current;
    return current;
}

} // namespace

bool openWithDesktop(const QUrl &url)
{
    return replacement() ? replacement()(url) : QDesktopServices::openUrl(url);
}

help::Desktop helpDesktop()
{
    help::Desktop d;
    d.open = openWithDesktop;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!replacement()) {
        d.ask = [](const QString &path, std::function<void(help::Viewer)> answer) {
            askDefaultApplication(path, std::move(answer));
        };
        return d;
    }
#endif
    d.ask = [](const QString &, const std::function<void(help::Viewer)> &answer) { answer(help::Viewer::Present); };
    return d;
}

DesktopOverride::DesktopOverride(std::function<bool(const QUrl &)> opener)
    : previous(std::exchange(replacement(), std::move(opener)))
{
}

DesktopOverride::~DesktopOverride()
{
    replacement() = std::move(previous);
}

} // namespace tarvel::shell
