#include "lists/widgets/listwindow.h"

#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "lists/widgets/listcontrol.h"
#include "shell/texts.h"
#include "shell/widgets/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

namespace tarvel::lists {

namespace {

constexpr int kPreviewMs = 150;

using shell::text;

} // namespace

ListWindow::ListWindow(QWidget *owner, const ListDescription &description)
    : ReferenceListWindow(owner, text(description.name), text(description.caption), description.width,
                          description.height, !description.systemPointer)
    , d(description)
    , pictures(std::make_unique<data::PictureReporter>())
{
    setFont(shell::programFont(shell::FontFace::MsSansSerif, 8.25, true));
    const auto at = [this](const Place &p) { return tw(p.left, p.top, p.width, p.height); };

    ListControl *l = addList(at(d.list), d.source.sorted);
    if (d.plainListText) {
        const QColor windowText = QApplication::palette().color(QPalette::Text);
        shell::setColors(l->editLine(), windowText, shell::colors::white);
        shell::setColors(l->listView(), windowText, shell::colors::white);
    }
    if (d.wideEntries) {
        l->listView()->setUniformItemSizes(false);
        l->listView()->setTextElideMode(Qt::ElideNone);
        l->listView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QWidget *lastInTabOrder = l;
    if (!d.sortButton.place.isNull()) {
        QPushButton *b =
            addSortButton(at(d.sortButton.place), text(d.sortButton.captions[0]), text(d.sortButton.captions[1]));
        useBusyCaption(d.sortButton.busyCaption);
        if (d.sortButton.firstInTabOrder) {
            setTabOrder(b, l);
        } else {
            setTabOrder(l, b);
            lastInTabOrder = b;
        }
    }
    const QFont buttonFont = shell::programFont(shell::FontFace::Arial, 9.75, true);
    for (const SwitchButton &s : d.switches) {
        QPushButton *b = addButton(text(s.name), text(s.caption), at(s.place), buttonFont);
        const QString next = text(s.opens);
        connect(b, &QPushButton::clicked, this, [this, next] { replaceWith(shell::makeWindow(next, parentWidget())); });
        setTabOrder(lastInTabOrder, b);
        lastInTabOrder = b;
    }
    for (const FixedLabel &f : d.labels)
        addLabel(text(f.name), text(f.text), at(f.place),
                 shell::programFont(shell::FontFace::MsSansSerif, f.pointSize, true), shell::colors::yellow);

    const Preview &p = d.preview;
    const auto pictureBox = [&](const char *name, const Place &place) {
        QLabel *box =
            addLabel(QString::fromLatin1(name), QString(), at(place), font(), shell::colors::black,
                     p.whitePictures ? shell::colors::white : shell::colors::darkBlue, Qt::AlignLeft | Qt::AlignTop);
        data::reloadOnScreenChange(box);
        return box;
    };
    if (!p.picture.isNull())
        picture1 = pictureBox("Picture1", p.picture);
    if (!p.secondPicture.isNull())
        picture2 = pictureBox("Picture2", p.secondPicture);
    if (!p.text.isNull()) {
        textBox = addLabel(QStringLiteral("Label1"), QString(), at(p.text), font(), QColor(0, 0, 128),
                           shell::colors::white, Qt::AlignLeft | Qt::AlignTop);
        textBox->setWordWrap(true);
        textBox->setFrameShape(QFrame::Box);
    }
    if (!p.sample.isNull()) {
        sample = addLabel(QStringLiteral("Label1"), QString(), at(p.sample),
                          shell::programFont(shell::FontFace::MsSansSerif, 24, true), shell::colors::yellow,
                          shell::colors::white, Qt::AlignCenter);
        sample->setFrameShape(QFrame::Box);
        sampleColour = shell::colors::white;
    }
    if (p.rows) {
        timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("Timer1"));
        timer->setInterval(kPreviewMs);
        connect(timer, &QTimer::timeout, this, &ListWindow::previewTick);
    }
}

ListWindow::~ListWindow() = default;

void ListWindow::useSource()
{
    if (d.source.dataFile || d.source.chosenFile) {
        useDataFile(d.source.chosenFile ? d.source.chosenFile() : text(d.source.dataFile), d.source.swap);
    } else if (d.source.stored) {
        QStringList first = d.source.stored();
        QStringList second = d.source.storedTwin ? d.source.storedTwin() : first;
        useTwinLists(std::move(first), std::move(second));
    }
}

void ListWindow::load()
{
    if (d.chosenCaption)
        setWindowTitle(d.chosenCaption());
    if (picture1 && d.preview.chosenPlaceholder)
        pictures->load(picture1, d.preview.chosenPlaceholder(), true);
    else if (picture1 && d.preview.placeholder)
        pictures->load(picture1, text(d.preview.placeholder), true);
    // The key presses are queued: they reach the list once it has been filled, whatever
    // the window does during its load.
    if (d.replay != SavedInput::None)
        replayInput(savedInput(d.replay));
    useSource();
    fill();
    if (sortButton() && d.sortButton.firstInTabOrder)
        sortButton()->setFocus();
    else
        list()->setFocus();
    if (d.mainWindow.emptyLine1OnLoad) {
        shell::Answer a;
        a.lines[0] = QString();
        shell::tellMainWindow(a);
    }
    if (timer)
        timer->start();
}

void ListWindow::unload()
{
    if (timer)
        timer->stop();
    shell::Answer a;
    if (d.mainWindow.emptyInputOnClose)
        a.input = QString();
    if (d.mainWindow.emptyLine1OnClose)
        a.lines[0] = QString();
    if (a.input || a.touches(1))
        shell::tellMainWindow(a);
    resetSortFlag();
}

void ListWindow::toggleSort()
{
    // A chosen file is asked for again: the choice it depends on is read at every sort.
    useSource();
    ReferenceListWindow::toggleSort();
}

void ListWindow::previewTick()
{
    if (d.preview.rows) {
        if (const PreviewRow *row = findPreviewRow(d.preview.rows(), list()->text()))
            showPreview(*row);
    }
    // Only pure black means "no sample colour"; checked on every tick, match or not.
    if (sample)
        sample->setText(sampleColour == shell::colors::black ? QStringLiteral("N/A") : QString());
}

void ListWindow::showPreview(const PreviewRow &row)
{
    if (picture1)
        pictures->load(picture1, text(row.picture), true);
    if (picture2)
        pictures->load(picture2, text(row.secondPicture), true);
    if (textBox)
        textBox->setText(text(row.text));
    if (sample && row.colour >= 0) {
        sampleColour = QColor::fromRgb(QRgb(row.colour));
        shell::setColors(sample, shell::colors::yellow, sampleColour);
    }
}

shell::WindowRow windowRow(const ListDescription &description)
{
    const ListDescription *d = &description;
    return {text(d->name), [d](QWidget *owner, const std::optional<QString> &input) -> std::unique_ptr<shell::Form> {
                if (input)
                    saveInput(d->replay, *input);
                return std::make_unique<ListWindow>(owner, *d);
            }};
}

std::vector<shell::WindowRow> windowRows(std::span<const ListDescription> descriptions)
{
    std::vector<shell::WindowRow> rows;
    rows.reserve(descriptions.size());
    for (const ListDescription &d : descriptions)
        rows.push_back(windowRow(d));
    return rows;
}

} // namespace tarvel::lists
