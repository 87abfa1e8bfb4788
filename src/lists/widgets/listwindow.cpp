#include "lists/widgets/listwindow.h"

#include "base/texts.h"
#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "lists/widgets/listcontrol.h"
#include "lists/widgets/picturereporter.h"
#include "shell/widgets/announce.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvel::lists {

using shell::text;

ListWindow::ListWindow(QWidget *owner, const ListDescription &description, const QString &savedInput)
    : ReferenceListWindow(owner, text(description.name), text(description.caption), description.width,
                          description.height)
    , d(description)
    , saved(savedInput)
    , reporter(std::make_unique<PictureReporter>())
{
    setFont(shell::programFont(shell::FontFace::MsSansSerif, 8.25, true));
    const auto at = [this](const Place &p) { return tw(p.left, p.top, p.width, p.height); };

    ListControl *l = addList(at(d.list), d.source.sorted);
    l->setSpokenName(d.listName ? text(d.listName) : QStringLiteral("Список: ") + windowTitle());
    QWidget *lastInTabOrder = l;
    if (!d.sortButton.place.isNull()) {
        QPushButton *b =
            addSortButton(at(d.sortButton.place), text(d.sortButton.captions[0]), text(d.sortButton.captions[1]));
        useBusyCaption(d.sortButton.busyCaption);
        setTabOrder(l, b);
        lastInTabOrder = b;
    }
    const QFont buttonFont = shell::programFont(shell::FontFace::Arial, 9.75, true);
    for (const SwitchButton &s : d.switches) {
        QPushButton *b = addButton(text(s.name), text(s.caption), at(s.place), buttonFont);
        const auto opens = s.opens;
        connect(b, &QPushButton::clicked, this, [this, opens] { replaceWith(opens(parentWidget(), saved)); });
        setTabOrder(lastInTabOrder, b);
        lastInTabOrder = b;
    }

    if (!d.preview.picture.isNull()) {
        previewPicture = addLabel(
            QStringLiteral("Picture1"), QString(), at(d.preview.picture), font(), shell::colors::black,
            d.preview.whitePictures ? shell::colors::white : shell::colors::darkBlue, Qt::AlignLeft | Qt::AlignTop);
        data::reloadOnScreenChange(previewPicture);
        // A screen reader meets the box before anything is chosen: it says what will show.
        previewPicture->setAccessibleName(text(d.preview.emptyName));
    }
    if (d.preview.rows) {
        // Whatever puts a text into the edit line, typing, choosing or the window itself,
        // the preview follows it at once.
        connect(l->editLine(), &QLineEdit::textChanged, this, [this](const QString &typed) {
            if (const PreviewRow *row = findPreviewRow(d.preview.rows(), typed))
                showPreview(*row);
        });
    }

    if (d.source.dataFile)
        useDataFile(text(d.source.dataFile), d.source.swap);
    else if (d.source.stored) {
        QStringList first = d.source.stored();
        QStringList second = d.source.storedTwin ? d.source.storedTwin() : first;
        useTwinLists(std::move(first), std::move(second));
    }
}

ListWindow::~ListWindow() = default;

void ListWindow::load()
{
    if (previewPicture && d.preview.placeholder)
        showPicture(previewPicture, text(d.preview.placeholder),
                    d.preview.placeholderName ? text(d.preview.placeholderName) : pictureTitle(d.preview.placeholder));
    // The key presses are queued: they reach the list once it has been filled, whatever
    // the window does during its load.
    replayInput(saved);
    fill();
    list()->setFocus();
    if (d.mainWindow.emptyLine1OnLoad) {
        shell::Answer a;
        a.lines[0] = QString();
        emit answered(a);
    }
}

void ListWindow::unload()
{
    shell::Answer a;
    if (d.mainWindow.emptyInputOnClose)
        a.input = QString();
    if (d.mainWindow.emptyLine1OnClose)
        a.lines[0] = QString();
    if (a.input || a.touches(1))
        emit answered(a);
    resetSortOrder();
}

void ListWindow::showPreview(const PreviewRow &row)
{
    if (previewPicture)
        showPicture(previewPicture, text(row.picture), previewPictureName(row, d.preview.pictureKind));
}

bool ListWindow::showPicture(QLabel *box, const QString &relativeName, const QString &spokenName)
{
    const bool shown = reporter->load(box, relativeName, true) == data::PictureStatus::Shown;
    // A screen reader names what the box shows, or that the picture is missing.
    box->setAccessibleName(shown ? spokenName : spokenName + QStringLiteral(": рисунок не найден"));
    if (shown && isVisible())
        shell::announce(box, spokenName);
    return shown;
}

shell::WindowRow windowRow(const ListDescription &description)
{
    return {text(description.name), shell::opener<ListWindow>(description)};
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
