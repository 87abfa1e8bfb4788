#include "countries/widgets/countrywindows.h"

#include "countries/countries.h"
#include "lists/widgets/listcontrol.h"
#include "shell/widgets/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace tarvel::countries {

namespace {

const QString kByCode = QStringLiteral("Сортировать по коду");
const QString kByName = QStringLiteral("Сортировать по названию");

// Leaving a country list empties what the user had typed and the first result line;
// the flags saved input stays, so the other list replays it again.
void emptyInputAndLine1()
{
    if (MainWindow *w = MainWindow::instance()) {
        w->setInputText(QString());
        w->setLine(1, QString());
    }
}

QString flagsSavedInput()
{
    MainWindow *w = MainWindow::instance();
    return w ? w->flagsSavedInput : QString();
}

} // namespace

PreviewListWindow::PreviewListWindow(QWidget *owner, const QString &objectName, const QString &caption,
                                     int widthTwips, int heightTwips, const QPoint &pictureTwips,
                                     QString placeholderName, QString (*lookup)(QStringView))
    : ReferenceListWindow(owner, objectName, caption, widthTwips, heightTwips)
    , placeholder(std::move(placeholderName))
    , pictureFor(lookup)
{
    box = new QLabel(this);
    box->setObjectName(QStringLiteral("Picture1"));
    box->move(tw(pictureTwips.x(), pictureTwips.y(), 0, 0).topLeft());
    ticker = new QTimer(this);
    ticker->setObjectName(QStringLiteral("Timer1"));
    ticker->setInterval(150);
    connect(ticker, &QTimer::timeout, this, &PreviewListWindow::previewTick);
}

void PreviewListWindow::previewTick()
{
    // Exact, case-sensitive keys; text that is no key leaves the picture as it is. A
    // missing or broken picture is reported once while the window is open.
    const QString name = pictureFor(list()->text());
    if (!name.isEmpty())
        reporter.load(box, name, true);
}

void PreviewListWindow::startPreview()
{
    reporter.reset();
    reporter.load(box, placeholder, true);
    ticker->start();
}

void PreviewListWindow::stopPreview()
{
    ticker->stop();
}

ShortCountryList::ShortCountryList(QWidget *owner)
    : PreviewListWindow(owner, QStringLiteral("Form9"), QStringLiteral("Сокращенный список стран"), 5295, 5775,
                        QPoint(1320, 3000), QString::fromUtf16(kCountryPlaceholder), &flagPictureFor)
{
    addList(tw(120, 240, 5055, 1740));
    addSortButton(tw(120, 2280, 2415, 495), kByCode, kByName);
    const QFont buttonFont = programFont(FontFace::Arial, 9.75, true);
    QPushButton *extended = addButton(QStringLiteral("Command2"), QStringLiteral("Расширенный  список"),
                                      tw(2760, 2280, 2415, 495), buttonFont);
    QPushButton *organisations = addButton(QStringLiteral("Command3"),
                                           QStringLiteral("Символика международных организаций"),
                                           tw(120, 5040, 5055, 480), buttonFont);
    setTabOrder(list(), sortButton());
    setTabOrder(sortButton(), extended);
    setTabOrder(extended, organisations);
    useTwinLists(shortListByName(), shortListByCode());
    connect(extended, &QPushButton::clicked, this,
            [this] { replaceWith(std::make_unique<ExtendedCountryList>(parentWidget())); });
    connect(organisations, &QPushButton::clicked, this,
            [this] { replaceWith(std::make_unique<OrganisationsWindow>(parentWidget())); });
}

void ShortCountryList::load()
{
    fill();
    list()->setFocus();
    // The saved input arrives as typing once the window runs, and the preview reacts
    // to it as to the user's own.
    replayInput(flagsSavedInput());
    startPreview();
}

void ShortCountryList::unload()
{
    stopPreview();
    emptyInputAndLine1();
}

ExtendedCountryList::ExtendedCountryList(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("Form10"), QStringLiteral("Расширенный  список стран"), 5295, 5775)
{
    addList(tw(120, 240, 5055, 4470));
    addSortButton(tw(120, 5040, 2415, 495), kByCode, kByName);
    QPushButton *shortList = addButton(QStringLiteral("Command2"), QStringLiteral("Сокращенный список"),
                                       tw(2760, 5040, 2415, 495), programFont(FontFace::Arial, 9.75, true));
    setTabOrder(list(), sortButton());
    setTabOrder(sortButton(), shortList);
    useTwinLists(extendedListByName(), extendedListByCode());
    connect(shortList, &QPushButton::clicked, this,
            [this] { replaceWith(std::make_unique<ShortCountryList>(parentWidget())); });
}

void ExtendedCountryList::load()
{
    fill();
    list()->setFocus();
    replayInput(flagsSavedInput());
}

void ExtendedCountryList::unload()
{
    emptyInputAndLine1();
}

OrganisationsWindow::OrganisationsWindow(QWidget *owner)
    : PreviewListWindow(owner, QStringLiteral("Form11"), QStringLiteral("Символика международных организаций"), 6045,
                        5745, QPoint(1680, 3720), QString::fromUtf16(kOrganisationPlaceholder),
                        &organisationPictureFor)
{
    addList(tw(120, 240, 5775, 3300), false);
    useTwinLists(organisationList(), organisationList());
}

void OrganisationsWindow::load()
{
    fill();
    list()->setFocus();
    startPreview();
}

void OrganisationsWindow::unload()
{
    stopPreview();
}

HolidaysWindow::HolidaysWindow(QWidget *owner)
    : ReferenceListWindow(owner, QStringLiteral("Form18"), QStringLiteral("Праздники и памятные дни Р.Ф."), 8535, 3660)
{
    ListControl *combo = addList(tw(120, 240, 8295, 2325), false);
    // This list is written in the system's window text colour, not the dark blue of
    // the other lists.
    const QColor text = QPalette().color(QPalette::WindowText);
    setColors(combo->editLine(), text, colors::white);
    setColors(combo->listView(), text, colors::white);
    // Many names are longer than the list is wide: scroll sideways rather than cut
    // them short.
    combo->listView()->setUniformItemSizes(false);
    combo->listView()->setTextElideMode(Qt::ElideNone);
    combo->listView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    addSortButton(tw(120, 2880, 8295, 495), QStringLiteral("Сортировать по названию"),
                  QStringLiteral("Сортировать по дате"));
    setTabOrder(list(), sortButton());
    useTwinLists(holidayListByDate(), holidayListByName());
}

void HolidaysWindow::load()
{
    fill();
    list()->setFocus();
}

} // namespace tarvel::countries
