#include "charts/widgets/laundrywindow.h"

#include "base/texts.h"
#include "data/widgets/picture.h"
#include "data/widgets/scaledpicture.h"
#include "lists/widgets/picturereporter.h"
#include "shell/widgets/announce.h"

#include <QLabel>

namespace tarvel::charts {

LaundryWindow::LaundryWindow(QWidget *owner, const lists::ListDescription &description)
    : lists::ListWindow(owner, description)
{
    secondPicture = addLabel(QStringLiteral("Picture2"), QString(), tw(3600, 2640, 960, 960), font(),
                             shell::colors::black, shell::colors::white, Qt::AlignLeft | Qt::AlignTop);
    data::reloadOnScreenChange(secondPicture);
    secondPicture->setAccessibleName(QStringLiteral("Второй вид знака: выберите символ в списке"));
    explanation = addLabel(QStringLiteral("Label1"), QString(), tw(120, 3840, 7050, 975), font(), QColor(0, 0, 128),
                           shell::colors::white, Qt::AlignLeft | Qt::AlignTop);
    explanation->setWordWrap(true);
    explanation->setFrameShape(QFrame::Box);
}

void LaundryWindow::showPreview(const lists::PreviewRow &row)
{
    lists::ListWindow::showPreview(row);
    const bool second =
        pictures().load(secondPicture, shell::text(row.secondPicture), true) == data::PictureStatus::Shown;
    secondPicture->setAccessibleName(second ? lists::previewPictureName(row, nullptr)
                                                  + QStringLiteral(", второй вид знака")
                                            : QStringLiteral("Второго вида у знака нет"));
    explanation->setText(shell::text(row.text));
    shell::announce(explanation, explanation->text());
}

} // namespace tarvel::charts
