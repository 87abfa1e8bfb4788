#include "vehicles/widgets/paintlistwindow.h"

#include <QLabel>

namespace tarvel::vehicles {

PaintListWindow::PaintListWindow(QWidget *owner, const lists::ListDescription &description)
    : lists::ListWindow(owner, description)
{
    addLabel(QStringLiteral("Label3"), QStringLiteral("M -  Металлик"), tw(120, 4080, 5655, 255),
             base::programFont(base::FontFace::MsSansSerif, 9.75, true), base::colors::yellow);
    sample = addLabel(QStringLiteral("Label1"), QString(), tw(120, 4440, 5655, 615),
                      base::programFont(base::FontFace::MsSansSerif, 24, true), base::colors::yellow,
                      base::colors::white, Qt::AlignCenter);
    sample->setFrameShape(QFrame::Box);
}

void PaintListWindow::showPreview(const lists::PreviewRow &row)
{
    lists::ListWindow::showPreview(row);
    if (row.colour < 0)
        return;
    const QColor colour = QColor::fromRgb(QRgb(row.colour));
    base::setColors(sample, base::colors::yellow, colour);
    // Only pure black means "no sample colour".
    sample->setText(colour == base::colors::black ? QStringLiteral("N/A") : QString());
}

} // namespace tarvel::vehicles
