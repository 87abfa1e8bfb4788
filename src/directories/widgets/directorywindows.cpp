#include "directories/widgets/directorywindows.h"

#include "data/shippedfiles.h"
#include "data/tdbreader.h"
#include "directories/lookups.h"
#include "directories/postal.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"
#include "shell/widgets/messagebox.h"

#include <QPushButton>

namespace tarvel::directories {

namespace {

const QString kLoading = QStringLiteral("Идет загрузка базы");

QString localityFileName()
{
    return QString::fromUtf16(data::names::localityCodes);
}

void showLines(MainWindow *w, const ResultLines &lines)
{
    for (int i = 0; i < 3; ++i)
        w->setLine(i + 1, lines[size_t(i)]);
}

// The list windows write back into the main window, which a window opened on its own
// (in a benchmark, say) does not have.
void emptyResultLine1()
{
    if (MainWindow *w = MainWindow::instance())
        w->setLine(1, QString());
}

void emptyInputField()
{
    if (MainWindow *w = MainWindow::instance())
        w->setInputText(QString());
}

} // namespace

PostalListWindow::PostalListWindow(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("index"), QStringLiteral("Почтовые индексы Российской Федерации"), 8190,
                          5310)
{
    setFont(programFont(FontFace::MsSansSerif, 8.25, true));
    addList(tw(120, 240, 7935, 4080));
    addSortButton(tw(120, 4560, 7935, 495), QStringLiteral("Сортировать по индексу"),
                  QStringLiteral("Сортировать по названию"));
    setTabOrder(list(), sortButton());
    useDataFile(postalFileName(), SwapRule::FixedWidth);
    useBusyCaption(true);
}

void PostalListWindow::load()
{
    // The saved input goes to the list's edit line as typing, so the list opens at the
    // place the user had typed.
    if (MainWindow *w = MainWindow::instance())
        replayInput(w->postalSavedInput);
    fill();
    list()->setFocus();
    emptyResultLine1();
}

void PostalListWindow::unload()
{
    emptyInputField();
    emptyResultLine1();
    resetSortFlag();
}

LocalityListWindow::LocalityListWindow(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("spisoktel"), QStringLiteral("Телефонные коды населенных пунктов"), 5325,
                          5355)
{
    setFont(programFont(FontFace::MsSansSerif, 8.25, true));
    addList(tw(120, 240, 5055, 4080));
    addSortButton(tw(120, 4560, 5055, 495), QStringLiteral("Сортировать по коду"),
                  QStringLiteral("Сортировать по названию"));
    setTabOrder(sortButton(), list());
    useDataFile(localityFileName(), SwapRule::LastHyphen);
    useBusyCaption(true);
}

void LocalityListWindow::load()
{
    if (MainWindow *w = MainWindow::instance())
        replayInput(w->localitySavedInput);
    fill();
    // The sort button is first in tab order and has the focus; the replayed typing is
    // delivered to the list's edit line all the same.
    sortButton()->setFocus();
    emptyResultLine1();
}

void LocalityListWindow::unload()
{
    emptyInputField();
    resetSortFlag();
}

OblastChooser::OblastChooser(QWidget *owner)
    : Form(owner, QStringLiteral("Form16"), QStringLiteral("Телефонные коды"), 3615, 2895)
{
    const QFont font = programFont(FontFace::Arial, 9, true);
    for (const Oblast &o : oblasts()) {
        QPushButton *b = addButton(QString::fromLatin1(o.button), QString::fromUtf16(o.caption),
                                   tw(240, o.buttonTop, 3135, 255), font);
        const int number = o.number;
        connect(b, &QPushButton::clicked, this, [this, number] { choose(number); });
    }
}

void OblastChooser::choose(int number)
{
    setCurrentOblast(number);
    // The list takes the chooser's place; closing it returns to the main window.
    replaceWith(std::make_unique<OblastListWindow>(parentWidget()));
}

OblastListWindow::OblastListWindow(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("Form17"), QString(), 5295, 5325)
{
    setFont(programFont(FontFace::MsSansSerif, 8.25, true));
    addList(tw(120, 240, 5055, 4080));
    addSortButton(tw(120, 4560, 5055, 495), QStringLiteral("Сортировать по коду"),
                  QStringLiteral("Сортировать по названию"));
    setTabOrder(list(), sortButton());
}

void OblastListWindow::useOblastFile()
{
    useDataFile(QString::fromUtf16(oblastByNumber(currentOblast()).file), SwapRule::LastHyphen);
}

void OblastListWindow::load()
{
    setWindowTitle(QString::fromUtf16(oblastByNumber(currentOblast()).caption));
    useOblastFile();
    fill();
    list()->setFocus();
    emptyResultLine1();
}

void OblastListWindow::toggleSort()
{
    useOblastFile();
    ReferenceListWindow::toggleSort();
}

void OblastListWindow::unload()
{
    emptyInputField();
    resetSortFlag();
}

CountryListWindow::CountryListWindow(QWidget *owner)
    : StoredListWindow(owner, QStringLiteral("spisok"), QStringLiteral("Телефонные коды стран"), 5340, 4605,
                       countryList())
{
}

TimeListWindow::TimeListWindow(QWidget *owner)
    : StoredListWindow(owner, QStringLiteral("spisokchp"), QStringLiteral("Расхождение во времени"), 5325, 4590,
                       timeList())
{
}

void postalCodesCommand(MainWindow *w)
{
    const QString input = w->inputText();
    w->postalSavedInput = input;
    w->clearLines();
    if (postalOpensList(input)) {
        w->showLineNow(1, kLoading);
        openModal(std::make_unique<PostalListWindow>(w));
        return;
    }
    w->showLineNow(1, QStringLiteral("Идет поиск"));
    const PostalSearch found = searchPostalCode(input);
    if (found.scan.status == ScanResult::Missing || found.scan.status == ScanResult::Unreadable) {
        showMessage(scanProblemText(found.scan), w);
        // Nothing was searched, so "НЕ НАЙДЕН!" would be a wrong answer.
        w->setLine(1, QString());
        return;
    }
    showLines(w, postalResultLines(found.match));
    if (!found.scan.ok())
        showMessage(scanProblemText(found.scan), w);
}

void localityCodesCommand(MainWindow *w)
{
    w->localitySavedInput = w->inputText();
    w->showLineNow(1, kLoading);
    w->setLine(2, QString());
    w->setLine(3, QString());
    openModal(std::make_unique<LocalityListWindow>(w));
}

void oblastCodesCommand(MainWindow *w)
{
    openModal(std::make_unique<OblastChooser>(w));
}

void countryCodesCommand(MainWindow *w)
{
    const QString input = w->inputText();
    if (input.isEmpty()) {
        w->clearLines();
        openModal(std::make_unique<CountryListWindow>(w));
        return;
    }
    showLines(w, lookupCountryCode(input));
}

void timeDifferenceCommand(MainWindow *w)
{
    const QString input = w->inputText();
    if (input.isEmpty()) {
        w->clearLines();
        openModal(std::make_unique<TimeListWindow>(w));
        return;
    }
    showLines(w, lookupTimeDifference(input));
}

} // namespace tarvel::directories
