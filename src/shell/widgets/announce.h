#pragma once
// Answers spoken by screen readers. A result line or a marked list entry changes where
// the focus is not, and a screen reader speaks changes of the focused control only. Each
// window therefore carries a notification that is never drawn (platform::Notice):
// announce() tells it the text, which screen readers speak at once and keep in their
// list of notifications, whatever has the focus. The screen does not change.

#include <QString>

class QWidget;

namespace tarvel::shell {

// Has screen readers speak the text on behalf of the window of from, the control whose
// change it tells. Texts given during one pass of the event loop are spoken together, in
// the order given: of one control only its last, a text equal to the one before it
// once; empty texts are left out.
void announce(QWidget *from, const QString &text);

// The last text spoken on behalf of the window (empty before the first), once the
// event loop has passed.
QString lastAnnouncement(const QWidget *window);

} // namespace tarvel::shell
