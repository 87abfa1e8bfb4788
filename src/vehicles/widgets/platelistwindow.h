#pragma once
// `Form19`: the codes of the chosen plate group, with the detail box `Text1` under the
// sample plate `Picture1`. Choosing an entry shows it in the detail box in place of the
// picture; a double click or a typed character brings the picture back.

#include "lists/widgets/listwindow.h"

class QPlainTextEdit;

namespace tarvel::vehicles {

class PlateListWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    PlateListWindow(QWidget *owner, const lists::ListDescription &description);

    QPlainTextEdit *detailBox() const { return detail; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntry();
    void showPicture();

    QPlainTextEdit *detail;
};

} // namespace tarvel::vehicles
