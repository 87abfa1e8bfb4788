#include "lists/widgets/entryview.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace tarvel::lists {

namespace {

// One entry of the list, by its row.
class RowInterface : public QAccessibleInterface
{
public:
    RowInterface(EntryView *view, int row) : view(view), row(row) {}

    bool isValid() const override { return view && row < view->model()->rowCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return view ? view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return view->model()->index(row, 0).data().toString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = view->visualRect(view->model()->index(row, 0));
        return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        const QModelIndex index = view->model()->index(row, 0);
        s.selected = view->selectionModel() && view->selectionModel()->isSelected(index);
        s.active = view->currentIndex() == index;
        const auto [first, count] = view->shownRows();
        if (row < first || row >= first + count)
            s.offscreen = true;
        if (!view->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<EntryView> view;
    int row;
};

class ListInterface : public QAccessibleWidget
{
public:
    explicit ListInterface(EntryView *view) : QAccessibleWidget(view, QAccessible::List) {}

    EntryView *view() const { return static_cast<EntryView *>(widget()); }

    int childCount() const override { return view()->shownRows().second; }

    QAccessibleInterface *child(int index) const override
    {
        const auto [first, count] = view()->shownRows();
        if (index < 0 || index >= count)
            return nullptr;
        return view()->rowInterface(first + index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
            return -1;
        const auto [first, count] = view()->shownRows();
        for (int i = 0; i < count; ++i) {
            if (view()->rowInterface(first + i) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(local);
        return index.isValid() ? view()->rowInterface(index.row()) : nullptr;
    }
};

QAccessibleInterface *listInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(EntryView::staticMetaObject.className()))
        if (auto *v = qobject_cast<EntryView *>(object))
            return new ListInterface(v);
    return nullptr;
}

} // namespace

EntryView::EntryView(QWidget *parent) : QListView(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(listInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

EntryView::~EntryView()
{
    dropRowInterfaces();
}

void EntryView::setModel(QAbstractItemModel *m)
{
    if (model())
        disconnect(model(), nullptr, this, nullptr);
    QListView::setModel(m);
    dropRowInterfaces();
    if (!m)
        return;
    const auto drop = [this] { dropRowInterfaces(); };
    connect(m, &QAbstractItemModel::modelReset, this, drop);
    connect(m, &QAbstractItemModel::rowsInserted, this, drop);
    connect(m, &QAbstractItemModel::rowsRemoved, this, drop);
    connect(m, &QAbstractItemModel::rowsMoved, this, drop);
    connect(m, &QAbstractItemModel::layoutChanged, this, drop);
}

std::pair<int, int> EntryView::shownRows() const
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0 || viewport()->height() <= 0)
        return {0, 0};
    const QModelIndex top = indexAt(QPoint(1, 0));
    if (!top.isValid())
        return {0, 0};
    const QModelIndex bottom = indexAt(QPoint(1, viewport()->height() - 1));
    const int last = bottom.isValid() ? bottom.row() : rows - 1;
    return {top.row(), last - top.row() + 1};
}

QAccessibleInterface *EntryView::rowInterface(int row) const
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return nullptr;
    if (const auto it = rowIds.constFind(row); it != rowIds.constEnd()) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(*it))
            return known;
    }
    auto *made = new RowInterface(const_cast<EntryView *>(this), row);
    rowIds.insert(row, QAccessible::registerAccessibleInterface(made));
    return made;
}

void EntryView::dropRowInterfaces()
{
    for (const QAccessible::Id id : std::as_const(rowIds))
        QAccessible::deleteAccessibleInterface(id);
    rowIds.clear();
}

void EntryView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QListView would also tell assistive technologies that the marked entry took the
    // keyboard focus, which stays in the edit line: a screen reader then left the edit
    // line for the list at every key typed. The entry is spoken by announcement instead.
    QAbstractItemView::currentChanged(current, previous);
}

void EntryView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // QListView would name the entry by its row among all entries, which is no child here.
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    const QModelIndex marked = selected.indexes().value(0);
    if (!marked.isValid())
        return;
    const auto [first, count] = shownRows();
    if (marked.row() >= first && marked.row() < first + count) {
        QAccessibleEvent event(this, QAccessible::SelectionAdd);
        event.setChild(marked.row() - first);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tarvel::lists
