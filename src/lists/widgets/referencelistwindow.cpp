#include "lists/widgets/referencelistwindow.h"

#include "base/widgets/messagebox.h"
#include "data/tdbreader.h"
#include "lists/widgets/listcontrol.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tarvel::lists {

ListControl *ReferenceListWindow::addList(const QRect &geometry, bool sorted)
{
    listControl = new ListControl(this, sorted);
    listControl->setGeometry(geometry);
    const QFont font = shell::programFont(shell::FontFace::MsSansSerif, 8.25, true);
    listControl->setFont(font);
    shell::setColors(listControl->editLine(), shell::colors::darkBlue, shell::colors::white);
    shell::setColors(listControl->listView(), shell::colors::darkBlue, shell::colors::white);
    return listControl;
}

QPushButton *ReferenceListWindow::addSortButton(const QRect &geometry, const QString &firstCaption,
                                                const QString &secondCaption)
{
    captions[0] = firstCaption;
    captions[1] = secondCaption;
    sortToggle = addButton(QStringLiteral("Command1"), firstCaption, geometry,
                           shell::programFont(shell::FontFace::Arial, 9.75, true));
    connect(sortToggle, &QPushButton::clicked, this, [this] { toggleSort(); });
    return sortToggle;
}

void ReferenceListWindow::useDataFile(const QString &relativeName, SwapRule swapRule)
{
    dataFile = relativeName;
    rule = swapRule;
    fromFile = true;
}

void ReferenceListWindow::useTwinLists(QStringList first, QStringList second)
{
    twins[0] = std::move(first);
    twins[1] = std::move(second);
    fromFile = false;
}

bool ReferenceListWindow::fill()
{
    listControl->clear();
    if (!fromFile) {
        listControl->setEntries(twins[order == SortOrder::Opening ? 0 : 1]);
        return true;
    }
    QStringList entries;
    const SwapRule active = order == SortOrder::Swapped ? rule : SwapRule::None;
    const data::ScanResult result = data::scanRawItems(
        dataFile, [&](QByteArrayView item) { entries.append(applySwapRule(active, data::fromCp1251(item))); });
    listControl->setEntries(std::move(entries));
    if (!result.ok()) {
        shell::showMessage(data::scanProblemText(result), isVisible() ? this : parentWidget());
        return false;
    }
    return true;
}

void ReferenceListWindow::toggleSort()
{
    order = order == SortOrder::Opening ? SortOrder::Swapped : SortOrder::Opening;
    if (sortToggle)
        sortToggle->setText(captions[order == SortOrder::Opening ? 0 : 1]);
    const QString caption = windowTitle();
    if (fromFile && busyCaption)
        setWindowTitle(QStringLiteral("Идет сортировка"));
    fill();
    if (fromFile && busyCaption)
        setWindowTitle(caption);
}

void ReferenceListWindow::resetSortOrder()
{
    order = SortOrder::Opening;
    if (sortToggle)
        sortToggle->setText(captions[0]);
}

void ReferenceListWindow::replayInput(const QString &text)
{
    // One key event carries the whole text: the edit line takes it in at once and the list
    // jumps once, where a key per character re-laid the line and searched the list again
    // for every character typed so far. What the edit line would refuse as typing
    // (control characters) is left out, as it would be key by key.
    QString typed;
    typed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isPrint() || c.category() == QChar::Other_PrivateUse) {
            typed += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            typed += c;
            typed += text[++i];
        }
    }
    if (typed.isEmpty())
        return;
    QLineEdit *target = listControl->editLine();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, typed));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, typed));
    // Once taken in, the text is selected, as in a search field: what the user types next
    // replaces it instead of being added to it.
    QMetaObject::invokeMethod(target, &QLineEdit::selectAll, Qt::QueuedConnection);
}

} // namespace tarvel::lists
