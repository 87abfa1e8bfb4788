#include "lists/widgets/listcontrol.h"

#include "data/tdbreader.h"
#include "shell/widgets/announce.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

namespace tarvel::lists {

ListControl::ListControl(QWidget *parent, bool sorted)
    : QWidget(parent)
    , sorted(sorted)
    , edit(new QLineEdit(this))
    , view(new QListView(this))
    , model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("Combo1"));
    edit->setObjectName(QStringLiteral("Combo1Edit"));
    view->setObjectName(QStringLiteral("Combo1List"));
    view->setModel(model);
    view->setUniformItemSizes(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::NoFocus); // one tab stop: the edit line, as in a combo box
    setFocusProxy(edit);
    setFocusPolicy(Qt::StrongFocus);
    edit->setAccessibleName(QStringLiteral("Строка поиска в списке"));
    setSpokenName(QStringLiteral("Список"));

    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &ListControl::jumpTo);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { takeChosen(); });
    connect(view, &QListView::clicked, this, [this] { takeChosen(); });
}

bool ListControl::eventFilter(QObject *watched, QEvent *event)
{
    // Arrow and page keys in the edit line move through the list, as in a combo box.
    if (watched == edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            auto *k = static_cast<QKeyEvent *>(event);
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
            QCoreApplication::sendEvent(view, &copy);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ListControl::resizeEvent(QResizeEvent *)
{
    const int editHeight = edit->sizeHint().height();
    edit->setGeometry(0, 0, width(), editHeight);
    view->setGeometry(0, editHeight, width(), height() - editHeight);
}

void ListControl::setEntries(QStringList entries)
{
    // A row is laid out whole on every paint: an entry far longer than any real one is
    // cut, wherever it came from.
    for (QString &e : entries) {
        if (e.size() > data::maxItemLength)
            e.truncate(data::maxItemLength);
    }
    if (sorted) {
        sortedData = sortedEntries(std::move(entries));
        model->setStringList(sortedData.texts);
    } else {
        plain = std::move(entries);
        model->setStringList(plain);
    }
    // A new fill is read from its first entry, whatever was scrolled to before.
    view->scrollToTop();
    if (model->rowCount() == 0)
        edit->clear();
}

void ListControl::clear()
{
    sortedData = {};
    plain.clear();
    model->setStringList({});
    view->scrollToTop();
    edit->clear();
}

QStringList ListControl::entries() const
{
    return model->stringList();
}

qsizetype ListControl::count() const
{
    return model->rowCount();
}

QString ListControl::entry(qsizetype row) const
{
    return model->index(int(row)).data().toString();
}

qsizetype ListControl::currentRow() const
{
    const QModelIndex i = view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString ListControl::text() const
{
    return edit->text();
}

void ListControl::setSpokenName(const QString &name)
{
    setAccessibleName(name);
    view->setAccessibleName(name);
    edit->setAccessibleDescription(
        QStringLiteral("%1: введите начало записи, и список перейдет к ней; стрелки вверх и вниз выбирают запись")
            .arg(name));
}

void ListControl::jumpTo(const QString &typed)
{
    if (typed.isEmpty())
        return;
    qsizetype row = -1;
    if (sorted) {
        row = sortedData.firstWithPrefix(typed);
    } else {
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain[i].startsWith(typed, Qt::CaseInsensitive)) {
                row = i;
                break;
            }
        }
    }
    if (row < 0)
        return;
    const QModelIndex index = model->index(int(row));
    jumping = true;
    view->setCurrentIndex(index);
    view->scrollTo(index, QAbstractItemView::PositionAtTop);
    jumping = false;
    shell::announce(this, entry(row));
}

void ListControl::takeChosen()
{
    if (jumping)
        return;
    const QModelIndex i = view->currentIndex();
    if (!i.isValid())
        return;
    // Spoken before what the choice shows elsewhere in the window.
    shell::announce(this, i.data().toString());
    edit->setText(i.data().toString());
    emit chosen();
}

} // namespace tarvel::lists
