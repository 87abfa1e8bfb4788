#include "vehicles/widgets/platelistwindow.h"

#include "lists/widgets/listcontrol.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvel::vehicles {

namespace {

// Caption, entries and sample plate come from the group.
lists::ListDescription describe(const PlateGroup &group)
{
    return {
        .name = u"Form19",
        .caption = group.listCaption,
        .width = 8055,
        .height = 5550,
        .list = {120, 240, 7815, 3300},
        .listName = u"Список кодов номерных знаков",
        .sortButton = {.place = {120, 4800, 7815, 495},
                       .captions = {u"Сортировать по значению", u"Сортировать по коду"}},
        .preview = {.picture = {2520, 3840, 3030, 570},
                    .placeholder = group.picture,
                    .placeholderName = group.pictureName},
    };
}

} // namespace

PlateListWindow::PlateListWindow(QWidget *owner, const PlateGroup &group)
    : lists::ListWindow(owner, describe(group)), group(group), detail(new QPlainTextEdit(this))
{
    unsetCursor();
    useTwinLists(plateEntries(group.number, PlateOrder::ByCode), plateEntries(group.number, PlateOrder::ByMeaning));
    detail->setObjectName(QStringLiteral("Text1"));
    detail->setAccessibleName(QStringLiteral("Значение выбранного кода"));
    detail->setGeometry(tw(120, 3720, 7815, 1005));
    detail->setFont(shell::programFont(shell::FontFace::MsSansSerif, 8.25, true));
    shell::setColors(detail, shell::colors::yellow, shell::colors::darkBlue);
    detail->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // It shows the chosen entry; there is nothing to edit in it.
    detail->setReadOnly(true);
    detail->setTabChangesFocus(true);
    if (sortButton())
        setTabOrder(sortButton(), detail);
    // The sample plate lies over the detail box.
    if (picture())
        picture()->raise();

    connect(list(), &lists::ListControl::chosen, this, &PlateListWindow::showEntry);
    connect(list()->listView(), &QListView::doubleClicked, this, &PlateListWindow::showPicture);
    list()->editLine()->installEventFilter(this);
}

bool PlateListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A character typed into the list brings the picture back; the typing itself goes on
    // to the list, which jumps to the first entry beginning with it.
    if (watched == list()->editLine() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty() && typed.front().isPrint())
            showPicture();
    }
    return lists::ListWindow::eventFilter(watched, event);
}

void PlateListWindow::showEntry()
{
    detail->setPlainText(list()->text());
    if (picture())
        picture()->hide();
}

void PlateListWindow::showPicture()
{
    detail->clear();
    if (picture())
        picture()->show();
}

} // namespace tarvel::vehicles
