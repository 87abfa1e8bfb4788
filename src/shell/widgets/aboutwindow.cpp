#include "shell/widgets/aboutwindow.h"

#include "base/widgets/look.h"
#include "shell/addresses.h"
#include "shell/widgets/desktop.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace tarvel::shell {

namespace {

// The picture on the left: a label with a barcode under a magnifying glass, the
// program's own motif. Drawn for the controls that lie over it: a white band at the top
// under the white name and version boxes, the window's dark blue where the tickers and
// the buttons reach over its right part, and the motif on a light card left of them.
// Drawn at the window's scale, so it stays sharp.
class AboutPicture : public QWidget
{
public:
    using QWidget::QWidget;

    // In twips of the window, as the controls over the picture are placed.
    static constexpr int bandBottom = 1320; // under the version box (720 + 495), with a margin
    static constexpr int cardRight = 1800;  // left of the tickers (1920) and the buttons (2040)
    static constexpr int cardTop = 1440;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        const qreal t = w / 2730.0; // pixels per twip
        p.fillRect(rect(), colors::darkBlue);
        QLinearGradient band(0, 0, 0, bandBottom * t);
        band.setColorAt(0.0, Qt::white);
        band.setColorAt(0.8, Qt::white);
        band.setColorAt(1.0, QColor(214, 226, 255));
        p.fillRect(QRectF(0, 0, w, bandBottom * t), band);

        const QRectF card(120 * t, cardTop * t, (cardRight - 120) * t, h - (cardTop + 120) * t);
        QLinearGradient ground(0, card.top(), 0, card.bottom());
        ground.setColorAt(0.0, QColor(214, 226, 255));
        ground.setColorAt(1.0, QColor(90, 110, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawRoundedRect(card, 90 * t, 90 * t);

        // A goods label with a barcode.
        const QRectF tag(card.left() + card.width() * 0.08, card.top() + card.height() * 0.18, card.width() * 0.70,
                         card.height() * 0.30);
        p.setPen(QPen(colors::darkBlue, 25 * t));
        p.setBrush(Qt::white);
        p.drawRoundedRect(tag, 60 * t, 60 * t);
        p.setPen(Qt::NoPen);
        p.setBrush(colors::darkBlue);
        const int bars[] = {2, 1, 1, 3, 1, 2, 1, 1, 3, 2, 1, 1, 2, 3, 1, 1, 2, 1, 1, 3, 1, 2};
        qreal x = tag.left() + tag.width() * 0.08;
        const qreal unit = tag.width() * 0.84 / 40;
        for (int i = 0; i < int(std::size(bars)); ++i) {
            if (i % 2 == 0)
                p.drawRect(QRectF(x, tag.top() + tag.height() * 0.14, bars[i] * unit, tag.height() * 0.6));
            x += bars[i] * unit;
        }
        // The magnifying glass over it, its handle down into the card.
        const qreal r = card.width() * 0.27;
        const QPointF c(card.left() + card.width() * 0.56, tag.top() + tag.height() * 0.62);
        p.setBrush(QColor(255, 255, 255, 70));
        p.setPen(QPen(colors::red, 75 * t));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(120, 0, 0), 140 * t, Qt::SolidLine, Qt::RoundCap));
        const QPointF handleEnd(std::min(c.x() + r * 1.5, card.right() - 140 * t), card.bottom() - 200 * t);
        p.drawLine(c + QPointF(r * 0.45, r * 0.89), handleEnd);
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
