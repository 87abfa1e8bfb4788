#include "charts/widgets/windchillwindow.h"

#include "charts/widgets/windchillchart.h"
#include "charts/windchill.h"

namespace tarvel::charts {

WindChillWindow::WindChillWindow(QWidget *owner)
    : Form(owner, QStringLiteral("Form14"), QStringLiteral("Ветро-холодовой индекс"), 9645, 3645)
{
    auto *chart = new WindChillChart(this);
    chart->setObjectName(QStringLiteral("Image1"));
    chart->setGeometry(tw(0, 0, 9660, 3660));
    chart->setAccessibleName(chillChartName());
    chart->setAccessibleDescription(chillChartDescription());
}

} // namespace tarvel::charts
