#pragma once
// Handing files and addresses to the desktop's default applications.

#include <QUrl>

#include <functional>

namespace tarvel::shell {

// Asks the desktop to open url with its default application and returns at once;
// false when the desktop has nothing that opens it.
bool openWithDesktop(const QUrl &url);

// Replaces the desktop for as long as it lives (tests record what would be opened).
class DesktopOverride
{
public:
    explicit DesktopOverride(std::function<bool(const QUrl &)> replacement);
    ~DesktopOverride();

private:
    std::function<bool(const QUrl &)> previous;
};

} // namespace tarvel::shell
