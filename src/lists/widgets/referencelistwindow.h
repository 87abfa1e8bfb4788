#pragma once
// A reference list window: the list control Combo1 and, where the window has one, the
// sort button that swaps between name order and code order.

#include "base/widgets/form.h"
#include "lists/swaprules.h"

#include <QStringList>

namespace tarvel::lists {

class ListControl;

class ReferenceListWindow : public shell::Form
{
    Q_OBJECT
public:
    using shell::Form::Form;

    ListControl *list() const { return listControl; }
    QPushButton *sortButton() const { return sortToggle; }
    // The order the window opens with, or the one the sort button swaps to.
    enum class SortOrder { Opening, Swapped };
    SortOrder sortOrder() const { return order; }

    // Hands the text to the list's edit line as typing, so the list jumps to it once
    // the window runs. The key presses are queued, not handled here: they reach the
    // list after it has been filled, whatever the window does during its load.
    void replayInput(const QString &text);

protected:
    // Window-font list text: dark blue, MS Sans Serif 8.25 bold.
    ListControl *addList(const QRect &geometry, bool sorted = true);
    // The sort button (Arial 9.75 bold), whose click runs the swap sort toggle.
    QPushButton *addSortButton(const QRect &geometry, const QString &firstCaption, const QString &secondCaption);

    // Entries come from a data file; the swapped order rewrites each item by rule.
    void useDataFile(const QString &relativeName, SwapRule rule);
    // Entries come from two stored lists, one per order.
    void useTwinLists(QStringList first, QStringList second);
    // The window's caption reads "Идет сортировка" while a toggle refills the list.
    void useBusyCaption(bool on) { busyCaption = on; }

    // Fills the list for the current order. A data file that cannot be read is reported
    // once, naming the file; the list then shows what could be read. Returns false then.
    bool fill();
    // The swap sort toggle.
    virtual void toggleSort();
    void resetSortOrder();

private:
    ListControl *listControl = nullptr;
    QPushButton *sortToggle = nullptr;
    QString captions[2];
    QString dataFile;
    SwapRule rule = SwapRule::None;
    QStringList twins[2];
    bool fromFile = false;
    bool busyCaption = false;
    SortOrder order = SortOrder::Opening;
};

} // namespace tarvel::lists
