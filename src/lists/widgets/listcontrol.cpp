#include "lists/widgets/listcontrol.h"

#include "data/tdbreader.h"
#include "lists/widgets/entryview.h"
#include "shell/widgets/announce.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace tarvel::lists {

ListControl::ListControl(QWidget *parent, bool sorted)
    : QWidget(parent)
    , sorted(sorted)
    , edit(new QLineEdit(this))
    , view(new EntryView(this))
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
    view->viewport()->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, &ListControl::jumpTo);
    connect(edit, &QLineEdit::textChanged, this, &ListControl::updateEditTip);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        takeChosen();
        if (!jumping)
            showMarkedEntry();
    });
    connect(view, &QListView::clicked, this, [this] { takeChosen(); });
}

bool ListControl::eventFilter(QObject *watched, QEvent *event)
{
    // Arrow and page keys in the edit line move through the list, as in a combo box.
    if (watched == edit && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const int key = k->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text());
            QCoreApplication::sendEvent(view, &copy);
            return true;
        }
        // Enter chooses the entry that typing marked, as a click on it would; with none
        // marked the key goes on to the window.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && !(k->modifiers() & ~Qt::KeypadModifier) && currentRow() >= 0) {
            takeChosen();
            return true;
        }
    }
    // The entry under the pointer, whole, where the list cuts it.
    if (watched == view->viewport() && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex i = view->indexAt(help->pos());
        if (i.isValid() && entryCut(i.row()))
            QToolTip::showText(help->globalPos(), i.data().toString(), view->viewport(), view->visualRect(i));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ListControl::entryCut(qsizetype row) const
{
    const QModelIndex i = model->index(int(row));
    if (!i.isValid())
        return false;
    // The text as an item view lays it out: a margin on either side of it.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int needed = view->fontMetrics().horizontalAdvance(i.data().toString()) + 2 * margin;
    const int left = view->visualRect(i).left();
    return left < 0 || left + needed > view->viewport()->width();
}

void ListControl::showMarkedEntry()
{
    if (!isVisible())
        return;
    const QModelIndex i = view->currentIndex();
    if (!i.isValid() || !entryCut(i.row())) {
        // A tip still showing an entry marked before would pass for this one.
        QToolTip::hideText();
        return;
    }
    const QRect r = view->visualRect(i);
    QToolTip::showText(view->viewport()->mapToGlobal(r.bottomLeft()), i.data().toString(), view->viewport(), r);
}

void ListControl::updateEditTip()
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // A line edit keeps a small margin on either side of its text. Whether a text fits
    // shows in its first characters: any character is at least a pixel wide but for
    // rare marks of no width, so a text that passes the room within room + 1 characters
    // does not fit, whatever follows. Measuring only them keeps a key in a long text
    // from costing a walk over all of it.
    const QString text = edit->text();
    const int width = room.width() - 4;
    const QFontMetrics metrics = edit->fontMetrics();
    const qsizetype head = qMin(text.size(), qsizetype(qMax(width, 0)) + 1);
    const bool cut = metrics.horizontalAdvance(text.first(head)) > width
                     || (head < text.size() && metrics.horizontalAdvance(text) > width);
    edit->setToolTip(cut ? text : QString());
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
    jumping = true;
    if (row < 0) {
        // Nothing begins with the text: an entry left marked from a shorter text would
        // pass for the answer.
        view->setCurrentIndex(QModelIndex());
        view->clearSelection();
    } else {
        const QModelIndex index = model->index(int(row));
        // Scrolled first: the list tells assistive technologies of a marked entry only
        // while it is in sight.
        view->scrollTo(index, QAbstractItemView::PositionAtTop);
        view->setCurrentIndex(index);
    }
    jumping = false;
    showMarkedEntry();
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
