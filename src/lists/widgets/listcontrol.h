#pragma once
// The list control of the reference windows: an edit line over an always-open list.
// An entry wider than the list shows whole as a tooltip, under the pointer and when it
// is marked; the edit line shows its whole text as a tooltip when it does not fit.
//
// Typing into the edit line scrolls to and marks the first entry that begins with the
// typed text (letter case ignored), or marks nothing when no entry does; choosing an
// entry (a click, the arrow keys, or Enter on the marked one) puts its text into the
// edit line.
// The entry marked by typing or chosen with the keys is spoken by screen readers, which
// do not follow the list while the focus stays in the edit line.

#include "lists/collation.h"

#include <QWidget>

class QLineEdit;
class QListView;
class QStringListModel;

namespace tarvel::lists {

class ListControl : public QWidget
{
    Q_OBJECT
public:
    // sorted: entries are shown in collation order; otherwise in the order given.
    explicit ListControl(QWidget *parent = nullptr, bool sorted = true);

    // Replaces the whole list; a sorted control sorts once here.
    void setEntries(QStringList entries);
    // Empties the list and the edit line.
    void clear();

    QStringList entries() const;
    qsizetype count() const;
    QString entry(qsizetype row) const;
    // Row of the marked entry, or -1.
    qsizetype currentRow() const;

    QString text() const;
    // True when the entry in the row is not wholly in sight, cut at an edge of the list.
    bool entryCut(qsizetype row) const;
    // What screen readers call the list ("Список индексов").
    void setSpokenName(const QString &name);
    QLineEdit *editLine() const { return edit; }
    QListView *listView() const { return view; }

signals:
    // The user chose an entry with the mouse, the arrow keys or Enter (not by typing,
    // which only marks an entry); its text is now in the edit line.
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void jumpTo(const QString &typed);
    void takeChosen();
    // Shows the marked entry whole beside it, when the list cuts it.
    void showMarkedEntry();
    void updateEditTip();

    bool sorted;
    SortedEntries sortedData; // keys for prefix jumps; texts mirror the model
    QStringList plain;        // entries of an unsorted control
    QLineEdit *edit;
    QListView *view;
    QStringListModel *model;
    bool jumping = false;
};

} // namespace tarvel::lists
