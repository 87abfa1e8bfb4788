#include "shell/widgets/aboutwindow.h"

#include "shell/addresses.h"
#include "shell/widgets/desktop.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace tarvel::shell {

namespace {

// The picture on the left: a label with a barcode under a magnifying glass, the
// program's own motif, on a light ground for the red name and version. Drawn at the
// window's scale, so it stays sharp.
class AboutPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        QLinearGradient ground(0, 0, 0, h);
        ground.setColorAt(0.0, Qt::white);
        ground.setColorAt(0.45, QColor(214, 226, 255));
        ground.setColorAt(1.0, QColor(40, 60, 150));
        p.fillRect(rect(), ground);

        // A goods label with a barcode.
        const QRectF tag(w * 0.12, h * 0.40, w * 0.70, h * 0.34);
        p.setPen(QPen(QColor(0, 0, 64), w * 0.012));
        p.setBrush(Qt::white);
        p.drawRoundedRect(tag, w * 0.04, w * 0.04);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 64));
        const int bars[] = {2, 1, 1, 3, 1, 2, 1, 1, 3, 2, 1, 1, 2, 3, 1, 1, 2, 1, 1, 3, 1, 2};
        qreal x = tag.left() + tag.width() * 0.08;
        const qreal unit = tag.width() * 0.84 / 40;
        for (int i = 0; i < int(std::size(bars)); ++i) {
            if (i % 2 == 0)
                p.drawRect(QRectF(x, tag.top() + tag.height() * 0.12, bars[i] * unit, tag.height() * 0.6));
            x += bars[i] * unit;
        }
        // The magnifying glass over it.
        const QPointF c(w * 0.60, h * 0.56);
        const qreal r = w * 0.20;
        p.setBrush(QColor(255, 255, 255, 70));
        p.setPen(QPen(QColor(255, 0, 0), w * 0.035));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(120, 0, 0), w * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.75, r * 1.75));
    }
};

Qt::Alignment alignmentOf(about::MessageTicker::Align a)
{
    switch (a) {
    case about::MessageTicker::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case about::MessageTicker::Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case about::MessageTicker::Align::Right: break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

AboutWindow::AboutWindow(QWidget *owner)
    : Form(owner, QStringLiteral("About"), QStringLiteral("О программе"), 7335, 4080)
{
    auto *picture = new AboutPicture(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(tw(0, 0, 2730, 4095));
    picture->setAccessibleName(
        QStringLiteral("Рисунок: этикетка товара со штриховым кодом под увеличительным стеклом"));

    // The name label takes the size of its text, from its top left corner.
    QLabel *name = addLabel(QStringLiteral("Label4"), QStringLiteral("TARVEL"), tw(120, 0, 2295, 840),
                            programFont(FontFace::Arial, 36, true), colors::red, colors::white, Qt::AlignCenter);
    name->resize(name->sizeHint());
    addLabel(QStringLiteral("L2"), QStringLiteral("Версия 4.2"), tw(120, 720, 2295, 495),
             programFont(FontFace::Arial, 18, true), colors::red, colors::white, Qt::AlignCenter);

    noticeLine = addLabel(QStringLiteral("L3"), QString(), tw(1920, 1440, 5175, 255),
                          programFont(FontFace::MsSansSerif, 9.75, true), colors::yellow, colors::darkBlue,
                          Qt::AlignLeft | Qt::AlignVCenter);
    messageLine = addLabel(QStringLiteral("L4"), QString(), tw(1920, 1800, 5055, 255),
                           programFont(FontFace::MsSansSerif, 9.75, false), colors::yellow, colors::darkBlue,
                           Qt::AlignRight | Qt::AlignVCenter);

    const QFont buttonFont = programFont(FontFace::Arial, 9, true);
    QPushButton *siteButton =
        addButton(QStringLiteral("C1"), about::siteCaption(), tw(2040, 2280, 5175, 255), buttonFont);
    QPushButton *mirrorButton =
        addButton(QStringLiteral("Command2"), about::mirrorCaption(), tw(2040, 2880, 5175, 255), buttonFont);
    QPushButton *mailButton =
        addButton(QStringLiteral("Command1"), about::mailCaption(), tw(2040, 3480, 5175, 255), buttonFont);
    setTabOrder(siteButton, mirrorButton);
    setTabOrder(mirrorButton, mailButton);
    // Nothing is waited for or checked; the window stays open.
    connect(siteButton, &QPushButton::clicked, this, [] { openWithDesktop(QUrl(about::siteAddress())); });
    connect(mirrorButton, &QPushButton::clicked, this, [] { openWithDesktop(QUrl(about::mirrorAddress())); });
    connect(mailButton, &QPushButton::clicked, this,
            [] { openWithDesktop(QUrl(QStringLiteral("mailto:") + about::mailAddress())); });

    noticeTimer = new QTimer(this);
    noticeTimer->setObjectName(QStringLiteral("Timer2"));
    noticeTimer->setInterval(50);
    connect(noticeTimer, &QTimer::timeout, this, &AboutWindow::tickNotice);
    messageTimer = new QTimer(this);
    messageTimer->setObjectName(QStringLiteral("Timer3"));
    messageTimer->setInterval(115);
    connect(messageTimer, &QTimer::timeout, this, &AboutWindow::tickMessage);

    siteButton->setFocus();
}

void AboutWindow::load()
{
    // Every opening starts both animations from the beginning.
    notice = {};
    message = {};
    noticeLine->clear();
    messageLine->clear();
    messageLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    noticeTimer->start();
    messageTimer->start();
}

void AboutWindow::tickNotice()
{
    if (notice.tick())
        noticeLine->setText(notice.text());
    if (notice.finished())
        noticeTimer->stop();
}

void AboutWindow::tickMessage()
{
    message.tick();
    messageLine->setAlignment(alignmentOf(message.alignment()));
    messageLine->setText(message.text());
    if (message.finished())
        messageTimer->stop();
}

} // namespace tarvel::shell
