#include "shell/widgets/desktop.h"
#include "shell/widgets/desktop_p.h"

#include "platform/system.h"
#include "platform/widgets/desktop.h"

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
    return replacement() ? replacement()(url) : platform::openWithDesktop(url);
}

help::Desktop helpDesktop()
{
    help::Desktop d;
    d.open = openWithDesktop;
    if (!replacement()) {
        d.ask = platform::askViewer;
        return d;
    }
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
