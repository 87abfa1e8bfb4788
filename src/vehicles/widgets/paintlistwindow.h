#pragma once
// `spisokavto`: the VAZ paints, with the legend `Label3` and the colour sample `Label1`
// under the list. The sample takes the colour of the paint whose text the edit line
// holds and reads "N/A" for a paint without a sample colour (pure black).

#include "lists/widgets/listwindow.h"

#include <QColor>

namespace tarvel::vehicles {

class PaintListWindow : public lists::ListWindow
{
    Q_OBJECT
public:
    PaintListWindow(QWidget *owner, const lists::ListDescription &description);

protected:
    void showPreview(const lists::PreviewRow &row) override;

private:
    QLabel *sample;
};

} // namespace tarvel::vehicles
