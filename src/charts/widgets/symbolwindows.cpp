#include "charts/widgets/symbolwindows.h"

#include "charts/widgets/windchillchart.h"
#include "lists/widgets/listcontrol.h"

#include <QLabel>
#include <QTimer>

namespace tarvel::charts {

namespace {

QStringList laundryEntries()
{
    QStringList out;
    for (const LaundrySymbol &s : laundrySymbols())
        out << QString::fromUtf16(s.entry);
    return out;
}

QStringList packagingEntries()
{
    QStringList out;
    for (const PackagingSymbol &s : packagingSymbols())
        out << QString::fromUtf16(s.entry);
    return out;
}

} // namespace

SymbolWindow::SymbolWindow(QWidget *owner, const QString &objectName, const QString &caption, int widthTwips,
                           int heightTwips, QStringList entries, Refresh refreshRule)
    : ReferenceListWindow(owner, objectName, caption, widthTwips, heightTwips)
    , stored(std::move(entries))
    , rule(std::move(refreshRule))
{
    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setInterval(150);
    connect(timer1, &QTimer::timeout, this, &SymbolWindow::refresh);
}

QLabel *SymbolWindow::addPictureBox(const QString &name, const QRect &geometry)
{
    QLabel *box = addLabel(name, QString(), geometry, font(), colors::black, colors::white, Qt::AlignCenter);
    box->setMargin(0);
    return box;
}

void SymbolWindow::load()
{
    useTwinLists(stored, stored);
    fill();
    pictures.reset();
    timer1->start();
}

void SymbolWindow::refresh()
{
    // Text that is no entry leaves the last symbols in place; a matching text loads
    // its pictures afresh on every tick.
    const std::optional<SymbolDisplay> shown = rule(list()->text());
    if (!shown)
        return;
    pictures.load(picture1, shown->firstPicture, true);
    if (picture2)
        pictures.load(picture2, shown->secondPicture, true);
    if (explanation)
        explanation->setText(shown->explanation);
}

LaundryWindow::LaundryWindow(QWidget *owner)
    : SymbolWindow(owner, QStringLiteral("Form12"), QStringLiteral("Расшифровка символов на одежде (стирка, сушка и др.)"),
                   7335, 5085, laundryEntries(), laundryRefresh)
{
    addList(tw(120, 240, 7095, 2130), false);
    picture1 = addPictureBox(QStringLiteral("Picture1"), tw(2640, 2640, 960, 960));
    picture2 = addPictureBox(QStringLiteral("Picture2"), tw(3600, 2640, 960, 960));
    explanation = addLabel(QStringLiteral("Label1"), QString(), tw(120, 3840, 7050, 975),
                           programFont(FontFace::MsSansSerif, 8.25, true), QColor(0, 0, 128), colors::white,
                           Qt::AlignLeft | Qt::AlignTop);
    explanation->setWordWrap(true);
    explanation->setFrameShape(QFrame::Box);
    explanation->setLineWidth(1);
}

PackagingWindow::PackagingWindow(QWidget *owner)
    : SymbolWindow(owner, QStringLiteral("Form15"), QStringLiteral("Расшифровка знаков на упаковке"), 5550, 4215,
                   packagingEntries(), packagingRefresh)
{
    addList(tw(120, 240, 5295, 1935), true);
    picture1 = addPictureBox(QStringLiteral("Picture1"), tw(2040, 2520, 1410, 1410));
}

WindChillWindow::WindChillWindow(QWidget *owner)
    : Form(owner, QStringLiteral("Form14"), QStringLiteral("Ветро-холодовой индекс"), 9645, 3645)
{
    auto *chart = new WindChillChart(this);
    chart->setObjectName(QStringLiteral("Image1"));
    chart->setGeometry(tw(0, 0, 9660, 3660));
}

} // namespace tarvel::charts
