#include "base/widgets/messagebox.h"
#include "base/widgets/messagebox_p.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

namespace tarvel::shell {

namespace {
MessageSink &sink()
{
    static MessageSink s;
    return s;
}
} // namespace

QPixmap drawnWarningPixmap(int logicalSize, qreal devicePixelRatio)
{
    const int side = int(std::lround(logicalSize * devicePixelRatio));
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A yellow triangle with rounded corners, a dark rim and an exclamation mark, in
    // device pixels so that every edge lands where the screen draws it.
    const qreal s = side;
    const qreal rim = std::max(1.0, s / 24);
    QPainterPath triangle;
    triangle.moveTo(s / 2, rim);
    triangle.lineTo(s - rim, s - rim * 1.5);
    triangle.lineTo(rim, s - rim * 1.5);
    triangle.closeSubpath();
    QPen edge(QColor(64, 48, 0), rim);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(32, 32, 32));
    const qreal bar = s / 9;
    p.drawRoundedRect(QRectF(s / 2 - bar / 2, s * 0.32, bar, s * 0.36), bar / 2, bar / 2);
    p.drawEllipse(QPointF(s / 2, s * 0.79), bar * 0.62, bar * 0.62);
    p.end();
    pm.setDevicePixelRatio(devicePixelRatio);
    return pm;
}

QPixmap warningPixmap(int logicalSize, qreal devicePixelRatio)
{
    const int side = int(std::lround(logicalSize * devicePixelRatio));
    const QIcon theme = QIcon::fromTheme(QStringLiteral("dialog-warning"));
    // A theme offers its sign at that size (or scalable) only if it need not enlarge it.
    if (!theme.isNull() && theme.actualSize(QSize(side, side)).width() >= side) {
        QPixmap pm = theme.pixmap(QSize(logicalSize, logicalSize), devicePixelRatio);
        if (pm.width() >= side)
            return pm;
    }
    return drawnWarningPixmap(logicalSize, devicePixelRatio);
}

static void useSharpWarningSign(QMessageBox &box)
{
    // The sign is made for the screen the box comes up on. It goes into the box's own
    // picture label: setIconPixmap would make the box forget that it is a warning, which
    // a screen reader announces as an alert.
    auto *sign = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!sign)
        return;
    const QWidget *over = box.parentWidget();
    const qreal ratio = over ? over->devicePixelRatioF() : qApp->devicePixelRatio();
    sign->setPixmap(warningPixmap(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box), ratio));
}

void setMessageSink(MessageSink s)
{
    sink() = std::move(s);
}

void showMessage(const QString &text, QWidget *parent)
{
    if (sink()) {
        sink()(text);
        return;
    }
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Тарвел"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("message"));
    useSharpWarningSign(box);
    box.exec();
}

} // namespace tarvel::shell
