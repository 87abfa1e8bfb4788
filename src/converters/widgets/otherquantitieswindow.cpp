#include "converters/widgets/otherquantitieswindow.h"

#include "base/numbers.h"
#include "base/texts.h"
#include "converters/otherquantities.h"
#include "converters/units.h"
#include "converters/widgets/arrows.h"
#include "shell/widgets/announce.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvel::converters {

namespace {

struct RowPlace
{
    int leftLabelLeft;
    int leftLabelWidth;
};

// Where each left unit label starts and how wide it is; all end near the arrows.
constexpr RowPlace rowPlaces[quantityPairCount] = {
    {1680, 375}, {1440, 735}, {1440, 615}, {720, 1455}, {840, 1335}, {720, 1455},
};
constexpr int firstRowTop = 1800;
constexpr int rowStep = 480;

const QColor arrowBlue{0, 0, 255};

} // namespace

OtherQuantitiesWindow::OtherQuantitiesWindow(QWidget *owner)
    : shell::Form(owner, QStringLiteral("Form8"), QStringLiteral("Другие"), 5790, 4815)
{
    amountField = addLineEdit(QStringLiteral("T1"), tw(240, 240, 5295, 375),
                              shell::programFont(shell::FontFace::TimesNewRoman, 12, false), shell::colors::inputBlue,
                              QStringLiteral("Количество для перевода"));

    const QFont unitFont = shell::programFont(shell::FontFace::MsSansSerif, 12, true);
    sourceUnit = addLabel(QStringLiteral("M2"), QString(), tw(240, 720, 2175, 255), unitFont, shell::colors::cyan,
                          shell::colors::darkBlue, Qt::AlignRight | Qt::AlignTop);
    targetUnit = addLabel(QStringLiteral("M3"), QString(), tw(3360, 720, 2175, 255), unitFont, shell::colors::cyan,
                          shell::colors::darkBlue, Qt::AlignLeft | Qt::AlignTop);
    auto *arrow = new QLabel(this);
    arrow->setObjectName(QStringLiteral("Image1"));
    arrow->setGeometry(tw(2520, 720, 705, 375));
    showArrow(arrow, ArrowDirection::Right, shell::colors::cyan, shell::colors::darkBlue);
    arrow->setAccessibleName(QStringLiteral("Стрелка: из левой единицы в правую"));

    resultLine = addLabel(QStringLiteral("M1"), QString(), tw(240, 1200, 5295, 375),
                          shell::programFont(shell::FontFace::MsSansSerif, 9.75, true), shell::colors::yellow,
                          shell::colors::darkBlue);

    QWidget *previous = amountField;
    for (int row = 1; row <= quantityPairCount; ++row) {
        const QuantityPair &pair = quantityPair(row);
        const RowPlace &place = rowPlaces[row - 1];
        const int top = firstRowTop + (row - 1) * rowStep;
        // Only the temperature captions sit on a filled background.
        const QColor labelBackground = pair.temperature ? shell::colors::darkBlue : QColor();
        // The captions of row r are Label(2r) and Label(2r + 1).
        addLabel(QStringLiteral("Label%1").arg(2 * row), shell::text(pair.leftCaption),
                 tw(place.leftLabelLeft, top, place.leftLabelWidth, 375), unitFont, shell::colors::yellow,
                 labelBackground, Qt::AlignRight | Qt::AlignVCenter);
        addLabel(QStringLiteral("Label%1").arg(2 * row + 1), shell::text(pair.rightCaption), tw(3720, top, 1815, 375),
                 unitFont, shell::colors::yellow, labelBackground, Qt::AlignLeft | Qt::AlignVCenter);

        for (int side = 0; side < 2; ++side) {
            const int button = 2 * row - 1 + side; // odd: left arrow, even: right arrow
            QPushButton *b = addButton(QStringLiteral("Command%1").arg(button), QString(),
                                       tw(side == 0 ? 2160 : 2880, top, 735, 375), unitFont);
            const QSize picture = b->size() - QSize(8, 6);
            b->setIcon(arrowIcon(side == 0 ? ArrowDirection::Left : ArrowDirection::Right, arrowBlue));
            b->setIconSize(picture);
            const QString from = shell::text(side == 0 ? pair.rightCaption : pair.leftCaption);
            const QString to = shell::text(side == 0 ? pair.leftCaption : pair.rightCaption);
            b->setAccessibleName(conversionText(from, to, QString()));
            const Direction direction = side == 0 ? Direction::ToLeft : Direction::ToRight;
            connect(b, &QPushButton::clicked, this, [this, &pair, direction] { convertWith(pair, direction); });
            setTabOrder(previous, b);
            previous = b;
        }
    }
    amountField->setFocus();
}

void OtherQuantitiesWindow::convertWith(const QuantityPair &pair, Direction direction)
{
    const OtherConversion c = convertOther(pair, direction, amountField->text());
    if (c.resetToOne)
        amountField->setText(QStringLiteral("1"));
    resultLine->setText(shell::numberText(c.result));
    sourceUnit->setText(c.source);
    targetUnit->setText(c.target);
    shell::announce(this, conversionText(c.source, c.target, resultLine->text()));
}

} // namespace tarvel::converters
