#pragma once
// The list part of the list control, as assistive technologies see it: only the rows in
// sight are its children. A screen reader that walks a window (on opening it, on every
// change it is told of) otherwise walks each of tens of thousands of entries over the
// accessibility bus, one query after another, and falls silent for minutes; entries
// out of sight are reached the way a user reaches them, by scrolling or typing.

#include <QAccessible>
#include <QHash>
#include <QListView>

namespace tarvel::lists {

class EntryView : public QListView
{
    Q_OBJECT
public:
    explicit EntryView(QWidget *parent = nullptr);
    ~EntryView() override;

    void setModel(QAbstractItemModel *model) override;

    // The rows wholly or partly in sight: the first and how many (0 when none).
    std::pair<int, int> shownRows() const;

    // The accessibility interface of a row, made once while the list stays as it is.
    QAccessibleInterface *rowInterface(int row) const;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    // The rows' interfaces describe rows by number: once the entries change they are
    // dropped, and the next query makes them anew.
    void dropRowInterfaces();

    mutable QHash<int, QAccessible::Id> rowIds;
};

} // namespace tarvel::lists
