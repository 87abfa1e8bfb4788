#pragma once
// A reference list window built from its description (listdescription.h): the list, the
// sort toggle, the buttons that put another window in its place, the preview of the
// edit line's text, the replay of the saved input and what it tells the main window on
// loading and closing. A window that needs more subclasses it and adds only what is its
// own.

#include "base/widgets/commandtable.h"
#include "lists/widgets/listdescription.h"
#include "lists/widgets/referencelistwindow.h"

#include <memory>
#include <vector>

class QLabel;

namespace tarvel::lists {

class PictureReporter;

class ListWindow : public ReferenceListWindow
{
    Q_OBJECT
public:
    // savedInput: what the main window's input field held when the command that opens
    // the window ran. A window opened with one replays it into its list as typing, and
    // hands it on to a window that takes its place.
    ListWindow(QWidget *owner, const ListDescription &description, const QString &savedInput = {});
    ~ListWindow() override;

    const QString &savedInput() const { return saved; }

protected:
    void load() override;
    void unload() override;

    // Shows a row of the preview table whose key the edit line's text is. A window that
    // shows more than the picture extends it.
    virtual void showPreview(const PreviewRow &row);

    QLabel *picture() const { return previewPicture; }
    // Loads a picture into one of the window's boxes and gives the box the name screen
    // readers call it by; once the window is up, the name is also spoken, as the picture
    // changes away from the focus. False: the picture could not be shown (reported once).
    bool showPicture(QLabel *box, const QString &relativeName, const QString &spokenName);
    // Loads pictures into the window's boxes, reporting each unusable file once.
    PictureReporter &pictures() const { return *reporter; }

private:
    const ListDescription d;
    const QString saved;
    std::unique_ptr<PictureReporter> reporter;
    QLabel *previewPicture = nullptr;
};

// The row of a window built from its description alone.
shell::WindowRow windowRow(const ListDescription &description);
std::vector<shell::WindowRow> windowRows(std::span<const ListDescription> descriptions);

} // namespace tarvel::lists
