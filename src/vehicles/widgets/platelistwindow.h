#pragma once
// `Form19`: the codes of one plate group, with the detail box `Text1` under the group's
// sample plate `Picture1`. Choosing an entry shows it in the detail box in place of the
// picture; a double click or a typed character brings the picture back. Unlike the
// other windows it shows the platform's mouse pointer.

#include "lists/widgets/listwindow.h"
#include "vehicles/platecodes.h"

class QPlainTextEdit;

namespace tarvel::vehicles {

class PlateListWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    PlateListWindow(QWidget *owner, const PlateGroup &group);

    const PlateGroup &plateGroup() const { return group; }
    QPlainTextEdit *detailBox() const { return detail; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntry();
    void showPicture();

    const PlateGroup group;
    QPlainTextEdit *detail;
};

} // namespace tarvel::vehicles
