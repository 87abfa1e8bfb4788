#include "charts/widgets/laundrywindow.h"

#include "data/widgets/picture.h"
#include "shell/texts.h"

#include <QLabel>

namespace tarvel::charts {

LaundryWindow::LaundryWindow(QWidget *owner, const lists::ListDescription &description)
    : lists::ListWindow(owner, description)
{
    picture2 = addLabel(QStringLiteral("Picture2"), QString(), tw(3600, 2640, 960, 960), font(), shell::colors::black,
                        shell::colors::white, Qt::AlignLeft | Qt::AlignTop);
    explanation = addLabel(QStringLiteral("Label1"), QString(), tw(120, 3840, 7050, 975), font(), QColor(0, 0, 128),
                           shell::colors::white, Qt::AlignLeft | Qt::AlignTop);
    explanation->setWordWrap(true);
    explanation->setFrameShape(QFrame::Box);
}

void LaundryWindow::showPreview(const lists::PreviewRow &row)
{
    lists::ListWindow::showPreview(row);
    pictures().load(picture2, shell::text(row.secondPicture), true);
    explanation->setText(shell::text(row.text));
}

} // namespace tarvel::charts
