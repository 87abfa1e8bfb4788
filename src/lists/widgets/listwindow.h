#pragma once
// A reference list window built from its description (lists/listdescription.h): the
// list, the sort toggle, the buttons that put another window in its place, the 150 ms
// preview, the saved-input replay and what it does to the main window on loading and
// closing. A window that needs more subclasses it and adds only what is its own.

#include "lists/listdescription.h"
#include "lists/widgets/referencelistwindow.h"
#include "shell/widgets/commandtable.h"

#include <QColor>

#include <vector>

class QLabel;
class QTimer;

namespace tarvel::data {
class PictureReporter;
}

namespace tarvel::lists {

class ListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    ListWindow(QWidget *owner, const ListDescription &description);
    ~ListWindow() override;

    const ListDescription &description() const { return d; }

    // One tick of the preview timer; tests call it directly.
    void previewTick();
    QTimer *previewTimer() const { return timer; }

protected:
    void load() override;
    void unload() override;
    void toggleSort() override;

    QLabel *picture() const { return picture1; }
    QLabel *secondPicture() const { return picture2; }
    QLabel *explanation() const { return textBox; }
    QLabel *colourSample() const { return sample; }

private:
    void useSource();
    void showPreview(const PreviewRow &row);

    const ListDescription &d;
    QTimer *timer = nullptr;
    std::unique_ptr<data::PictureReporter> pictures;
    QLabel *picture1 = nullptr;
    QLabel *picture2 = nullptr;
    QLabel *textBox = nullptr;
    QLabel *sample = nullptr;
    QColor sampleColour;
};

// The row that makes the window known by its name. The saved input an answer hands the
// window goes into the window's slot before the window is built.
shell::WindowRow windowRow(const ListDescription &description);
std::vector<shell::WindowRow> windowRows(std::span<const ListDescription> descriptions);

} // namespace tarvel::lists
